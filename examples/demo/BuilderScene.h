#pragma once
#include <filesystem>

#include <designer/DesignSession.h>

#include <XEVMenu.h>

#include "IndexPage.h"

// The design-time scene in Session: the package loaded, a designed form with a main menu
// (File, Edit, Help) and the menu builder open on it beside the form. Returns the File item.
TXEVMenuItem* OpenBuilderScene(designer::TDesignSession& Session);

// The menu builder at design time: a designed form with a main menu, the builder opened on it
// through the menu's component editor, an item's node selected; captured as menu-builder.png
// in Out.
TGalleryEntry ShowBuilderScene(const std::filesystem::path& Out);

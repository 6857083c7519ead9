#pragma once
#include <filesystem>

#include "IndexPage.h"

// The menu builder at design time: a designed form with a main menu, the builder opened on it
// through the menu's component editor, an item's node selected; captured as menu-builder.png
// in Out.
TGalleryEntry ShowBuilderScene(const std::filesystem::path& Out);

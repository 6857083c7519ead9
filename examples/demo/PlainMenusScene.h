#pragma once
#include <filesystem>
#include <vector>

#include "IndexPage.h"

// A form of its own with a TXEVMainMenu and a TXEVPopupMenu whose items are built in code, with
// NewStyles off so that the platform paints plain native entries. Each menu is opened through
// the menu manager with scripted input and the screen captured while it is open:
// plain-main-menu.png and plain-popup-menu.png in Out.
std::vector<TGalleryEntry> ShowPlainMenusScene(const std::filesystem::path& Out);

#pragma once
#include <filesystem>

// A form with an owner-drawn TXEVPopupMenu: a gradient side bar with a caption, images,
// shortcuts, a captioned divider and a submenu whose entries follow an action list (an update
// handler greys "Paste" as the submenu opens). The popup is opened, its submenu reached with
// scripted keys, and the screen captured while both are open: owner-drawn-popup.png in Out.
// Returns the capture's path.
std::filesystem::path ShowOwnerDrawScene(const std::filesystem::path& Out);

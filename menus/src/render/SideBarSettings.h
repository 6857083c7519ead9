#pragma once
// What the measuring and the painting read of a submenu's side-bar settings, in one place so
// that both agree on the room the bar takes.
#include <XEVMenuItem.h>
#include <XEVMenuTypes.h>
#include <XEVSubMenu.h>

#include <algorithm>

// A bar is shown only with both switches on.
inline bool ShowsSideBar(const TXEVSubMenu* SubMenu) { return SubMenu && SubMenu->Enabled() && SubMenu->BarEnabled(); }

// A submenu has one bar, down the left edge of its first column: entries in further columns
// (after a break) neither show a slice of it nor leave room for it.
inline bool ShowsSideBarBeside(const TXEVMenuItem* Item, const TXEVSubMenu* SubMenu) {
  return ShowsSideBar(SubMenu) && Item->InFirstColumn();
}

// The bar's width as measured and painted: BarWidth held to its declared range. The setter
// stores any byte, and a width of 0 would leave nothing to render, while one beyond the range
// would push the text area past the entry.
inline int DrawnBarWidth(const TXEVSubMenu* SubMenu) {
  return std::clamp<int>(SubMenu->BarWidth(), kXEVBarWidthMin, kXEVBarWidthMax);
}

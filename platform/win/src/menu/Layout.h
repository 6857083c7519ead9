#pragma once
// Where the entries of a popup or a bar go. Owner-drawn entries are measured by their owner
// (WM_MEASUREITEM, once per entry); the geometry is described in WinMenu.h.
#include <vector>

#include <win/WinMenu.h>

namespace win::detail {

struct PopupLayout {
  SIZE size{0, 0};               // the popup window, frame included
  std::vector<RECT> items;       // per entry, in the popup window's coordinates
  std::vector<int> shortcutX;    // per entry, where its column's shortcut texts start
  std::vector<int> columnLines;  // x of the etched line before each MFT_MENUBARBREAK column
};
PopupLayout LayoutPopup(HWND owner, HMENU menu);

struct BarLayout {
  int height = 0;           // all rows; 0 for an empty or invalid menu
  std::vector<RECT> items;  // per entry, relative to the bar's top-left corner
};
BarLayout LayoutBar(HWND owner, HMENU bar, int width);

}  // namespace win::detail

#pragma once
// The menu font and the sizes derived from it that lay out bars and popups.
#include <string_view>

#include <win/WinGdi.h>

namespace win::detail {

struct MenuMetrics {
  HFONT font = nullptr;      // the system's menu font: a sans face, 8 points (-11 pixels)
  HFONT boldFont = nullptr;  // the same face bold, for default entries
  int avgCharWidth = 0;
  int textHeight = 0;   // tmHeight of the menu font
  int checkColumn = 0;  // room for a check mark or radio bullet left of the text
  int arrowColumn = 0;  // room for the submenu arrow right of the text
  int tabGap = 0;       // between an entry's label and its shortcut column
  int textEntryHeight = 0;
  int separatorHeight = 9;
  int barRowHeight = 0;  // GetSystemMetrics(SM_CYMENU)
};

constexpr int kPopupFrame = 3;  // raised 3D edge (2) and one pixel of menu colour

const MenuMetrics& GetMenuMetrics();

// Extent of `text` (prefixes already removed) in `font`.
SIZE TextExtent(HFONT font, std::string_view text);

}  // namespace win::detail

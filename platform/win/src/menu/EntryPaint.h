#pragma once
// Painting entries in the classic style; owner-drawn entries are handed to their owner with
// WM_DRAWITEM instead.

#include <win/WinMenu.h>

#include "menu/Layout.h"

namespace win::detail {

struct EntryPaint {
  HWND owner = nullptr;
  HMENU menu = nullptr;
  std::size_t index = 0;
  RECT rect{0, 0, 0, 0};  // in the coordinates of the context
  int shortcutX = 0;      // popups: where the shortcut column starts
  bool selected = false;
  bool inBar = false;
  UINT action = ODA_DRAWENTIRE;
};
void PaintEntry(HDC dc, const EntryPaint& paint);

// Frame, background and column lines of a popup, without its entries: the background goes
// only around the entries, since every entry paints its whole rectangle (an owner-drawn one
// through its owner).
void PaintPopupBackground(HDC dc, const PopupLayout& layout);

// The whole bar into `bar` (window coordinates of `dc`); entry `hot` drawn pressed.
void PaintBar(HWND hwnd, HDC dc, RECT bar, const BarLayout& layout, int hot);

}  // namespace win::detail

/*
 * Paints menus: the background of a popup, the window's menu bar, and the entries of both.
 * PaintEntry is the centre: it looks the entry up by menu and index, then hands it to the owner
 * window, the bar painter or the popup painter. PaintBar calls it for each entry of the layout,
 * while PaintPopupBackground paints no entries and leaves their rectangles untouched. Positions
 * come from the layouts, fonts and column widths from the shared menu metrics. The painters put
 * back the font and background mode they change.
 */
#include "menu/EntryPaint.h"

#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "menu/MenuMetrics.h"
#include "menu/MenuModel.h"
#include "menu/Mnemonic.h"
#include "window/FramePaint.h"

namespace win::detail {

namespace {

// Small glyphs as rows of '#' marks, painted in the text colour.
constexpr const char* kCheckMark[] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
constexpr const char* kRadioBullet[] = {".####.", "######", "######", "######", "######", ".####."};
constexpr const char* kSubmenuArrow[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};

template <std::size_t Rows>
void PaintGlyph(HDC dc, const char* const (&rows)[Rows], int x, int y, COLORREF color) {
  // Only the marks are filled, one pixel each, so the background shows between them. The brush is
  // made here and must be deleted here.
  HBRUSH brush = CreateSolidBrush(color);
  for (std::size_t r = 0; r < Rows; ++r)
    for (int c = 0; rows[r][c]; ++c)
      if (rows[r][c] == '#') {
        const RECT dot{x + c, y + static_cast<int>(r), x + c + 1, y + static_cast<int>(r) + 1};
        FillRect(dc, &dot, brush);
      }
  DeleteObject(brush);
}

template <std::size_t Rows>
int GlyphWidth(const char* const (&rows)[Rows]) {
  // The first row stands for the whole glyph, so its rows must be equally long; the check mark
  // gives 7.
  int w = 0;
  while (rows[0][w]) ++w;
  return w;
}

// A glyph centred in the column [left, left + width) of `rect`.
template <std::size_t Rows>
void PaintGlyphCentred(HDC dc, const char* const (&rows)[Rows], int left, int width, const RECT& rect, COLORREF c) {
  // The cast keeps the sum signed, so a glyph taller than `rect` sticks out evenly instead of
  // wrapping to a huge offset. Seven rows in a height of 19 start 6 pixels down.
  const int y = rect.top + (rect.bottom - rect.top - static_cast<int>(Rows)) / 2;
  PaintGlyph(dc, rows, left + (width - GlyphWidth(rows)) / 2, y, c);
}

// The brush belongs to the system and is not deleted, unlike the one in PaintGlyph.
void PaintLine(HDC dc, int left, int top, int right, int bottom, int colorIndex) {
  const RECT r{left, top, right, bottom};
  FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void PaintSeparator(HDC dc, const RECT& r) {
  // A dark line above a light one around the middle: in a rectangle from 0 to 8 they take rows 3
  // and 4.
  const int y = r.top + (r.bottom - r.top) / 2 - 1;
  PaintLine(dc, r.left + 1, y, r.right - 1, y + 1, COLOR_BTNSHADOW);
  PaintLine(dc, r.left + 1, y + 1, r.right - 1, y + 2, COLOR_BTNHIGHLIGHT);
}

// Prefix text at (x, y): embossed when greyed and not highlighted, as classic menus show it.
void PaintText(HDC dc, std::string_view text, int x, int y, bool greyed, bool selected, COLORREF color) {
  if (text.empty()) return;
  // The view may be a piece of a longer label with no terminator after it, so DrawStateA gets a
  // terminated copy.
  std::string copy(text);
  SetTextColor(dc, greyed && selected ? GetSysColor(COLOR_GRAYTEXT) : color);
  const UINT state = greyed && !selected ? DSS_DISABLED : DSS_NORMAL;
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(copy.c_str()), copy.size(), x, y, 0, 0,
             DST_PREFIXTEXT | state);
}

void PaintBitmap(HDC dc, HBITMAP bitmap, int x, const RECT& rect) {
  BITMAP info{};
  // Without a readable bitmap nothing is drawn and the entry keeps its plain background.
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  const int y = rect.top + (rect.bottom - rect.top - info.bmHeight) / 2;
  BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
  // The bitmap must leave the memory context before that is deleted, as it can be selected into
  // only one context at a time.
  SelectObject(memory, old);
  DeleteDC(memory);
}

void PaintPlainEntry(HDC dc, const EntryPaint& p, const MenuEntry& e) {
  const MenuMetrics& m = GetMenuMetrics();
  const RECT& r = p.rect;
  const bool greyed = (e.state & MF_GRAYED) != 0;
  // Fills the whole rectangle, which PaintPopupBackground relies on when it leaves the entries
  // out.
  FillRect(dc, &r, GetSysColorBrush(p.selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (e.IsSeparator()) return PaintSeparator(dc, r);
  const COLORREF text = GetSysColor(p.selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
  // Glyphs have no embossed form, so a greyed entry's are plain grey, selected or not.
  const COLORREF glyph = greyed ? GetSysColor(COLOR_GRAYTEXT) : text;
  if (e.state & MFS_CHECKED) {
    if (e.type & MFT_RADIOCHECK)
      PaintGlyphCentred(dc, kRadioBullet, r.left, m.checkColumn, r, glyph);
    else
      PaintGlyphCentred(dc, kCheckMark, r.left, m.checkColumn, r, glyph);
  }
  if (e.submenu) PaintGlyphCentred(dc, kSubmenuArrow, r.right - m.arrowColumn, m.arrowColumn, r, glyph);
  // Returns only after the check mark and the arrow, so a bitmap entry shows them too.
  if (e.IsBitmap()) return PaintBitmap(dc, e.bitmap, r.left + m.checkColumn, r);
  HGDIOBJ oldFont = SelectObject(dc, (e.state & MFS_DEFAULT) ? m.boldFont : m.font);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const int y = r.top + (r.bottom - r.top - m.textHeight) / 2;
  const EntryLabel parts = SplitAtTab(e.text);
  PaintText(dc, parts.label, r.left + m.checkColumn, y, greyed, p.selected, text);
  // The shortcut starts at an x given by the caller, not where the label ends. Without one the
  // text is empty and PaintText returns at once.
  PaintText(dc, parts.shortcut, p.shortcutX, y, greyed, p.selected, text);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void PaintBarEntry(HDC dc, const EntryPaint& p, const MenuEntry& e) {
  const MenuMetrics& m = GetMenuMetrics();
  const RECT& r = p.rect;
  FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
  // A pressed entry: sunken by one pixel, its content moved with it.
  const int shift = p.selected ? 1 : 0;
  if (p.selected) {
    // The light lines are drawn last and so take the corners they share with the dark ones, at the
    // lower left and upper right.
    PaintLine(dc, r.left, r.top, r.right, r.top + 1, COLOR_BTNSHADOW);
    PaintLine(dc, r.left, r.top, r.left + 1, r.bottom, COLOR_BTNSHADOW);
    PaintLine(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNHIGHLIGHT);
    PaintLine(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNHIGHLIGHT);
  }
  if (e.IsBitmap()) return PaintBitmap(dc, e.bitmap, r.left + m.avgCharWidth + shift, r);
  if (e.IsSeparator()) return;
  HGDIOBJ oldFont = SelectObject(dc, (e.state & MFS_DEFAULT) ? m.boldFont : m.font);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  // Only the label is shown, without the shortcut. `selected` is passed as false because a pressed
  // entry keeps the menu colour behind it, so greyed text stays embossed.
  PaintText(dc, SplitAtTab(e.text).label, r.left + m.avgCharWidth + shift,
            r.top + (r.bottom - r.top - m.textHeight) / 2 + shift, (e.state & MF_GRAYED) != 0, false,
            GetSysColor(COLOR_MENUTEXT));
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void PaintOwnerDrawnArrow(HDC dc, const EntryPaint& p, const MenuEntry& e) {
  const MenuMetrics& m = GetMenuMetrics();
  const int colour = (e.state & MF_GRAYED) ? COLOR_GRAYTEXT : p.selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
  PaintGlyphCentred(dc, kSubmenuArrow, p.rect.right - m.arrowColumn, m.arrowColumn, p.rect, GetSysColor(colour));
}

// The itemState bits of an entry.
UINT OwnerDrawState(UINT entryState, bool selected) {
  UINT state = selected ? ODS_SELECTED : 0;
  if (entryState & MF_GRAYED) state |= ODS_GRAYED;
  if (entryState & MF_DISABLED) state |= ODS_DISABLED;
  if (entryState & MF_CHECKED) state |= ODS_CHECKED;
  if (entryState & MFS_DEFAULT) state |= ODS_DEFAULT;
  return state;
}

// The entries of a popup as the rectangles of their columns: a column's entries lie one under
// the other, the same width.
std::vector<RECT> ColumnsOf(const std::vector<RECT>& items) {
  std::vector<RECT> columns;
  for (const RECT& r : items) {
    RECT* last = columns.empty() ? nullptr : &columns.back();
    // Only entries that touch and have the same sides are joined. Three entries stacked from 0 to
    // 60 become one rectangle, while a gap or another width starts a new one.
    if (last && last->left == r.left && last->right == r.right && last->bottom == r.top)
      last->bottom = r.bottom;
    else
      columns.push_back(r);
  }
  return columns;
}

// Fills `area` except where the `holes` lie, band by band between the holes' top and bottom
// edges.
void FillOutside(HDC dc, const RECT& area, const std::vector<RECT>& holes, HBRUSH brush) {
  // For an area of 100 by 50 with a hole from (10, 10) to (60, 40) the edges are 0, 10, 40 and 50.
  // The outer two bands are filled across, the middle one from 0 to 10 and from 60 to 100.
  std::vector<LONG> edges{area.top, area.bottom};
  for (const RECT& h : holes)
    for (LONG y : {h.top, h.bottom})
      if (y > area.top && y < area.bottom) edges.push_back(y);
  std::sort(edges.begin(), edges.end());
  // Holes often share edges; without this, equal ones would make bands of no height.
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
    const LONG top = edges[band], bottom = edges[band + 1];
    std::vector<std::pair<LONG, LONG>> spans;
    // Since bands are cut at the holes' edges, a hole either covers a band's full height or misses
    // it.
    for (const RECT& h : holes)
      if (h.top <= top && h.bottom >= bottom && h.left < h.right) spans.emplace_back(h.left, h.right);
    std::sort(spans.begin(), spans.end());
    LONG x = area.left;
    for (const auto& [left, right] : spans) {
      if (left > x) {
        // Clipped on the right, as a hole may begin beyond the area.
        const RECT gap{x, top, std::min(left, area.right), bottom};
        if (gap.left < gap.right) FillRect(dc, &gap, brush);
      }
      // A hole that ends inside an earlier, wider one must not move x back, or covered pixels
      // would be filled.
      x = std::max(x, right);
    }
    if (x < area.right) {
      const RECT rest{x, top, area.right, bottom};
      FillRect(dc, &rest, brush);
    }
  }
}

}  // namespace

void PaintEntry(HDC dc, const EntryPaint& p) {
  const Menu* menu = FindMenu(p.menu);
  // A menu that is gone or an index past its end paints nothing.
  if (!menu || p.index >= menu->entries.size()) return;
  const MenuEntry e = menu->entries[p.index];  // a copy: the owner's drawing may change the menu
  if (e.IsOwnerDrawn()) {
    // For a menu, the field that otherwise holds the control's window carries the menu handle, and
    // the item data is what the entry stores for its owner.
    DRAWITEMSTRUCT dis{
        ODT_MENU, 0,      e.id,  p.action, OwnerDrawState(e.state, p.selected), reinterpret_cast<HWND>(p.menu),
        dc,       p.rect, e.data};
    SendMessageA(p.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    // As on Windows, the arrow of a submenu entry is the system's, drawn over what the owner
    // painted; owners leave room for it.
    if (e.submenu && !p.inBar) PaintOwnerDrawnArrow(dc, p, e);
  } else if (p.inBar) {
    PaintBarEntry(dc, p, e);
  } else {
    PaintPlainEntry(dc, p, e);
  }
}

void PaintPopupBackground(HDC dc, const PopupLayout& layout) {
  const int w = layout.size.cx, h = layout.size.cy;
  const RECT all{0, 0, w, h};
  PaintRaisedEdge(dc, all);
  // Each pixel is painted once: the menu colour goes only where neither the edge, an entry
  // (which paints its whole rectangle) nor a column line will.
  std::vector<RECT> covered = ColumnsOf(layout.items);
  // Each column line is two pixels wide, dark then light, and joins the holes so that the fill
  // below does not paint over it.
  for (int x : layout.columnLines) {
    PaintLine(dc, x, kPopupFrame, x + 1, h - kPopupFrame, COLOR_BTNSHADOW);
    PaintLine(dc, x + 1, kPopupFrame, x + 2, h - kPopupFrame, COLOR_BTNHIGHLIGHT);
    covered.push_back(RECT{x, kPopupFrame, x + 2, h - kPopupFrame});
  }
  // Starts two pixels in on each side, leaving the raised edge as painted.
  FillOutside(dc, RECT{2, 2, w - 2, h - 2}, covered, GetSysColorBrush(COLOR_MENU));
}

void PaintBar(HWND hwnd, HDC dc, RECT bar, const BarLayout& layout, int hot) {
  // Covers the whole bar first, so the space beside the entries has the menu colour as well.
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  HMENU menu = GetMenu(hwnd);
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    EntryPaint p;
    p.owner = hwnd;
    p.menu = menu;
    p.index = i;
    p.rect = layout.items[i];
    // The layout counts from the bar's own corner, so each entry is moved to where the bar lies.
    OffsetRect(&p.rect, bar.left, bar.top);
    // A `hot` that is no entry's index, such as -1, leaves all entries unpressed.
    p.selected = static_cast<int>(i) == hot;
    p.inBar = true;
    PaintEntry(dc, p);
  }
}

}  // namespace win::detail

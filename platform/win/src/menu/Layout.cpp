/*
 * Works out the rectangles of the entries of a popup or a bar. LayoutPopup first measures the
 * entries and gathers the widest parts of each column, then places the columns from left to right
 * and their entries from top to bottom. LayoutBar measures and places in a single loop, wrapping
 * into rows. Measuring an owner-drawn entry sends its owner a message that may change the menu, so
 * both look the menu up again for each entry and end the layout early if it has vanished or
 * shrunk.
 */
#include "menu/Layout.h"

#include <algorithm>

#include "gdi/Prefix.h"
#include "menu/MenuMetrics.h"
#include "menu/MenuModel.h"
#include "menu/Mnemonic.h"

namespace win::detail {

namespace {

struct TextSize {
  int label = 0;
  int shortcut = 0;
};

// Default entries are measured in the bold font, which can make their column wider. Prefixes are
// stripped first so that their characters add no width.
TextSize MeasureText(const MenuEntry& e, const MenuMetrics& m) {
  const EntryLabel parts = SplitAtTab(e.text);
  HFONT font = (e.state & MFS_DEFAULT) ? m.boldFont : m.font;
  const auto shown = [](std::string_view text) { return StripPrefix(text.data(), static_cast<int>(text.size())).text; };
  return {TextExtent(font, shown(parts.label)).cx, TextExtent(font, shown(parts.shortcut)).cx};
}

// A null or unusable handle gives {0, 0}; such an entry in a popup still gets the height of a text
// entry.
SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

// One column of a popup: entries [first, last) share its width and shortcut position.
struct Column {
  std::size_t first = 0;
  std::size_t last = 0;
  int labelWidth = 0;
  int shortcutWidth = 0;
  int otherWidth = 0;  // owner-drawn and bitmap entries
  bool barBreak = false;
};

// With check and arrow columns of 17, a label of 60, a gap of 12 and a shortcut of 30, the text
// needs 17 + 60 + 17 + 12 + 30 = 136; an otherWidth of 150 would win over it. A column of
// separators alone has width 0.
int ColumnWidth(const Column& c, const MenuMetrics& m) {
  int text = c.labelWidth > 0 || c.shortcutWidth > 0 ? m.checkColumn + c.labelWidth + m.arrowColumn : 0;
  if (c.shortcutWidth > 0) text += m.tabGap + c.shortcutWidth;
  return std::max(text, c.otherWidth);
}

// The owner's answer for an owner-drawn entry; asked only while the entry has none.
SIZE MeasureOwnerDrawn(HWND owner, HMENU menu, std::size_t index) {
  Menu* m = FindMenu(menu);
  if (!m || index >= m->entries.size()) return {0, 0};
  if (m->entries[index].measured) return m->entries[index].measuredSize;
  // Read before the message goes out, because `m` may no longer be valid once the owner has run.
  const UINT id = m->entries[index].id;
  // The height starts as the font's text height and the width as 0, which stand if the owner fills
  // in nothing.
  MEASUREITEMSTRUCT mis{ODT_MENU, 0, id, 0, static_cast<UINT>(GetMenuMetrics().textHeight), m->entries[index].data};
  SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  const SIZE size{static_cast<LONG>(mis.itemWidth), static_cast<LONG>(mis.itemHeight)};
  // The owner may have changed the menu meanwhile: keep the answer only on the same entry.
  m = FindMenu(menu);
  if (m && index < m->entries.size() && m->entries[index].id == id) {
    m->entries[index].measured = true;
    m->entries[index].measuredSize = size;
  }
  return size;
}

}  // namespace

PopupLayout LayoutPopup(HWND owner, HMENU menu) {
  const MenuMetrics& m = GetMenuMetrics();
  PopupLayout layout;
  const Menu* model = FindMenu(menu);
  if (!model) return layout;
  std::size_t count = model->entries.size();
  // Sized by the count at the start: entries the owner adds while being measured get no place in
  // this layout.
  std::vector<int> heights(count, 0);
  std::vector<Column> columns(1);
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, looked up afresh: measuring calls the owner, which may change the menu.
    const Menu* current = FindMenu(menu);
    if (!current || i >= current->entries.size()) {
      count = i;
      break;
    }
    const MenuEntry e = current->entries[i];
    // A break on the first entry is ignored, as it would leave an empty column before it.
    if (i > 0 && (e.type & (MFT_MENUBREAK | MFT_MENUBARBREAK))) {
      columns.back().last = i;
      columns.push_back(Column{i, i, 0, 0, 0, (e.type & MFT_MENUBARBREAK) != 0});
    }
    Column& column = columns.back();
    if (e.IsOwnerDrawn()) {
      const SIZE size = MeasureOwnerDrawn(owner, menu, i);
      column.otherWidth = std::max<int>(column.otherWidth, size.cx + 2 * m.avgCharWidth);
      heights[i] = size.cy;
    } else if (e.IsSeparator()) {
      heights[i] = m.separatorHeight;
    } else if (e.IsBitmap()) {
      const SIZE size = BitmapSize(e.bitmap);
      column.otherWidth = std::max<int>(column.otherWidth, m.checkColumn + size.cx + m.arrowColumn);
      heights[i] = std::max<int>(size.cy, m.textEntryHeight);
    } else {
      const TextSize text = MeasureText(e, m);
      column.labelWidth = std::max(column.labelWidth, text.label);
      column.shortcutWidth = std::max(column.shortcutWidth, text.shortcut);
      heights[i] = m.textEntryHeight;
    }
  }
  columns.back().last = count;
  // Sized only now, since `count` may have fallen during measuring.
  layout.items.resize(count);
  layout.shortcutX.resize(count);
  int x = kPopupFrame;
  int height = 0;
  for (const Column& c : columns) {
    if (c.barBreak) {
      // After a first column 100 wide, x is 103: the line goes to 104 and the next column starts
      // at 107.
      layout.columnLines.push_back(x + 1);
      x += 4;  // the etched line and a pixel each side
    }
    const int width = ColumnWidth(c, m);
    int y = kPopupFrame;
    for (std::size_t i = c.first; i < c.last; ++i) {
      // Each entry spans the full column width, however narrow its own content.
      layout.items[i] = {x, y, x + width, y + heights[i]};
      layout.shortcutX[i] = x + m.checkColumn + c.labelWidth + m.tabGap;
      y += heights[i];
    }
    height = std::max(height, y - kPopupFrame);
    x += width;
  }
  // x already holds the left frame, while the height has neither frame yet. A valid menu without
  // entries gives 6 by 6, an invalid one 0 by 0.
  layout.size = {x + kPopupFrame, height + 2 * kPopupFrame};
  return layout;
}

// In a bar 100 wide, entries of 60, 50 and 30 take two rows: 60 + 50 exceeds 100 and wraps, then
// 50 + 30 fits. An entry wider than the bar stays at the start of its row, since wrapping needs x
// > 0. Shortcut texts add no width here.
BarLayout LayoutBar(HWND owner, HMENU bar, int width) {
  const MenuMetrics& m = GetMenuMetrics();
  BarLayout layout;
  const Menu* model = FindMenu(bar);
  if (!model || model->entries.empty()) return layout;
  layout.items.resize(model->entries.size());
  int x = 0;
  int row = 0;
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const Menu* current = FindMenu(bar);
    if (!current || i >= current->entries.size()) {
      layout.items.resize(i);
      break;
    }
    const MenuEntry e = current->entries[i];
    int w = 0;
    if (e.IsOwnerDrawn())
      w = MeasureOwnerDrawn(owner, bar, i).cx;
    else if (e.IsBitmap())
      w = BitmapSize(e.bitmap).cx + 2 * m.avgCharWidth;
    else if (e.IsSeparator())
      w = m.avgCharWidth;
    else
      w = MeasureText(e, m).label + 2 * m.avgCharWidth;
    // A full row wraps; MFT_MENUBREAK forces a new row.
    if (x > 0 && (x + w > width || (e.type & MFT_MENUBREAK))) {
      x = 0;
      ++row;
    }
    layout.items[i] = {x, row * m.barRowHeight, x + w, (row + 1) * m.barRowHeight};
    x += w;
  }
  layout.height = (row + 1) * m.barRowHeight;
  return layout;
}

}  // namespace win::detail

// Reading menus back: counts, texts, states, identifiers, submenus and entry records.
#include <win/WinMenu.h>

#include <algorithm>
#include <cstring>

#include "menu/MenuModel.h"

namespace win {

namespace {

// Copies `text` into a caller's buffer of `size` characters, always terminated; returns the
// number of characters copied.
UINT CopyText(const std::string& text, LPSTR buffer, UINT size) {
  // A size of 0 must leave here, because size - 1 would wrap to the largest UINT and the copy
  // would overrun the buffer.
  if (size == 0) return 0;
  // One place is kept for the terminator: "Restore" into a size of 4 copies "Res" and returns 3.
  const UINT n = std::min<UINT>(static_cast<UINT>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace

// An unknown handle gives -1, which keeps it apart from an empty menu's 0.
int WINAPI GetMenuItemCount(HMENU menu) {
  detail::Menu* m = detail::FindMenu(menu);
  return m ? static_cast<int>(m->entries.size()) : -1;
}

int WINAPI GetMenuStringA(HMENU menu, UINT idItem, LPSTR string, int maxCount, UINT flags) {
  detail::EntryRef ref;
  if (!detail::FindEntry(menu, idItem, (flags & MF_BYPOSITION) != 0, &ref)) return 0;
  const std::string& text = ref.entry()->text;
  // The length leaves out the terminator, so a caller allocating from it must add one.
  if (!string) return static_cast<int>(text.size());
  // A negative count would turn into a huge size in the cast below.
  if (maxCount <= 0) return 0;
  return static_cast<int>(CopyText(text, string, static_cast<UINT>(maxCount)));
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) {
  detail::EntryRef ref;
  if (!detail::FindEntry(menu, id, (flags & MF_BYPOSITION) != 0, &ref)) return 0xFFFFFFFF;
  const detail::MenuEntry& e = *ref.entry();
  if (e.submenu) {
    // The entry may still hold the handle of a destroyed submenu; its count of -1 is raised to 0
    // before the shift.
    const int count = GetMenuItemCount(e.submenu);
    // The count sits above the low byte, which keeps only the flags that fit: a plain submenu of 3
    // entries gives 0x310.
    return (static_cast<UINT>(std::max(count, 0)) << 8) | ((e.type | e.state | MF_POPUP) & 0xFF);
  }
  return e.type | e.state;
}

UINT WINAPI GetMenuItemID(HMENU menu, int pos) {
  detail::EntryRef ref;
  // Negative positions are refused before the cast makes them large unsigned ones. An entry with a
  // submenu reports no identifier.
  if (pos < 0 || !detail::FindEntry(menu, static_cast<UINT>(pos), true, &ref) || ref.entry()->submenu)
    return 0xFFFFFFFF;
  return ref.entry()->id;
}

HMENU WINAPI GetSubMenu(HMENU menu, int pos) {
  detail::EntryRef ref;
  if (pos < 0 || !detail::FindEntry(menu, static_cast<UINT>(pos), true, &ref)) return nullptr;
  // The stored handle is returned only while it still names a live menu.
  return detail::FindMenu(ref.entry()->submenu) ? ref.entry()->submenu : nullptr;
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
  detail::EntryRef ref;
  if (!detail::IsItemInfoRecord(info) || !detail::FindEntry(menu, item, byPosition != FALSE, &ref)) return FALSE;
  const detail::MenuEntry& e = *ref.entry();
  const UINT mask = info->fMask;
  if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = e.type;
  if (mask & (MIIM_TYPE | MIIM_STRING)) {
    // A bitmap entry gives its handle only for MIIM_TYPE; asked with MIIM_STRING alone, it falls
    // through to its text.
    if (e.IsBitmap() && (mask & MIIM_TYPE)) {
      info->dwTypeData = reinterpret_cast<LPSTR>(e.bitmap);
    } else if (e.IsOwnerDrawn() || e.IsSeparator()) {
      if (mask & MIIM_TYPE) info->dwTypeData = reinterpret_cast<LPSTR>(e.data);
    } else {
      // Like Windows: with no buffer (or none of room) only the length is reported.
      if (info->dwTypeData && info->cch) CopyText(e.text, info->dwTypeData, info->cch);
      // This is the full length even when the copy was cut, so the caller can notice truncation.
      info->cch = static_cast<UINT>(e.text.size());
    }
  }
  // A shorter record may end before hbmpItem, so the field is written only when cbSize covers it.
  if ((mask & MIIM_BITMAP) && info->cbSize >= sizeof(MENUITEMINFOA)) info->hbmpItem = e.itemBitmap;
  if (mask & MIIM_STATE) info->fState = e.state;
  if (mask & MIIM_ID) info->wID = e.id;
  if (mask & MIIM_SUBMENU) info->hSubMenu = e.submenu;
  if (mask & MIIM_CHECKMARKS) {
    info->hbmpChecked = e.checkedBitmap;
    info->hbmpUnchecked = e.uncheckedBitmap;
  }
  if (mask & MIIM_DATA) info->dwItemData = e.data;
  return TRUE;
}

}  // namespace win

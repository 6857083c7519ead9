#pragma once
// The menu tree behind HMENU values: menus in a handle table, entries by value. Entries
// name their submenus by handle, so a submenu may sit in several menus (the package shows
// a bar's submenus in a temporary popup) and a destroyed submenu is a stale handle, never
// a dangling pointer.
#include <deque>
#include <string>

#include <win/WinMenu.h>

namespace win::detail {

struct MenuEntry {
  UINT type = MFT_STRING;
  UINT state = MFS_ENABLED;
  UINT id = 0;
  HMENU submenu = nullptr;
  HBITMAP checkedBitmap = nullptr;
  HBITMAP uncheckedBitmap = nullptr;
  HBITMAP bitmap = nullptr;      // the content of an MFT_BITMAP entry
  HBITMAP itemBitmap = nullptr;  // hbmpItem of MIIM_BITMAP, kept for GetMenuItemInfoA
  ULONG_PTR data = 0;
  std::string text;  // empty for bitmap, separator and owner-drawn entries
  // The owner's WM_MEASUREITEM answer, asked once and kept until the entry changes.
  bool measured = false;
  SIZE measuredSize{0, 0};

  bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
  bool IsOwnerDrawn() const { return (type & MFT_OWNERDRAW) != 0; }
  bool IsBitmap() const { return (type & MFT_BITMAP) != 0 && !IsOwnerDrawn(); }
};

struct Menu {
  bool popup = false;
  bool system = false;  // a window's system menu copy: choosing sends WM_SYSCOMMAND
  // Removing an entry moves those on its nearer side: a menu emptied from position 0 (as
  // RemoveMenu(menu, 0, MF_BYPOSITION) in a loop does) costs as much as one emptied from its end.
  std::deque<MenuEntry> entries;
};

Menu* FindMenu(HMENU menu);
// To be called whenever an entry of `menu` is inserted or removed, or an entry's identifier or
// submenu changes: lookups by command are answered from indexes of the trees holding `menu`,
// which this drops.
void MenuShapeChanged(HMENU menu);
// After `entry` was put into `menu` or `entry` was taken out of `menu` at `position`: the same,
// but an entry appended or removed at the end keeps the indexes that stay right.
void EntryAppended(HMENU menu, const MenuEntry& entry);
void EntryRemoved(HMENU menu, std::size_t position, const MenuEntry& entry);
HMENU AddMenu(bool popup);
// Removes a menu from the table and destroys its submenus, recursively.
bool DestroyMenuTree(HMENU menu);

// The entry at `index`; null when the menu is invalid or has no such entry.
const MenuEntry* EntryAt(HMENU menu, int index);

// Where an entry lives: the menu that holds it (a submenu when found by command) and its index.
struct EntryRef {
  HMENU menu = nullptr;
  Menu* owner = nullptr;
  std::size_t index = 0;
  MenuEntry* entry() const { return &owner->entries[index]; }
};
// By position, or by command through the menu and all its submenus (depth first, an entry's
// submenu searched before a match on a submenu entry's own identifier is taken). False when
// there is no such entry or the menu is invalid.
bool FindEntry(HMENU menu, UINT item, bool byPosition, EntryRef* ref);

// True for a record of a size 64-bit Windows accepts (WinMenu.h); otherwise false with
// ERROR_INVALID_PARAMETER as the last error.
bool IsItemInfoRecord(const MENUITEMINFOA* info);

// Resolves a bitmap handle of a bitmap entry, also when only its low 16 bits are given.
HBITMAP ResolveEntryBitmap(ULONG_PTR value);

}  // namespace win::detail

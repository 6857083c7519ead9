// Building and changing menus: creation, insertion, modification, removal.
#include <win/WinMenu.h>

#include <algorithm>

#include "menu/MenuModel.h"

namespace win {

namespace {

using detail::EntryRef;
using detail::FindMenu;
using detail::MenuEntry;

// MFT_RADIOCHECK shares its bit with MF_USECHECKBITMAPS; ModifyMenuA keeps it as the entry's type.
constexpr UINT kFlagTypeBits =
    MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP | MFT_RADIOCHECK;
// Bits in neither mask, such as MF_POPUP and MF_BYPOSITION, steer the call but are not stored in
// the entry.
constexpr UINT kFlagStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The entry the flags of InsertMenuA/ModifyMenuA describe; false for a bad submenu handle.
bool EntryFromFlags(UINT flags, UINT_PTR id, LPCSTR content, MenuEntry* entry) {
  // The check mark bitmaps and itemBitmap are not touched, so ModifyMenuA, which passes a copy of
  // the present entry, carries them over.
  entry->type = flags & kFlagTypeBits;
  entry->state = flags & kFlagStateBits;
  entry->id = static_cast<UINT>(id);
  entry->text.clear();
  entry->bitmap = nullptr;
  entry->data = 0;
  entry->measured = false;
  entry->submenu = nullptr;
  // With MF_POPUP the same argument is both the submenu's handle and, cut to 32 bits, the entry's
  // identifier. A bad handle returns with the entry half filled, so callers pass a local one and
  // discard it.
  if (flags & MF_POPUP) {
    HMENU submenu = reinterpret_cast<HMENU>(id);
    if (!FindMenu(submenu)) return false;
    entry->submenu = submenu;
  }
  const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(content);
  // The flags decide how `content` is read, and MF_OWNERDRAW wins over MF_BITMAP. Only a text
  // entry treats it as a string, which is copied; null leaves the text empty.
  if (flags & MF_OWNERDRAW) {
    entry->data = value;  // owner-drawn entries carry the caller's value as their item data
  } else if (flags & MF_BITMAP) {
    entry->bitmap = detail::ResolveEntryBitmap(value);
  } else if (!(flags & MF_SEPARATOR) && content) {
    entry->text = content;
  }
  return true;
}

void SetTypeAndContent(UINT type, LPCSTR typeData, MenuEntry* entry) {
  entry->type = type;
  entry->text.clear();
  entry->bitmap = nullptr;
  // Owner-drawn and separator entries end up with neither text nor bitmap, and `typeData` is
  // ignored.
  if (type & (MFT_OWNERDRAW | MFT_SEPARATOR)) return;
  if (type & MFT_BITMAP)
    entry->bitmap = detail::ResolveEntryBitmap(reinterpret_cast<ULONG_PTR>(typeData));
  else if (typeData)
    entry->text = typeData;
}

// Applies the fields fMask names of a record of an accepted size to an entry of `menu` (null
// for an entry not in a menu yet); false (and the entry untouched) for a bad submenu.
bool ApplyItemInfo(const MENUITEMINFOA* info, HMENU menu, MenuEntry* entry) {
  // Checked before anything changes. A null hSubMenu passes, because it takes the submenu off the
  // entry.
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !FindMenu(info->hSubMenu)) return false;
  MenuEntry next = *entry;
  // Comes first so that MIIM_FTYPE and MIIM_STRING in the same mask refine what it set.
  if (info->fMask & MIIM_TYPE) SetTypeAndContent(info->fType, info->dwTypeData, &next);
  // The bitmap bit can be neither set nor cleared this way, and a separator stays one: type
  // MFT_SEPARATOR (0x800) with fType MFT_RADIOCHECK (0x200) becomes 0xA00.
  if (info->fMask & MIIM_FTYPE) next.type = (next.type & (MFT_BITMAP | MFT_SEPARATOR)) | (info->fType & ~MFT_BITMAP);
  if (info->fMask & MIIM_STRING) next.text = info->dwTypeData ? info->dwTypeData : "";
  // The shorter accepted record ends just before hbmpItem, so the field may be read only from a
  // full-sized one.
  if ((info->fMask & MIIM_BITMAP) && info->cbSize >= sizeof(MENUITEMINFOA)) next.itemBitmap = info->hbmpItem;
  if (info->fMask & MIIM_STATE) next.state = info->fState;
  if (info->fMask & MIIM_ID) next.id = info->wID;
  if (info->fMask & MIIM_SUBMENU) next.submenu = info->hSubMenu;
  if (info->fMask & MIIM_CHECKMARKS) {
    next.checkedBitmap = info->hbmpChecked;
    next.uncheckedBitmap = info->hbmpUnchecked;
  }
  if (info->fMask & MIIM_DATA) next.data = info->dwItemData;
  // Forgets the owner's measurement, so that the next layout asks again. State, identifier and
  // data changes alone keep it.
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP | MIIM_SUBMENU)) next.measured = false;
  // Must run before `next` is moved into the entry, while the old values can still be compared.
  // For an entry not yet in a menu, Insert takes care of the indexes.
  if (menu && (next.id != entry->id || next.submenu != entry->submenu)) detail::MenuShapeChanged(menu);
  *entry = std::move(next);
  return true;
}

// Where a new entry goes: the menu and index, appending when the position is past the end.
bool InsertionPoint(HMENU menu, UINT item, bool byPosition, EntryRef* ref) {
  detail::Menu* m = FindMenu(menu);
  if (!m) return false;
  // By position, 9 in a menu of three entries becomes index 3, the end. By command, 0xFFFFFFFF
  // means append rather than an identifier to look for.
  if (byPosition || item == 0xFFFFFFFF) {
    *ref = {menu, m, byPosition ? std::min<std::size_t>(item, m->entries.size()) : m->entries.size()};
    return true;
  }
  // The match may lie in a submenu; the new entry then goes into that submenu, before the match.
  // An unknown identifier fails instead of appending.
  return detail::FindEntry(menu, item, false, ref);
}

// The entry must be in the deque before EntryAppended runs, which compares its address with the
// last entry's to tell whether it was put at the end.
void Insert(const EntryRef& at, MenuEntry entry) {
  auto& entries = at.owner->entries;
  detail::EntryAppended(at.menu,
                        *entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at.index), std::move(entry)));
}

BOOL Detach(HMENU menu, UINT position, UINT flags, bool destroySubmenu) {
  EntryRef ref;
  if (!detail::FindEntry(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return FALSE;
  // Moved out before the erase, because the index update and the submenu's destruction still need
  // its fields.
  const MenuEntry gone = std::move(*ref.entry());
  ref.owner->entries.erase(ref.owner->entries.begin() + static_cast<std::ptrdiff_t>(ref.index));
  // Called after the erase: a position equal to the new size shows that the last entry went.
  detail::EntryRemoved(ref.menu, ref.index, gone);
  HMENU submenu = gone.submenu;
  if (destroySubmenu && submenu) detail::DestroyMenuTree(submenu);
  return TRUE;
}

}  // namespace

HMENU WINAPI CreateMenu() { return detail::AddMenu(false); }

HMENU WINAPI CreatePopupMenu() { return detail::AddMenu(true); }

BOOL WINAPI DestroyMenu(HMENU menu) { return detail::DestroyMenuTree(menu) ? TRUE : FALSE; }

BOOL WINAPI IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  EntryRef at;
  MenuEntry entry;
  // The record check stands first because ApplyItemInfo reads the fields. Nothing is inserted
  // unless all three steps succeed.
  if (!detail::IsItemInfoRecord(info) || !InsertionPoint(menu, item, byPosition != FALSE, &at) ||
      !ApplyItemInfo(info, nullptr, &entry))
    return FALSE;
  Insert(at, std::move(entry));
  return TRUE;
}

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
  EntryRef at;
  MenuEntry entry;
  if (!InsertionPoint(menu, position, (flags & MF_BYPOSITION) != 0, &at) ||
      !EntryFromFlags(flags, idNewItem, newItem, &entry))
    return FALSE;
  Insert(at, std::move(entry));
  return TRUE;
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
  // InsertionPoint cuts this position down to the number of entries, so the new entry goes to the
  // end of `menu` itself, not of a submenu.
  return InsertMenuA(menu, 0xFFFFFFFF, (flags & ~MF_BYCOMMAND) | MF_BYPOSITION, idNewItem, newItem);
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem) {
  EntryRef ref;
  if (!detail::FindEntry(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return FALSE;
  // Worked on as a copy, so a bad submenu handle leaves the entry as it was.
  MenuEntry next = *ref.entry();
  if (!EntryFromFlags(flags, idNewItem, newItem, &next)) return FALSE;
  HMENU old = ref.entry()->submenu;
  // Documented: the submenu an entry opened is destroyed, whether another one or none replaces it.
  if (next.id != ref.entry()->id || next.submenu != old) detail::MenuShapeChanged(ref.menu);
  // Naming the same submenu again keeps it alive.
  if (old && old != next.submenu) detail::DestroyMenuTree(old);
  *ref.entry() = std::move(next);
  return TRUE;
}

// Unlike ModifyMenuA, this does not destroy a submenu that is replaced or taken off; its handle
// stays valid.
BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  EntryRef ref;
  if (!detail::IsItemInfoRecord(info) || !detail::FindEntry(menu, item, byPosition != FALSE, &ref)) return FALSE;
  return ApplyItemInfo(info, ref.menu, ref.entry()) ? TRUE : FALSE;
}

// The submenu of the removed entry lives on, and the caller can still use its handle or put it
// into another menu.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) { return Detach(menu, position, flags, false); }

// Also destroys the entry's submenu with everything below it, so handles to those menus become
// stale.
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) { return Detach(menu, position, flags, true); }

}  // namespace win

// Check, enabled and default states of entries.
#include <win/WinMenu.h>

#include "menu/MenuModel.h"

namespace win {

DWORD WINAPI CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) {
  detail::EntryRef ref;
  // The failure value cannot be mistaken for a previous state, which is either 0 or MF_CHECKED.
  if (!detail::FindEntry(menu, idCheckItem, (check & MF_BYPOSITION) != 0, &ref)) return 0xFFFFFFFF;
  detail::MenuEntry* e = ref.entry();
  const DWORD previous = e->state & MF_CHECKED;
  // Only the check bit is taken from the argument, so MF_BYPOSITION never leaks into the stored
  // state.
  e->state = (e->state & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable) {
  detail::EntryRef ref;
  // Failure is -1 because 0 already means that the entry was enabled before.
  if (!detail::FindEntry(menu, idEnableItem, (enable & MF_BYPOSITION) != 0, &ref)) return -1;
  detail::MenuEntry* e = ref.entry();
  const UINT previous = e->state & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced together; MF_ENABLED is 0, so passing it clears them both.
  e->state = (e->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  detail::EntryRef firstRef, lastRef;
  const bool byPosition = (flags & MF_BYPOSITION) != 0;
  // Both ends must lie in the same menu and in order, since the loop walks the entries of one
  // owner by index.
  if (!detail::FindEntry(menu, first, byPosition, &firstRef) || !detail::FindEntry(menu, last, byPosition, &lastRef) ||
      firstRef.owner != lastRef.owner || firstRef.index > lastRef.index)
    return FALSE;
  bool found = false;
  for (std::size_t i = firstRef.index; i <= lastRef.index; ++i) {
    detail::MenuEntry& e = firstRef.owner->entries[i];
    if (e.IsSeparator()) continue;
    const bool chosen = byPosition ? i == check : e.id == check;
    found = found || chosen;
    // Every other entry in the range loses its check mark, even when `check` matches none and the
    // result is FALSE.
    e.state = chosen ? e.state | MFS_CHECKED : e.state & ~MFS_CHECKED;
    if (chosen) e.type |= MFT_RADIOCHECK;
  }
  return found ? TRUE : FALSE;
}

BOOL WINAPI SetMenuDefaultItem(HMENU menu, UINT item, UINT byPos) {
  detail::Menu* m = detail::FindMenu(menu);
  if (!m) return FALSE;
  // Starting as found makes clearing succeed although no entry is chosen.
  bool found = item == 0xFFFFFFFF;  // -1 clears the default
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    detail::MenuEntry& e = m->entries[i];
    const bool chosen = item != 0xFFFFFFFF && (byPos ? i == item : e.id == item);
    found = found || chosen;
    // The old default is cleared in the same pass. Entries sharing the identifier are all marked,
    // and GetMenuDefaultItem reports the first.
    e.state = chosen ? e.state | MFS_DEFAULT : e.state & ~MFS_DEFAULT;
  }
  return found ? TRUE : FALSE;
}

UINT WINAPI GetMenuDefaultItem(HMENU menu, UINT byPos, UINT) {
  detail::Menu* m = detail::FindMenu(menu);
  if (!m) return 0xFFFFFFFF;
  for (std::size_t i = 0; i < m->entries.size(); ++i)
    if (m->entries[i].state & MFS_DEFAULT) return byPos ? static_cast<UINT>(i) : m->entries[i].id;
  return 0xFFFFFFFF;
}

}  // namespace win

#include "menu/MenuModel.h"

#include <win/WinBase.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "HandleTable.h"
#include "ResourceCounts.h"
#include "gdi/GdiObjects.h"

namespace win::detail {

namespace {

HandleTable<Menu>& Table() {
  static HandleTable<Menu> table(kMenu, &GetResourceCounts().user);
  return table;
}

std::uintptr_t Value(HMENU menu) { return reinterpret_cast<std::uintptr_t>(menu); }

// `visited` guards against a menu that was made one of its own submenus.
bool FindByCommand(HMENU menu, UINT id, EntryRef* ref, std::vector<HMENU>& visited) {
  Menu* m = FindMenu(menu);
  if (!m || std::find(visited.begin(), visited.end(), menu) != visited.end()) return false;
  visited.push_back(menu);
  EntryRef fallback;
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    const MenuEntry& e = m->entries[i];
    if (e.submenu) {
      if (FindByCommand(e.submenu, id, ref, visited)) return true;
      if (e.id == id && !fallback.owner) fallback = {menu, m, i};
    } else if (e.id == id) {
      *ref = {menu, m, i};
      return true;
    }
  }
  if (!fallback.owner) return false;
  *ref = fallback;
  return true;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Table().Find(Value(menu)); }

HMENU AddMenu(bool popup) {
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  return reinterpret_cast<HMENU>(Table().Add(std::move(menu)));
}

bool DestroyMenuTree(HMENU menu) {
  // Out of the table first, so that a cycle back to this menu meets a stale handle.
  std::unique_ptr<Menu> gone = Table().Remove(Value(menu));
  if (!gone) return false;
  for (const MenuEntry& e : gone->entries)
    if (e.submenu) DestroyMenuTree(e.submenu);
  return true;
}

const MenuEntry* EntryAt(HMENU menu, int index) {
  const Menu* m = FindMenu(menu);
  if (!m || index < 0 || static_cast<std::size_t>(index) >= m->entries.size()) return nullptr;
  return &m->entries[static_cast<std::size_t>(index)];
}

bool FindEntry(HMENU menu, UINT item, bool byPosition, EntryRef* ref) {
  Menu* m = FindMenu(menu);
  if (!m) return false;
  if (byPosition) {
    if (item >= m->entries.size()) return false;
    *ref = {menu, m, item};
    return true;
  }
  std::vector<HMENU> visited;
  return FindByCommand(menu, item, ref, visited);
}

HBITMAP ResolveEntryBitmap(ULONG_PTR value) { return FindBitmapByLowWord(LOWORD(value)); }

bool IsItemInfoRecord(const MENUITEMINFOA* info) {
  if (info && (info->cbSize == sizeof(MENUITEMINFOA) || info->cbSize == offsetof(MENUITEMINFOA, hbmpItem)))
    return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

}  // namespace win::detail

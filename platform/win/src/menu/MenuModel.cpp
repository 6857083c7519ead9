#include "menu/MenuModel.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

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

// Where an entry found by command lies.
struct EntryPlace {
  HMENU menu = nullptr;
  std::size_t index = 0;
};

// For each identifier in a menu's tree, the entry a search by command finds first: depth first,
// a plain entry where it lies, a submenu entry's own identifier only after everything else in
// the menu that holds it (its submenu searched first). Lookups by command come in long runs (a
// menu re-flags every entry of a large tree by command), so each searched menu gets such an
// index on first use, and every change to the shape of any menu drops them all.
using CommandIndex = std::unordered_map<UINT, EntryPlace>;

std::unordered_map<HMENU, CommandIndex>& Indexes() {
  static std::unordered_map<HMENU, CommandIndex> indexes;
  return indexes;
}

// `visited` guards against a menu that was made one of its own submenus.
void IndexTree(HMENU menu, CommandIndex& index, std::unordered_set<HMENU>& visited) {
  const Menu* m = FindMenu(menu);
  if (!m || !visited.insert(menu).second) return;
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    const MenuEntry& e = m->entries[i];
    if (e.submenu)
      IndexTree(e.submenu, index, visited);
    else
      index.try_emplace(e.id, EntryPlace{menu, i});
  }
  for (std::size_t i = 0; i < m->entries.size(); ++i)
    if (m->entries[i].submenu) index.try_emplace(m->entries[i].id, EntryPlace{menu, i});
}

bool FindByCommand(HMENU menu, UINT id, EntryRef* ref) {
  auto [it, made] = Indexes().try_emplace(menu);
  if (made) {
    std::unordered_set<HMENU> visited;
    IndexTree(menu, it->second, visited);
  }
  const auto found = it->second.find(id);
  if (found == it->second.end()) return false;
  *ref = {found->second.menu, FindMenu(found->second.menu), found->second.index};
  return true;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Table().Find(Value(menu)); }

// Released, not just emptied: a menu that lives on would otherwise keep the largest index it ever had.
void MenuShapeChanged() { Indexes() = {}; }

HMENU AddMenu(bool popup) {
  MenuShapeChanged();
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  return reinterpret_cast<HMENU>(Table().Add(std::move(menu)));
}

bool DestroyMenuTree(HMENU menu) {
  // Out of the table first, so that a cycle back to this menu meets a stale handle.
  std::unique_ptr<Menu> gone = Table().Remove(Value(menu));
  if (!gone) return false;
  MenuShapeChanged();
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
  return FindByCommand(menu, item, ref);
}

HBITMAP ResolveEntryBitmap(ULONG_PTR value) { return FindBitmapByLowWord(LOWORD(value)); }

}  // namespace win::detail

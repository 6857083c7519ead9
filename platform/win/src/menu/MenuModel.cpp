#include "menu/MenuModel.h"

#include <win/WinBase.h>

#include <cstddef>
#include <iterator>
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
// index on first use. A change to a menu drops the indexes of the trees that hold it, except
// the changes that leave every answer but the changed entry's own in place (see EntryAppended
// and EntryRemoved).
struct CommandIndex {
  std::unordered_map<UINT, EntryPlace> places;
  std::unordered_set<HMENU> menus;  // the menus of the tree
};

std::unordered_map<HMENU, CommandIndex>& Indexes() {
  static std::unordered_map<HMENU, CommandIndex> indexes;
  return indexes;
}

// `menus` also guards against a menu that was made one of its own submenus.
void IndexTree(HMENU menu, CommandIndex& index) {
  const Menu* m = FindMenu(menu);
  if (!m || !index.menus.insert(menu).second) return;
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    const MenuEntry& e = m->entries[i];
    if (e.submenu)
      IndexTree(e.submenu, index);
    else
      index.places.try_emplace(e.id, EntryPlace{menu, i});
  }
  for (std::size_t i = 0; i < m->entries.size(); ++i)
    if (m->entries[i].submenu) index.places.try_emplace(m->entries[i].id, EntryPlace{menu, i});
}

bool FindByCommand(HMENU menu, UINT id, EntryRef* ref) {
  auto [it, made] = Indexes().try_emplace(menu);
  if (made) IndexTree(menu, it->second);
  const auto found = it->second.places.find(id);
  if (found == it->second.places.end()) return false;
  *ref = {found->second.menu, FindMenu(found->second.menu), found->second.index};
  return true;
}

// Drops the indexes of the trees that hold `menu`, or only those `stale` says cannot be kept.
// Released, not just emptied: a menu that lives on would otherwise keep the largest index it ever had.
template <class Stale>
void DropIndexes(HMENU menu, Stale stale) {
  auto& indexes = Indexes();
  if (indexes.empty()) return;
  for (auto it = indexes.begin(); it != indexes.end();)
    it = it->second.menus.count(menu) && stale(it->second) ? indexes.erase(it) : std::next(it);
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Table().Find(Value(menu)); }

void MenuShapeChanged(HMENU menu) {
  DropIndexes(menu, [](const CommandIndex&) { return true; });
}

// An entry without a submenu, new at the end of its menu, moves no other entry and is found
// first by its identifier only where no other entry has it.
void EntryAppended(HMENU menu, const MenuEntry& entry) {
  if (Indexes().empty()) return;
  const Menu* m = FindMenu(menu);
  if (entry.submenu || !m || m->entries.empty() || &m->entries.back() != &entry) return MenuShapeChanged(menu);
  const EntryPlace place{menu, m->entries.size() - 1};
  DropIndexes(menu, [&](CommandIndex& index) { return !index.places.try_emplace(entry.id, place).second; });
}

// The last entry of a menu, without a submenu, moves no other entry when it goes: only the
// indexes that found it by its identifier are dropped.
void EntryRemoved(HMENU menu, std::size_t position, const MenuEntry& entry) {
  if (Indexes().empty()) return;
  const Menu* m = FindMenu(menu);
  if (entry.submenu || !m || position != m->entries.size()) return MenuShapeChanged(menu);
  DropIndexes(menu, [&](const CommandIndex& index) {
    const auto found = index.places.find(entry.id);
    return found != index.places.end() && found->second.menu == menu && found->second.index == position;
  });
}

HMENU AddMenu(bool popup) {
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  return reinterpret_cast<HMENU>(Table().Add(std::move(menu)));
}

bool DestroyMenuTree(HMENU menu) {
  // Out of the table first, so that a cycle back to this menu meets a stale handle.
  std::unique_ptr<Menu> gone = Table().Remove(Value(menu));
  if (!gone) return false;
  MenuShapeChanged(menu);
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

bool IsItemInfoRecord(const MENUITEMINFOA* info) {
  if (info && (info->cbSize == sizeof(MENUITEMINFOA) || info->cbSize == offsetof(MENUITEMINFOA, hbmpItem))) return true;
  SetLastError(ERROR_INVALID_PARAMETER);
  return false;
}

}  // namespace win::detail

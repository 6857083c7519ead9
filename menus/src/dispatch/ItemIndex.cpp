/*
 * Answers lookups of a menu's items by command, native menu or shortcut, from three hash maps
 * while they are current and by walking the tree otherwise. Walks add up the items they compare,
 * and the one that reaches the threshold builds the maps for later lookups. Code that alters an
 * item tree must call ItemTreesChanged, since the maps hold plain item pointers and are trusted
 * until the generation moves.
 */
#include "dispatch/ItemIndex.h"

#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

#include "item/TreeChanges.h"

namespace {

// One counter serves all menus, so a change in one tree outdates the index of every other menu
// too.
unsigned& Generation() {
  static unsigned generation = 0;
  return generation;
}

std::vector<unsigned> TopGroups(const TXEVMenu& Menu) {
  std::vector<unsigned> groups;
  const TXEVMenuItem* merged = Menu.Items()->Merged();
  if (!merged) return groups;
  for (const TXEVMenuItem* list : {merged, static_cast<const TXEVMenuItem*>(Menu.Items())})
    for (int i = 0; i < list->Count(); ++i) groups.push_back(list->Items(i)->GroupIndex());
  return groups;
}

// A native menu of 0 and a shortcut of 0 name nothing.
bool Matches(const TXEVMenuItem* Item, win::UINT_PTR Value, TXEVFindItemKind Kind) {
  switch (Kind) {
    case fkCommand:
      return Value == Item->Command();
    case fkHandle:
      return Value != 0 && Value == reinterpret_cast<win::UINT_PTR>(Item->Handle());
    case fkShortCut:
      return Value != 0 && Value == Item->ShortCut();
  }
  return false;
}

TXEVMenuItem* SearchTree(TXEVMenuItem* Item, win::UINT_PTR Value, TXEVFindItemKind Kind, int& Compared) {
  ++Compared;
  if (Matches(Item, Value, Kind)) return Item;
  for (int i = 0; i < Item->Count(); ++i)
    if (TXEVMenuItem* found = SearchTree(Item->Items(i), Value, Kind, Compared)) return found;
  return nullptr;
}

}  // namespace

unsigned ItemTreesGeneration() { return Generation(); }

void ItemTreesChanged() { ++Generation(); }

bool TXEVItemIndex::Current(const TXEVMenu& Menu) const {
  return FMade && FGeneration == Generation() && FTopGroups == TopGroups(Menu);
}

// An item's values go in unless an item found earlier holds them.
void TXEVItemIndex::Add(TXEVMenuItem* Item) {
  // try_emplace keeps the entry already there, and parents go in before children as in SearchTree,
  // so a duplicate value gives the same item either way.
  FByCommand.try_emplace(Item->Command(), Item);
  if (const auto handle = reinterpret_cast<win::UINT_PTR>(Item->Handle())) FByHandle.try_emplace(handle, Item);
  if (const auto shortCut = static_cast<win::UINT_PTR>(Item->ShortCut())) FByShortCut.try_emplace(shortCut, Item);
  for (int i = 0; i < Item->Count(); ++i) Add(Item->Items(i));
}

void TXEVItemIndex::Make(const TXEVMenu& Menu) {
  FByCommand.clear();
  FByHandle.clear();
  FByShortCut.clear();
  IterateByGroup(
      [this](TXEVMenuItem* Item) {
        Add(Item);
        return false;
      },
      Menu.Items()->Merged(), Menu.Items());
  FGeneration = Generation();
  FTopGroups = TopGroups(Menu);
  FMade = true;
  // If only the group indexes change later, the generation stays, and counting towards a new index
  // starts from zero.
  FCompared = 0;
}

TXEVMenuItem* TXEVItemIndex::Find(const TXEVMenu& Menu, win::UINT_PTR Value, TXEVFindItemKind Kind) {
  if (Current(Menu)) {
    const std::unordered_map<win::UINT_PTR, TXEVMenuItem*>& map = Kind == fkCommand  ? FByCommand
                                                                  : Kind == fkHandle ? FByHandle
                                                                                     : FByShortCut;
    const auto found = map.find(Value);
    // A miss is final here; no search follows.
    return found == map.end() ? nullptr : found->second;
  }
  TXEVMenuItem* found = nullptr;
  int compared = 0;
  IterateByGroup(
      [&](TXEVMenuItem* Item) {
        found = SearchTree(Item, Value, Kind, compared);
        return found != nullptr;
      },
      Menu.Items()->Merged(), Menu.Items());
  // Comparisons made before a change do not count: 200 before and 100 after leave 100, below the
  // threshold.
  if (FSearchedGeneration != Generation()) {
    FSearchedGeneration = Generation();
    FCompared = 0;
  }
  FCompared += compared;
  // With 100 items and lookups that find nothing, the third search reaches 300 and makes the
  // index.
  if (FCompared >= kIndexedFrom) Make(Menu);
  return found;
}

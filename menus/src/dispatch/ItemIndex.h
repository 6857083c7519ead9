#pragma once
// The items a menu shows, by command identifier, native menu and shortcut: for each value the
// item a search of the tree finds first (the top-level items in merge order, each depth first,
// an item before its children). Lookups come by the thousand while a menu is open (every entry
// is measured, drawn and selected by command), so a large tree is indexed in one walk and the
// index kept until an item tree changes; a small one is searched, which costs no more.
#include <XEVMenuTypes.h>
#include <win/WinDef.h>

#include <unordered_map>
#include <vector>

class TXEVMenu;
class TXEVMenuItem;

class TXEVItemIndex {
 public:
  // Null when no item the menu shows has the value.
  TXEVMenuItem* Find(const TXEVMenu& Menu, win::UINT_PTR Value, TXEVFindItemKind Kind);

  // A search that compares this many items makes the index.
  static constexpr int kIndexedFrom = 256;

 private:
  bool Current(const TXEVMenu& Menu) const;
  void Make(const TXEVMenu& Menu);
  void Add(TXEVMenuItem* Item);

  bool FMade = false;
  unsigned FGeneration = 0;
  // The group indexes of both top-level lists while a menu is merged in: they decide which
  // items the merge walk shows, and are set without telling anyone.
  std::vector<unsigned> FTopGroups;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByCommand;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByHandle;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByShortCut;
};

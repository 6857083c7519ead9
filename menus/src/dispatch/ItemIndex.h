#pragma once
// The items a menu shows, by command identifier, native menu and shortcut: for each value the
// item a search of the tree finds first (the top-level items in merge order, each depth first,
// an item before its children). Lookups come by the thousand while a menu is open (every entry
// is measured, drawn and selected by command), so the tree is indexed in one walk and the index
// kept until an item tree changes. Making the index costs about as much as searching three
// times the tree, so it is made only once the searches since the last change have compared
// enough items: a lookup now and then, each after a change, stays a search.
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

  // Searches that compare this many items in all, with no item tree changed between them,
  // make the index.
  static constexpr int kIndexedFrom = 256;

 private:
  bool Current(const TXEVMenu& Menu) const;
  void Make(const TXEVMenu& Menu);
  void Add(TXEVMenuItem* Item);

  bool FMade = false;
  unsigned FGeneration = 0;
  // The items the searches compared since the item trees were last changed, as of generation
  // FSearchedGeneration.
  int FCompared = 0;
  unsigned FSearchedGeneration = 0;
  // The group indexes of both top-level lists while a menu is merged in: they decide which
  // items the merge walk shows, and are set without telling anyone.
  std::vector<unsigned> FTopGroups;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByCommand;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByHandle;
  std::unordered_map<win::UINT_PTR, TXEVMenuItem*> FByShortCut;
};

// Finding the item a menu message is about, among the items the menu shows.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

namespace {

bool Matches(const TXEVMenuItem* Item, win::UINT_PTR Value, TXEVFindItemKind Kind) {
  switch (Kind) {
    case fkCommand:
      return Value == Item->Command();
    case fkHandle:
      // An item without a native menu of its own is not found by the "no menu" value that
      // messages carry for none, such as the closing WM_MENUSELECT.
      return Value != 0 && Value == reinterpret_cast<win::UINT_PTR>(Item->Handle());
    case fkShortCut:
      // 0 is "no shortcut": a key message of virtual key 0 must not click the items that have
      // none.
      return Value != 0 && Value == Item->ShortCut();
  }
  return false;
}

TXEVMenuItem* SearchTree(TXEVMenuItem* Item, win::UINT_PTR Value, TXEVFindItemKind Kind) {
  if (Matches(Item, Value, Kind)) return Item;
  for (int i = 0; i < Item->Count(); ++i)
    if (TXEVMenuItem* found = SearchTree(Item->Items(i), Value, Kind)) return found;
  return nullptr;
}

}  // namespace

// The merge walk visits exactly the top-level items the native menu shows, in its order, so an
// item of the host hidden by a merged group of the same number is not found.
TXEVMenuItem* TXEVMenu::FindItem(win::UINT_PTR Value, TXEVFindItemKind Kind) {
  TXEVMenuItem* found = nullptr;
  IterateByGroup(
      [&found, Value, Kind](TXEVMenuItem* Item) {
        found = SearchTree(Item, Value, Kind);
        return found != nullptr;
      },
      Items()->Merged(), Items());
  return found;
}

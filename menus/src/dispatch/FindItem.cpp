// Finding the item a menu message is about, among the items the menu shows.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

#include "dispatch/ItemIndex.h"

// The merge walk visits exactly the top-level items the native menu shows, in its order, so an
// item of the host hidden by a merged group of the same number is not found. An item without a
// native menu of its own is not found by the "no menu" value that messages carry for none (the
// closing WM_MENUSELECT), nor are the items without a shortcut by a key message of virtual key 0.
TXEVMenuItem* TXEVMenu::FindItem(win::UINT_PTR Value, TXEVFindItemKind Kind) {
  if (!FItemIndex) FItemIndex = std::make_unique<TXEVItemIndex>();
  return FItemIndex->Find(*this, Value, Kind);
}

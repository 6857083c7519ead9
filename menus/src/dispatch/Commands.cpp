// Running an entry's command and preparing a submenu that opens.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

bool TXEVMenu::DispatchCommand(win::WORD ID) {
  TXEVMenuItem* item = FindItem(ID, fkCommand);
  if (!item) return false;
  item->Click();
  return true;
}

// The root's own menu is never found, so a popup menu's top level opening updates the actions
// of its top-level items through the second branch.
bool TXEVMenu::DispatchPopup(win::HMENU AHandle) {
  TXEVMenuItem* item = FindItem(reinterpret_cast<win::UINT_PTR>(AHandle), fkHandle);
  if (!item) {
    if (!ComponentState().Contains(vcl::csDesigning)) Items()->InitiateActions();
    return false;
  }
  if (!item->ComponentState().Contains(vcl::csDesigning)) item->InitiateActions();
  // An item with children runs its OnClick as its submenu opens.
  item->Click();
  return true;
}

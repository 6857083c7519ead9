// An entry highlighted in an open menu: its OnSelect, the menu's OnHint and the application's
// hint.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/Forms.h>
#include <vcl/SysUtils.h>
#include <win/WinMenu.h>

#include "dispatch/MessageHandlers.h"

namespace {

// An entry that opens a submenu is reported by its position; the submenu's own native menu
// names its item.
TXEVMenuItem* SelectedItem(TXEVMenu& Menu, const vcl::TMessage& Msg) {
  if (Msg.WParamHi() & win::MF_POPUP) {
    const win::HMENU submenu = win::GetSubMenu(reinterpret_cast<win::HMENU>(Msg.LParam), Msg.WParamLo());
    return Menu.FindItem(reinterpret_cast<win::UINT_PTR>(submenu), fkHandle);
  }
  return Menu.FindItem(Msg.WParamLo(), fkCommand);
}

}  // namespace

// The selection ends with an entry of no item of this menu (or with the menu closing): the
// application's hint is cleared and the message left to the window.
bool HandleMenuSelect(TXEVMenu& Menu, const vcl::TMessage& Msg) {
  TXEVMenuItem* item = SelectedItem(Menu, Msg);
  if (!item) {
    if (vcl::Application) vcl::Application->SetHint("");
    return false;
  }
  if (item->OnSelect) item->OnSelect(&Menu);
  if (Menu.OnHint) Menu.OnHint(&Menu, vcl::GetLongHint(item->Hint()), vcl::GetShortHint(item->Hint()));
  if (vcl::Application) vcl::Application->SetHint(vcl::GetLongHint(item->Hint()));
  return true;
}

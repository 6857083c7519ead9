// The owner-draw requests of the menu manager: which item measures or paints an entry.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

#include "dispatch/MessageHandlers.h"

namespace {

// The low four bits of a window system command are the system's own; its entry is found by
// the command without them.
constexpr win::UINT kSystemCommandMask = 0xFFF0;
constexpr win::UINT kFirstSystemCommand = 0xF000;

// Two menus on one window may hold entries of the same command (an item with SC_CLOSE in a menu
// bar and in a form menu); each entry carries its item as its data, and a menu answers only for
// its own entries. The data is compared, never followed.
TXEVMenuItem* OwnItem(TXEVMenu& Menu, win::UINT Command, win::ULONG_PTR Data) {
  TXEVMenuItem* item = Menu.FindItem(Command, fkCommand);
  return item && (!Data || Data == reinterpret_cast<win::ULONG_PTR>(item)) ? item : nullptr;
}

}  // namespace

// The system reports a highlighted disabled entry as selected and disabled together; such an
// entry keeps its greyed look, so it is not painted again, yet the request is answered.
bool HandleDrawItem(TXEVMenu& Menu, vcl::TMessage& Msg) {
  vcl::TWMDrawItem message(Msg);
  const win::DRAWITEMSTRUCT* request = message.DrawItemStruct();
  if (!Menu.NewStyles() || !request || request->CtlType != win::ODT_MENU) return false;
  if (TXEVMenuItem* item = OwnItem(Menu, request->itemID, request->itemData)) {
    constexpr win::UINT kSelectedAndDisabled = win::ODS_SELECTED | win::ODS_DISABLED;
    if (item->Visible() && (request->itemState & kSelectedAndDisabled) != kSelectedAndDisabled)
      item->DrawMenuItem(message);
    return true;
  }
  const win::UINT command = request->itemID & kSystemCommandMask;
  if (command < kFirstSystemCommand) return false;
  TXEVMenuItem* item = OwnItem(Menu, command, request->itemData);
  if (!item) return false;
  if (item->Visible()) item->DrawMenuItem(message);
  return true;
}

bool HandleMeasureItem(TXEVMenu& Menu, vcl::TMessage& Msg) {
  vcl::TWMMeasureItem message(Msg);
  const win::MEASUREITEMSTRUCT* request = message.MeasureItemStruct();
  if (!Menu.NewStyles() || !request || request->CtlType != win::ODT_MENU) return false;
  TXEVMenuItem* item = OwnItem(Menu, request->itemID, request->itemData);
  if (!item) return false;
  if (item->Visible()) item->MeasureMenuItem(message);
  return true;
}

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

}  // namespace

// The system reports a highlighted disabled entry as selected and disabled together; such an
// entry keeps its greyed look, so it is not painted again, yet the request is answered.
bool HandleDrawItem(TXEVMenu& Menu, vcl::TMessage& Msg) {
  vcl::TWMDrawItem message(Msg);
  const win::DRAWITEMSTRUCT* request = message.DrawItemStruct();
  if (!Menu.NewStyles() || !request || request->CtlType != win::ODT_MENU) return false;
  if (TXEVMenuItem* item = Menu.FindItem(request->itemID, fkCommand)) {
    constexpr win::UINT kSelectedAndDisabled = win::ODS_SELECTED | win::ODS_DISABLED;
    if (item->Visible() && (request->itemState & kSelectedAndDisabled) != kSelectedAndDisabled)
      item->DrawMenuItem(message);
    return true;
  }
  const win::UINT command = request->itemID & kSystemCommandMask;
  if (command < kFirstSystemCommand) return false;
  TXEVMenuItem* item = Menu.FindItem(command, fkCommand);
  if (!item) return false;
  if (item->Visible()) item->DrawMenuItem(message);
  return true;
}

bool HandleMeasureItem(TXEVMenu& Menu, vcl::TMessage& Msg) {
  vcl::TWMMeasureItem message(Msg);
  const win::MEASUREITEMSTRUCT* request = message.MeasureItemStruct();
  if (!Menu.NewStyles() || !request || request->CtlType != win::ODT_MENU) return false;
  TXEVMenuItem* item = Menu.FindItem(request->itemID, fkCommand);
  if (!item) return false;
  if (item->Visible()) item->MeasureMenuItem(message);
  return true;
}

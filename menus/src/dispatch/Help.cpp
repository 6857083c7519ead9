// Help on menu entries: resolving an entry's help context and asking the application for it.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/Forms.h>
#include <win/WinUser.h>

#include "dispatch/MessageHandlers.h"

// A popup menu's own top level has no item of its own to find; its context is the popup
// menu's, kept on the root item, even when that is 0.
vcl::THelpContext TXEVMenu::GetHelpContext(win::UINT_PTR Value, bool ByCommand) {
  const TXEVFindItemKind kind = ByCommand ? fkCommand : fkHandle;
  if (kind == fkHandle && !IsMenuBar() && Value == reinterpret_cast<win::UINT_PTR>(GetHandle()))
    return Items()->HelpContext();
  TXEVMenuItem* item = FindItem(Value, kind);
  while (item && item->HelpContext() == 0) item = item->Parent();
  return item ? item->HelpContext() : 0;
}

// The entry's context first, its menu's when the entry has none. A form with a help button in
// its caption shows the help as a popup, as it does for its controls.
void HandleHelp(TXEVMenu& Menu, const vcl::TMessage& Msg) {
  const auto* info = reinterpret_cast<const win::HELPINFO*>(Msg.LParam);
  if (!info) return;
  vcl::THelpContext context = Menu.GetHelpContext(static_cast<win::UINT>(info->iCtrlId), true);
  if (context == 0) context = Menu.GetHelpContext(reinterpret_cast<win::UINT_PTR>(info->hItemHandle), false);
  if (!vcl::Screen || !vcl::Screen->ActiveForm() || !vcl::Application) return;
  if (vcl::Screen->ActiveForm()->BorderIcons().Contains(vcl::biHelp))
    vcl::Application->HelpCommand(vcl::HELP_CONTEXTPOPUP, context);
  else
    vcl::Application->HelpContext(context);
}

// The message callback of a menu component, offered every message of the menu's window by the
// component's hook before the window's own procedure.
#include <XEVMenuBase.h>
#include <XEVMenuShortCuts.h>
#include <vcl/Forms.h>
#include <win/WinUser.h>

#include "dispatch/MessageHandlers.h"

namespace {

// The entries are flagged anew and the bar repainted: colours, fonts or items have changed.
bool Refresh(TXEVMenu& Menu) {
  Menu.SetOwnerDrawAll();
  win::DrawMenuBar(Menu.GetWindowHandle());
  return true;
}

// The high word of LParam is the mouse message, 0 while the window is in menu mode.
bool SetMenuCursor(TXEVMenu& Menu, const vcl::TMessage& Msg) {
  if (!Menu.NewStyles() || Menu.Cursor() == vcl::crDefault || Menu.Cursor() == vcl::crArrow) return false;
  if (Msg.LParamHi() != 0 || !vcl::Screen) return false;
  win::SetCursor(vcl::Screen->Cursors(Menu.Cursor()));
  return true;
}

// Commands from SC_SIZE (0xF000) up are the window's own system commands; one below comes from
// an entry of a package menu, which need not be this one (a form menu hooked below a menu bar
// on the same window): what this menu does not answer goes on down the chain. The command is
// taken as the signed 32-bit number it was sent as.
bool SysCommand(TXEVMenu& Menu, const vcl::TMessage& Msg) {
  const auto command = static_cast<win::INT>(static_cast<win::UINT>(Msg.WParam));
  if (command >= static_cast<win::INT>(win::SC_SIZE)) return false;
  return Menu.DispatchCommand(Msg.WParamLo());
}

bool HandleMessage(TXEVMenu& Menu, vcl::TMessage& Msg) {
  switch (Msg.Msg) {
    case win::WM_SYSCOLORCHANGE:
    case vcl::CM_MENUCHANGED:
      return Refresh(Menu);
    case win::WM_SETCURSOR:
      return SetMenuCursor(Menu, Msg);
    case win::WM_DRAWITEM:
      return HandleDrawItem(Menu, Msg);
    case win::WM_MEASUREITEM:
      return HandleMeasureItem(Menu, Msg);
    case win::WM_HELP:
      HandleHelp(Menu, Msg);
      return false;
    case win::WM_COMMAND:
      return Menu.DispatchCommand(Msg.WParamLo());
    case win::WM_SYSCOMMAND:
      return SysCommand(Menu, Msg);
    case win::WM_INITMENUPOPUP:
      return Menu.DispatchPopup(reinterpret_cast<win::HMENU>(Msg.WParam));
    case win::WM_MENUSELECT:
      return HandleMenuSelect(Menu, Msg);
    case win::WM_MENUCHAR:
      return FindMenuChar(Menu.Items(), Msg);
    case win::WM_ENTERMENULOOP:
      MenuLoopHandle = Menu.GetHandle();
      return Refresh(Menu);
    case win::WM_EXITMENULOOP:
      MenuLoopHandle = nullptr;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Errors of the menu's own code and of the application's handlers end here: they are reported,
// and the message is left to the window unless it had been taken already.
void TXEVMenu::WndProc(vcl::TMessage& Msg, bool& Handled) {
  try {
    if (HandleMessage(*this, Msg)) Handled = true;
  } catch (...) {
    if (vcl::Application) vcl::Application->HandleException(this);
  }
}

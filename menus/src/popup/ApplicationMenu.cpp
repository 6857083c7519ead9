#include <XEVApplicationMenu.h>

TXEVApplicationMenu::TXEVApplicationMenu(vcl::TComponent* AOwner)
    : TXEVPopupMenu(AOwner, TXEVMenuKind::ApplicationMenu) {
  TakeSystemMenu(false);
}

// The component's window is the application's, but only with a windowed owner. Without one it
// has no hook there, and the entries replacing the standard ones would be measured, painted and
// answered by nobody: the system menu is then left alone.
win::HWND TXEVApplicationMenu::SystemMenuWindow() { return WindowHandle(); }

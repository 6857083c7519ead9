#pragma once
// TXEVApplicationMenu: replaces the system menu of the application's window, the menu of the
// program's task-bar button. Its messages arrive at the application's window. At run time, and
// only with a windowed owner, its root item is that window's modifiable copy of the system menu,
// as a form menu's is its form's.
#include <XEVPopupMenu.h>

class TXEVApplicationMenu : public TXEVPopupMenu {
  XEV_CLASS(TXEVApplicationMenu, TXEVPopupMenu)
  explicit TXEVApplicationMenu(vcl::TComponent* AOwner);

 protected:
  win::HWND SystemMenuWindow() override;
};

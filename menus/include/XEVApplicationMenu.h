#pragma once
// TXEVApplicationMenu: replaces the system menu of the application's window, the menu of the
// program's task-bar button. Its messages arrive at the application's window.
#include <XEVPopupMenu.h>

class TXEVApplicationMenu : public TXEVPopupMenu {
  XEV_CLASS(TXEVApplicationMenu, TXEVPopupMenu)
  using TXEVPopupMenu::TXEVPopupMenu;
};

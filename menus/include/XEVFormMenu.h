#pragma once
// TXEVFormMenu: replaces the system menu (window menu) of the form that owns it. Its messages
// arrive at that form's window; the owner must be a windowed control.
#include <XEVPopupMenu.h>

class TXEVFormMenu : public TXEVPopupMenu {
  XEV_CLASS(TXEVFormMenu, TXEVPopupMenu)
  using TXEVPopupMenu::TXEVPopupMenu;
};

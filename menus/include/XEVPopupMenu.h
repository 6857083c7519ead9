#pragma once
// TXEVPopupMenu: an owner-drawn popup menu; its root item gets a popup native menu.
#include <XEVMenuBase.h>

class TXEVPopupMenu : public TXEVMenu {
  XEV_CLASS(TXEVPopupMenu, TXEVMenu)
  using TXEVMenu::TXEVMenu;
};

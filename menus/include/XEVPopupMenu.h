#pragma once
// TXEVPopupMenu: an owner-drawn context menu, popped up at a screen point. Its root item gets a
// popup native menu, and its messages (the commands chosen, the owner-draw requests) arrive at
// the application's window. TXEVFormMenu and TXEVApplicationMenu derive from it.
#include <XEVMenuBase.h>

class TXEVPopupMenu : public TXEVMenu {
  XEV_CLASS(TXEVPopupMenu, TXEVMenu)
  using TXEVMenu::TXEVMenu;
};

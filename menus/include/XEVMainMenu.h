#pragma once
// TXEVMainMenu: a form's owner-drawn menu bar. Its top-level items are the bar's entries.
#include <XEVMenuBase.h>

class TXEVMainMenu : public TXEVMenu {
  XEV_CLASS(TXEVMainMenu, TXEVMenu)
  using TXEVMenu::TXEVMenu;

  // Called when an entry of the bar, or anything below one, has changed (the root item's
  // children report here rather than through the root's change event). The bar itself is
  // redrawn by the menu-bar behaviour that overrides it.
  virtual void ItemChanged() {}
};

#pragma once
// TXEVMainMenu: a form's owner-drawn menu bar. Its top-level items are the bar's entries; the
// bar is attached to the owning form's window by the component itself (the platform's form does
// not know it), at most one per form and no platform main menu beside it.
#include <XEVMenuBase.h>

class TXEVMainMenu : public TXEVMenu {
  XEV_CLASS(TXEVMainMenu, TXEVMenu)
  using TXEVMenu::TXEVMenu;

  // Redraws the bar when its menu image changed; the arguments are not used.
  void MenuChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) override;
  // Called when an entry of the bar, or anything below one, has changed (the root item's
  // children report here rather than through the root's change event): redraws the bar if its
  // top level changed and asks the window to refresh the menu.
  virtual void ItemChanged();
};

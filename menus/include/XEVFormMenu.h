#pragma once
// TXEVFormMenu: replaces the system menu (window menu) of the form that owns it. Its messages
// arrive at that form's window; the owner must be a windowed control. At run time its root item
// is the form's modifiable copy of the system menu, whose entries the component's items replace
// (the standard commands appear only as items with a SystemItem). The system menu is not
// reverted when the component goes: the root item destroys the copy, and the form is given a
// standard one again when it next asks.
#include <XEVPopupMenu.h>

class TXEVFormMenu : public TXEVPopupMenu {
  XEV_CLASS(TXEVFormMenu, TXEVPopupMenu)
  // EDuplicateMainMenu "TXEVFormMenu needs to reside on a TWincontrol Descendant" for an owner
  // that is not a windowed control.
  explicit TXEVFormMenu(vcl::TComponent* AOwner);

 protected:
  win::HWND SystemMenuWindow() override;
};

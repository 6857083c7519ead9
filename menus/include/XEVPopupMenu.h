#pragma once
// TXEVPopupMenu: an owner-drawn context menu, popped up at a screen point. Its root item gets a
// popup native menu, and its messages (the commands chosen, the owner-draw requests) arrive at
// the application's window. TXEVFormMenu and TXEVApplicationMenu derive from it.
#include <memory>

#include <XEVMenuBase.h>
#include <XEVSubMenu.h>

class TXEVPopupMenu : public TXEVMenu {
  XEV_CLASS(TXEVPopupMenu, TXEVMenu)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  explicit TXEVPopupMenu(vcl::TComponent* AOwner) : TXEVPopupMenu(AOwner, TXEVMenuKind::PopupMenu) {}
  ~TXEVPopupMenu() override;

  // The look (side bar, background) of the popup's top level. The component creates and frees
  // an instance of its own; writing the property only replaces the reference, and an instance
  // written there stays its writer's. The root item is painted with these settings from their
  // first change on (ChangeSubMenu); until then with its own instance, which holds the same
  // defaults.
  TXEVSubMenu* PopupDetails() const { return FPopupDetails; }
  void SetPopupDetails(TXEVSubMenu* Value) { FPopupDetails = Value; }
  // The root item's help context, which WM_HELP over the popup's top level reports.
  vcl::THelpContext HelpContext() const;
  void SetHelpContext(vcl::THelpContext Value);

  // OnChange of PopupDetails: the cached side bar is rendered afresh and the root item takes
  // PopupDetails as its settings.
  void ChangeSubMenu(vcl::TObject* Sender);

  // The form and application menus show their items in a window's system menu: at run time the
  // root item takes that menu over (the one it held before, built empty by the constructor, is
  // destroyed). Called by their constructors, and after the window was made anew, when the
  // menus below the root died with the old system menu: those are forgotten and the items, if
  // any, fill the new system menu. Does nothing for a plain popup menu and at design time.
  void TakeSystemMenu(bool Rebuild) override;

 protected:
  // For the form and application menus.
  TXEVPopupMenu(vcl::TComponent* AOwner, TXEVMenuKind Kind);

  // The window whose system menu the root item shows; none for a plain popup menu.
  virtual win::HWND SystemMenuWindow() { return nullptr; }

 private:
  TXEVSubMenu* FSavedSubMenuDetails = nullptr;
  std::unique_ptr<TXEVSubMenu> FOwnPopupDetails;
  TXEVSubMenu* FPopupDetails = nullptr;
};

#pragma once
// TXEVPopupMenu: an owner-drawn context menu, popped up at a screen point. Its root item gets a
// popup native menu, and its messages (the commands chosen, the owner-draw requests) arrive at
// the application's window. TXEVFormMenu and TXEVApplicationMenu derive from it.
#include <memory>
#include <vector>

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

  // A platform popup menu replaced by one of the package's, owned by the same owner and named
  // "XEV" + its name: its items are copied as a menu bar copies a platform main menu's (names
  // "XEV" + name, the values an item sets over its action's kept), its image list, alignment,
  // auto-popup flag, help context and popup handler are taken over, and every published
  // reference of the owner and its components to it (a control's PopupMenu) names the copy.
  // Source is freed, also when the conversion fails.
  static TXEVPopupMenu* ConvertPopupMenu(vcl::TPopupMenu* Source);
  // ConvertPopupMenu for every platform popup menu Owner owns, in Owner's order (not for the
  // package's own menus); returns the copies. Nothing converts on its own: a form read from a
  // legacy file calls this once it is loaded.
  static std::vector<TXEVPopupMenu*> ConvertPopupMenus(vcl::TComponent* Owner);

  // OnChange of PopupDetails: the cached side bar is rendered afresh and the root item takes
  // PopupDetails as its settings.
  void ChangeSubMenu(vcl::TObject* Sender);

  // The form and application menus show their items in a window's system menu: at run time the
  // root item takes that menu over (the one it held before, built empty by the constructor, is
  // destroyed). Called by their constructors, and after the window was made anew, when the
  // menus below the root died with the old system menu: those are forgotten and the items, if
  // any, fill the new system menu. Does nothing for a plain popup menu and at design time.
  void TakeSystemMenu(bool Rebuild) override;
  // At run time, for a form menu and an application menu with a window to serve.
  bool ShowsSystemMenu() override;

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

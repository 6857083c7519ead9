// A popup menu's own settings for its top level, its help context, and the system menus the
// form and application menus take over.
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <XEVPopupMenu.h>
#include <vcl/TypInfo.h>
#include <win/WinMenu.h>

void TXEVPopupMenu::DescribeProperties(vcl::TPropertyListBuilder& B) {
  using T = TXEVPopupMenu;
  B.Property("PopupDetails", &T::PopupDetails, &T::SetPopupDetails);
  B.Property("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
}

TXEVPopupMenu::TXEVPopupMenu(vcl::TComponent* AOwner, TXEVMenuKind Kind) : TXEVMenu(AOwner, Kind) {
  FSavedSubMenuDetails = Items()->SubMenuDetails();
  FOwnPopupDetails = std::make_unique<TXEVSubMenu>(this, Items());
  FPopupDetails = FOwnPopupDetails.get();
  FPopupDetails->OnChange = vcl::TNotifyEvent(this, &TXEVPopupMenu::ChangeSubMenu);
}

// The root item gets its own settings back before it goes with the base's destructor. Only the
// component's own instance is unhooked and freed: one written into PopupDetails is its writer's,
// and may already be gone or still serve another popup menu.
TXEVPopupMenu::~TXEVPopupMenu() {
  Items()->SetSubMenuDetails(FSavedSubMenuDetails);
  FSavedSubMenuDetails = nullptr;
  FPopupDetails = nullptr;
  FOwnPopupDetails->OnChange = nullptr;
  FOwnPopupDetails.reset();
}

vcl::THelpContext TXEVPopupMenu::HelpContext() const { return Items()->HelpContext(); }

void TXEVPopupMenu::SetHelpContext(vcl::THelpContext Value) { Items()->SetHelpContext(Value); }

void TXEVPopupMenu::ChangeSubMenu(vcl::TObject*) {
  BarBitmapOwner = nullptr;
  Items()->SetSubMenuDetails(FPopupDetails);
}

bool TXEVPopupMenu::ShowsSystemMenu() { return !ComponentState().Contains(vcl::csDesigning) && SystemMenuWindow(); }

void TXEVPopupMenu::TakeSystemMenu(bool Rebuild) {
  if (!ShowsSystemMenu()) return;
  const win::HWND window = SystemMenuWindow();
  const win::HMENU system = window ? win::GetSystemMenu(window, win::FALSE) : nullptr;
  if (!system) return;
  TXEVMenuItem* root = Items();
  // What the root held is the empty popup menu built with the component, or nothing once the
  // window was made anew; the menus below it died with the old window's system menu, unless
  // another form menu of the window had filled that menu since and so detached them: those are
  // destroyed, not forgotten.
  if (root->Handle() && root->Handle() != system && win::IsMenu(root->Handle())) win::DestroyMenu(root->Handle());
  if (Rebuild) {
    root->DestroyDetachedMenus();
    for (int i = 0; i < root->Count(); ++i) root->Items(i)->ClearHandles();
  }
  root->SetHandle(system);
  if (Rebuild && root->Count() > 0) root->RebuildHandle();
}

// The two reload steps of a menu component, run by its hook after the menu's window was made
// anew: the native menu bar and system menu of the old window died with it.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/Controls.h>
#include <win/WinMenu.h>

namespace {
// The handles of the items below the root are only forgotten: what they named is gone.
void ForgetSubMenus(TXEVMenuItem* Root) {
  for (int i = 0; i < Root->Count(); ++i) Root->Items(i)->ClearHandles();
}
}  // namespace

void TXEVMenu::BeforeReloadHook(vcl::TObject*) {
  if (ComponentState().Contains(vcl::csDestroying)) return;
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  if (IsMenuBar()) ForgetSubMenus(FItems);
  if (LivesInOwnerWindow() && control) FWindowHandle = control->Handle();
}

// A form or application menu's root held the old window's system menu, which is let go here;
// it then fills the new window's. A plain popup menu's native menus are its own, not the
// window's: they live on as they are.
void TXEVMenu::ReloadHook(vcl::TObject*) {
  if (!ComponentState().Contains(vcl::csDestroying)) {
    if (IsMenuBar()) {
      FItems->SetHandle(nullptr);
      if (auto* control = dynamic_cast<vcl::TWinControl*>(Owner())) win::SetMenu(control->Handle(), GetHandle());
    } else if (ShowsSystemMenu()) {
      // The new window's copy of the system menu is filled in place: destroyed, it would stay
      // the window's system menu, dead.
      FItems->SetHandle(nullptr);
      TakeSystemMenu(true);
    }
  }
  SendMenuChanged(FWindowHandle);
}

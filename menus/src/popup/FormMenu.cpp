/*
 * Backs a popup menu with its owner window's system menu.
 */
#include <XEVFormMenu.h>
#include <vcl/Controls.h>

TXEVFormMenu::TXEVFormMenu(vcl::TComponent* AOwner) : TXEVPopupMenu(AOwner, TXEVMenuKind::FormMenu) {
  // Called from the base constructor, it would miss this class's SystemMenuWindow.
  TakeSystemMenu(false);
}

win::HWND TXEVFormMenu::SystemMenuWindow() {
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  // Null makes TakeSystemMenu return early.
  return control ? control->Handle() : nullptr;
}

#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

TXEVMenu::TXEVMenu(vcl::TComponent* AOwner) : vcl::TPopupMenu(AOwner) {
  FItems = new TXEVMenuItem(this);
  FItems->OnClick = vcl::TNotifyEvent(this, &TXEVMenu::DoPopup);
  // Bound to the virtual member, so that a descendant's override is the one called.
  FItems->OnChange = TXEVMenuChangeEvent(this, &TXEVMenu::MenuChanged);
  FItems->SetMenu(this);
}

TXEVMenu::~TXEVMenu() {
  delete FItems;
  FItems = nullptr;
}

win::HWND TXEVMenu::GetWindowHandle() { return WindowHandle(); }

win::HMENU TXEVMenu::GetHandle() { return FItems->GetHandle(); }

void TXEVMenu::MenuChanged(vcl::TObject*, vcl::TMenuItem*, bool) {}

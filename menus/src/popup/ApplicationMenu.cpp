#include <XEVApplicationMenu.h>
#include <vcl/Forms.h>

TXEVApplicationMenu::TXEVApplicationMenu(vcl::TComponent* AOwner) : TXEVPopupMenu(AOwner) { TakeSystemMenu(false); }

win::HWND TXEVApplicationMenu::SystemMenuWindow() { return vcl::Application ? vcl::Application->Handle() : nullptr; }

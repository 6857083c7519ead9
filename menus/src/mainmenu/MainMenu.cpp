#include <XEVMainMenu.h>
#include <win/WinUser.h>

// Redrawing the whole non-client area is spared for changes inside submenus, which leave the
// image of the top level as it was.
void TXEVMainMenu::MenuChanged(vcl::TObject*, vcl::TMenuItem*, bool) {
  if (WindowHandle() && UpdateImage()) win::DrawMenuBar(WindowHandle());
}

void TXEVMainMenu::ItemChanged() {
  MenuChanged(nullptr, nullptr, false);
  if (WindowHandle()) win::SendMessageA(WindowHandle(), vcl::CM_MENUCHANGED, 0, 0);
}

// The message callback of a menu component, offered every message of the menu's window by the
// component's hook.
#include <XEVMenuBase.h>

// No message is taken yet: each goes on to the window's previous procedure.
void TXEVMenu::WndProc(vcl::TMessage&, bool& Handled) { Handled = false; }

#pragma once
// Native menus and the menu manager: the SDK's, mapped into namespace win.
#include <win/Win32Api.h>

namespace win::xev {

// The task-bar button's menu of a top-level window: its system menu, tracked where a task bar
// at the screen's bottom edge would open it, at the cursor, through the message a shell sends
// for it. TRUE once the menu has closed; FALSE for an invalid window or one without a system
// menu.
BOOL OpenTaskbarMenu(HWND hwnd);

}  // namespace win::xev

#pragma once
// The thread's shortcut hook: a WH_GETMESSAGE hook that offers every key press taken from the
// queue to the menu components of one form before the key is dispatched, so that an item's
// shortcut works wherever the focus is on that form.
//
// The hook is installed by the first menu component made at run time and stays until the last
// run-time menu component is destroyed: while menus live, the role of ShortCutMenu passes from
// a menu that goes to a sibling on its form (or, without one, to another run-time menu), and
// that menu still answers through the hook.
#include <win/WinDef.h>
#include <win/WinUser.h>

class TXEVMenu;

// The hook's handle; null while no run-time menu component exists.
extern win::HHOOK ShortCutHook;
// The menu whose owner's menu components are asked for shortcuts; null when none.
extern TXEVMenu* ShortCutMenu;
// The native menu of the component whose menu is open (in menu mode); null otherwise. While it
// is set the hook lets key presses through to the open menu.
extern win::HMENU MenuLoopHandle;

win::LRESULT CALLBACK ShortCutHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam);
// Offers a key press (WM_KEYDOWN or WM_SYSKEYDOWN) to each menu component of ShortCutMenu's
// owner, in the owner's order, through IsShortCut. The first that takes it ends the offer, and
// the message is emptied so that it is dispatched to no window. True when one took it.
bool OfferShortCut(win::MSG& Msg);

// Back to no hook, no shortcut menu and no open menu (the hook, if any, is removed); run when
// the unit starts and stops.
void ResetShortCuts();

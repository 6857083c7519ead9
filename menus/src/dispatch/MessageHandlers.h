#pragma once
// The rows of TXEVMenu::WndProc's message table that take more than a line. Each handler
// returns whether the message counts as handled; an exception leaves that to the caller.
#include <vcl/Messages.h>

class TXEVMenu;
class TXEVMenuItem;

// WM_DRAWITEM and WM_MEASUREITEM of a menu entry, while the menu draws its own entries.
bool HandleDrawItem(TXEVMenu& Menu, vcl::TMessage& Msg);
bool HandleMeasureItem(TXEVMenu& Menu, vcl::TMessage& Msg);
// WM_HELP: asks for help on the context of the entry, its menu or their nearest ancestor with
// one. The window's own procedure sees the message as well, so it is never handled here.
void HandleHelp(TXEVMenu& Menu, const vcl::TMessage& Msg);
// WM_MENUSELECT: the entry's OnSelect, the menu's OnHint and the application's hint.
bool HandleMenuSelect(TXEVMenu& Menu, const vcl::TMessage& Msg);
// WM_MENUCHAR: searches Item and the items below it for the entry of the message's menu whose
// mnemonic is the typed character, and answers MNC_EXECUTE with its position.
bool FindMenuChar(TXEVMenuItem* Item, vcl::TMessage& Msg);

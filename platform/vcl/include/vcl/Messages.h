#pragma once
// The class library's message records: the generic TMessage that a control's WndProc and the
// message hooks receive, typed views that read one message's parameters by their meaning,
// and the library's own control messages (CM_...).
//
// A typed view does not copy: it refers to the TMessage it was made from, so a handler that
// writes Result through a view answers the message. The key record TWMKey is a record of its
// own (Msg, CharCode, an unused word, KeyData, Result), because shortcut handling builds it
// from a queued MSG rather than from a window procedure's parameters.
#include <win/WinDef.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

namespace vcl {

struct TMessage {
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
  win::LRESULT Result = 0;

  win::WORD WParamLo() const { return win::LOWORD(WParam); }
  win::WORD WParamHi() const { return win::HIWORD(WParam); }
  win::WORD LParamLo() const { return win::LOWORD(static_cast<win::DWORD_PTR>(LParam)); }
  win::WORD LParamHi() const { return win::HIWORD(static_cast<win::DWORD_PTR>(LParam)); }
};

// Base of the typed views: access to the message itself and to its answer.
class TMessageView {
 public:
  explicit TMessageView(TMessage& message) : fMessage(message) {}
  win::UINT Msg() const { return fMessage.Msg; }
  win::LRESULT& Result() { return fMessage.Result; }
  TMessage& Message() { return fMessage; }

 protected:
  TMessage& fMessage;
};

// WM_MEASUREITEM: WParam is the control identifier (0 for a menu), LParam the record to fill.
class TWMMeasureItem : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::UINT IDCtl() const { return static_cast<win::UINT>(fMessage.WParam); }
  win::MEASUREITEMSTRUCT* MeasureItemStruct() const {
    return reinterpret_cast<win::MEASUREITEMSTRUCT*>(fMessage.LParam);
  }
};

// WM_DRAWITEM: WParam is the control identifier (0 for a menu), LParam the drawing request.
class TWMDrawItem : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::UINT Ctl() const { return static_cast<win::UINT>(fMessage.WParam); }
  win::DRAWITEMSTRUCT* DrawItemStruct() const { return reinterpret_cast<win::DRAWITEMSTRUCT*>(fMessage.LParam); }
};

// WM_MENUSELECT: low word of WParam the entry's identifier (its position for an entry that
// opens a submenu), high word the entry's flags, LParam the menu.
class TWMMenuSelect : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::WORD IDItem() const { return fMessage.WParamLo(); }
  win::WORD MenuFlag() const { return fMessage.WParamHi(); }
  win::HMENU Menu() const { return reinterpret_cast<win::HMENU>(fMessage.LParam); }
};

// WM_MENUCHAR: low byte of WParam the typed character, high word the menu's flags, LParam the
// menu. The answer puts an MNC_ code in the high word and an entry position in the low word.
class TWMMenuChar : public TMessageView {
 public:
  using TMessageView::TMessageView;
  char User() const { return static_cast<char>(win::LOBYTE(fMessage.WParam)); }
  win::WORD MenuFlag() const { return fMessage.WParamHi(); }
  win::HMENU Menu() const { return reinterpret_cast<win::HMENU>(fMessage.LParam); }
  void Answer(win::WORD code, win::WORD position) { fMessage.Result = win::MAKELRESULT(position, code); }
};

// WM_INITMENUPOPUP: WParam the submenu about to open, low word of LParam its position in the
// parent menu, high word TRUE for the window menu.
class TWMInitMenuPopup : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::HMENU MenuPopup() const { return reinterpret_cast<win::HMENU>(fMessage.WParam); }
  win::WORD Pos() const { return fMessage.LParamLo(); }
  bool SystemMenu() const { return fMessage.LParamHi() != 0; }
};

// WM_COMMAND: low word of WParam the identifier, high word the notification code (0 from a
// menu, 1 from an accelerator), LParam the sending control's window.
class TWMCommand : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::WORD ItemID() const { return fMessage.WParamLo(); }
  win::WORD NotifyCode() const { return fMessage.WParamHi(); }
  win::HWND Ctl() const { return reinterpret_cast<win::HWND>(fMessage.LParam); }
};

// WM_SYSCOMMAND: WParam the command (the low four bits belong to the system), LParam the
// cursor position for commands chosen with the mouse.
class TWMSysCommand : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::UINT CmdType() const { return static_cast<win::UINT>(fMessage.WParam); }
  int XPos() const { return win::GET_X_LPARAM(fMessage.LParam); }
  int YPos() const { return win::GET_Y_LPARAM(fMessage.LParam); }
};

// WM_HELP: LParam points to the HELPINFO record.
class TWMHelp : public TMessageView {
 public:
  using TMessageView::TMessageView;
  win::HELPINFO* HelpInfo() const { return reinterpret_cast<win::HELPINFO*>(fMessage.LParam); }
};

// A key message (WM_KEYDOWN, WM_SYSKEYDOWN ...). KeyData is the key message's lParam: repeat
// count, scan code and flags; bit 29 is set while Alt is held.
struct TWMKey {
  win::UINT Msg = 0;
  win::WORD CharCode = 0;
  win::WORD Unused = 0;
  win::LONG KeyData = 0;
  win::LRESULT Result = 0;
};
constexpr win::LONG AltMask = 0x20000000;

// A key message record from a window procedure's parameters.
inline TWMKey KeyMessage(const TMessage& message) {
  TWMKey key;
  key.Msg = message.Msg;
  key.CharCode = message.WParamLo();
  key.KeyData = static_cast<win::LONG>(message.LParam);
  return key;
}

// The class library's control messages, sent between its own objects.
constexpr win::UINT CM_BASE = 0xB000;
constexpr win::UINT CM_ACTIVATE = CM_BASE + 0;
constexpr win::UINT CM_DEACTIVATE = CM_BASE + 1;
// A key the focused control left alone (Enter, Esc), offered to the controls of its form:
// WParam the virtual key, LParam the key data; a control that acts on it answers 1.
constexpr win::UINT CM_DIALOGKEY = CM_BASE + 5;
constexpr win::UINT CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr win::UINT CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr win::UINT CM_VISIBLECHANGED = CM_BASE + 11;
constexpr win::UINT CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr win::UINT CM_COLORCHANGED = CM_BASE + 13;
constexpr win::UINT CM_FONTCHANGED = CM_BASE + 14;
constexpr win::UINT CM_CURSORCHANGED = CM_BASE + 15;
constexpr win::UINT CM_TEXTCHANGED = CM_BASE + 18;
constexpr win::UINT CM_MOUSEENTER = CM_BASE + 19;
constexpr win::UINT CM_MOUSELEAVE = CM_BASE + 20;
// A menu's items changed: the window re-reads its menu and redraws the menu bar.
constexpr win::UINT CM_MENUCHANGED = CM_BASE + 21;
constexpr win::UINT CM_PARENTSHOWHINTCHANGED = CM_BASE + 23;
// Posted by TCustomForm::Release: the form frees itself when its queue reaches this message.
constexpr win::UINT CM_RELEASE = CM_BASE + 33;
constexpr win::UINT CM_RECREATEWND = CM_BASE + 51;

static_assert(CM_MENUCHANGED == 0xB015);

}  // namespace vcl

#pragma once
// Native menus, the menu manager and accelerator tables (the menu part of USER32).
//
// A menu is a tree: each entry is a text, bitmap, separator or owner-drawn entry and may
// open a submenu. A window shows one menu as its bar, in the non-client area under the
// caption, and owns a system menu; popups are shown with TrackPopupMenu. While a menu is
// open the calling thread runs the manager's modal loop, which sends the owner window the
// menu messages in the order Windows sends them (WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM, WM_MENUSELECT, WM_MENUCHAR, WM_ENTERIDLE,
// WM_UNINITMENUPOPUP, WM_EXITMENULOOP) and posts WM_COMMAND or WM_SYSCOMMAND when an entry
// is chosen.
//
// Geometry of the manager (the values the owner-draw protocol exposes):
// - A popup window has a 3-pixel raised frame; its first entry's rcItem starts at (3, 3).
//   Entries of one column are stacked without gaps; all entries of a column are as wide as
//   the widest of them. An owner-drawn entry's width is its measured itemWidth plus twice
//   the menu font's average character width; its height is the measured itemHeight.
//   MFT_MENUBREAK starts a new column, MFT_MENUBARBREAK a new column behind a 2-pixel
//   etched line.
// - A text entry is laid out as: check column, text, the shortcut column (the text after a
//   tab character, aligned over the column), the submenu arrow column. Separators are 9
//   pixels high.
// - The menu bar's rows are GetSystemMetrics(SM_CYMENU) high; entries sit side by side and
//   wrap to a further row when the window is too narrow (MFT_MENUBREAK forces a new row).
//   Every bar entry gets the row's height whatever it measured; an owner-drawn bar entry is
//   as wide as it measured, and its rcItem is in the window's coordinates.
// - Popups are kept on the screen: one that would cross the right or bottom edge opens to
//   the other side of its point (or of its parent entry), and is then pushed inside.
#include <win/WinDef.h>
#include <win/WinUser.h>

namespace win {

// Flags of InsertMenuA, AppendMenuA, ModifyMenuA, CheckMenuItem, EnableMenuItem, GetMenuState.
constexpr UINT MF_INSERT = 0x00000000;
constexpr UINT MF_CHANGE = 0x00000080;
constexpr UINT MF_APPEND = 0x00000100;
constexpr UINT MF_DELETE = 0x00000200;
constexpr UINT MF_REMOVE = 0x00001000;
constexpr UINT MF_BYCOMMAND = 0x00000000;
constexpr UINT MF_BYPOSITION = 0x00000400;
constexpr UINT MF_SEPARATOR = 0x00000800;
constexpr UINT MF_ENABLED = 0x00000000;
constexpr UINT MF_GRAYED = 0x00000001;
constexpr UINT MF_DISABLED = 0x00000002;
constexpr UINT MF_UNCHECKED = 0x00000000;
constexpr UINT MF_CHECKED = 0x00000008;
constexpr UINT MF_USECHECKBITMAPS = 0x00000200;
constexpr UINT MF_STRING = 0x00000000;
constexpr UINT MF_BITMAP = 0x00000004;
constexpr UINT MF_OWNERDRAW = 0x00000100;
constexpr UINT MF_POPUP = 0x00000010;
constexpr UINT MF_MENUBARBREAK = 0x00000020;
constexpr UINT MF_MENUBREAK = 0x00000040;
constexpr UINT MF_UNHILITE = 0x00000000;
constexpr UINT MF_HILITE = 0x00000080;
constexpr UINT MF_DEFAULT = 0x00001000;
constexpr UINT MF_SYSMENU = 0x00002000;
constexpr UINT MF_HELP = 0x00004000;
constexpr UINT MF_RIGHTJUSTIFY = 0x00004000;
constexpr UINT MF_MOUSESELECT = 0x00008000;
constexpr UINT MF_END = 0x00000080;

// Entry types and states of MENUITEMINFOA.
constexpr UINT MFT_STRING = MF_STRING;
constexpr UINT MFT_BITMAP = MF_BITMAP;
constexpr UINT MFT_MENUBARBREAK = MF_MENUBARBREAK;
constexpr UINT MFT_MENUBREAK = MF_MENUBREAK;
constexpr UINT MFT_OWNERDRAW = MF_OWNERDRAW;
constexpr UINT MFT_RADIOCHECK = 0x00000200;
constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
constexpr UINT MFT_RIGHTORDER = 0x00002000;
constexpr UINT MFT_RIGHTJUSTIFY = MF_RIGHTJUSTIFY;
constexpr UINT MFS_GRAYED = 0x00000003;
constexpr UINT MFS_DISABLED = MFS_GRAYED;
constexpr UINT MFS_CHECKED = MF_CHECKED;
constexpr UINT MFS_HILITE = MF_HILITE;
constexpr UINT MFS_ENABLED = MF_ENABLED;
constexpr UINT MFS_UNCHECKED = MF_UNCHECKED;
constexpr UINT MFS_UNHILITE = MF_UNHILITE;
constexpr UINT MFS_DEFAULT = MF_DEFAULT;

// MENUITEMINFOA.fMask.
constexpr UINT MIIM_STATE = 0x00000001;
constexpr UINT MIIM_ID = 0x00000002;
constexpr UINT MIIM_SUBMENU = 0x00000004;
constexpr UINT MIIM_CHECKMARKS = 0x00000008;
constexpr UINT MIIM_TYPE = 0x00000010;
constexpr UINT MIIM_DATA = 0x00000020;
constexpr UINT MIIM_STRING = 0x00000040;
constexpr UINT MIIM_BITMAP = 0x00000080;
constexpr UINT MIIM_FTYPE = 0x00000100;

struct MENUITEMINFOA {
  UINT cbSize;
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  LPSTR dwTypeData;
  UINT cch;
  HBITMAP hbmpItem;
};
using LPMENUITEMINFOA = MENUITEMINFOA*;
using LPCMENUITEMINFOA = const MENUITEMINFOA*;
// cbSize must be the size of the whole record (80 on 64-bit) or of the record without its
// last field, offsetof(MENUITEMINFOA, hbmpItem) (72), as 64-bit Windows demands: any other
// size (the 44 of a 32-bit record among them) fails with ERROR_INVALID_PARAMETER. hbmpItem
// is read and written only when cbSize covers it.

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_HORIZONTAL = 0x0000;
constexpr UINT TPM_VERTICAL = 0x0040;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

struct TPMPARAMS {
  UINT cbSize;
  RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

// Owner-draw records.
constexpr UINT ODT_MENU = 1;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;

struct MEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  UINT itemHeight;
  ULONG_PTR itemData;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// For a menu entry hwndItem carries the menu's handle, as on Windows.
struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// MNC_* answers of WM_MENUCHAR, HELPINFO and HELPINFO_MENUITEM are in WinUser.h.

// Accelerator tables.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
using LPACCEL = ACCEL*;

// Menus.
HMENU WINAPI CreateMenu();
HMENU WINAPI CreatePopupMenu();
// Destroys the menu and, recursively, the submenus its entries open.
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI IsMenu(HMENU menu);

// By position, a position at or past the end (0xFFFFFFFF) appends. By command (MF_BYCOMMAND),
// the entry is searched in the menu and all its submenus and the call acts on the menu that
// holds it.
BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
// A submenu (MF_POPUP, MIIM_SUBMENU) must be a live menu, or the call fails; Wine's
// InsertMenuA and AppendMenuA take a destroyed one.
BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// Replaces the entry's type, state, identifier and content. With MF_POPUP idNewItem names the
// new submenu; the submenu the entry opened is destroyed, without MF_POPUP too, as Windows
// documents (Wine keeps it then): to change an entry and keep its submenu, use
// SetMenuItemInfoA. A changed entry is measured again before it is next shown.
BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// Detaches the entry; its submenu stays a valid menu.
BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags);
// Removes the entry and destroys its submenu.
BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags);
// Previous check state (MF_CHECKED or MF_UNCHECKED), or 0xFFFFFFFF when there is no such entry.
DWORD WINAPI CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check);
// Previous state (MF_GRAYED, MF_DISABLED bits), or -1 when there is no such entry.
BOOL WINAPI EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable);
BOOL WINAPI CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Number of entries; -1 for an invalid menu.
int WINAPI GetMenuItemCount(HMENU menu);
// Copies at most maxCount - 1 characters and a terminator; returns the number copied (the
// text's length when `string` is null); 0 for no such entry.
int WINAPI GetMenuStringA(HMENU menu, UINT idItem, LPSTR string, int maxCount, UINT flags);
// The entry's type and state flags; for an entry opening a submenu MF_POPUP with the
// submenu's entry count in the high byte of the low word. 0xFFFFFFFF for no such entry.
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags);
// The entry's identifier, or 0xFFFFFFFF for a submenu entry or no such entry.
UINT WINAPI GetMenuItemID(HMENU menu, int pos);
HMENU WINAPI GetSubMenu(HMENU menu, int pos);
// Writes only the fields fMask asks for (Wine also clears hSubMenu). MIIM_STRING copies at
// most cch - 1 characters and a terminator and sets cch to the text's whole length (Wine
// fills the buffer without a terminator and sets cch to the characters copied).
BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info);
BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info);
BOOL WINAPI SetMenuDefaultItem(HMENU menu, UINT item, UINT byPos);
// Identifier (or position when byPos) of the default entry, 0xFFFFFFFF when there is none.
UINT WINAPI GetMenuDefaultItem(HMENU menu, UINT byPos, UINT flags);

// Windows and menus.
// A bar tracked by keyboard, however it was opened (Alt, F10, a mnemonic, a click), cycles with
// the window's system menu, as on Windows: Left on the first entry and Right on the last move
// to the system menu (with WS_SYSMENU; without it they wrap to the bar's other end), and from
// it Right moves to the first entry and Left to the last. The system menu opened by Alt+Space
// or the caption's icon takes part in the same cycle. A popup that was open opens at the entry
// moved to (the system menu's below the caption's icon, as Alt+Space opens it); else the
// entry is only highlighted. Esc closes the open popup and leaves its entry highlighted; a
// click on a bar entry moves there. The system menu highlighted alone is reported by
// WM_MENUSELECT with MF_POPUP | MF_HILITE | MF_SYSMENU, position 0 and a menu whose entry 0 is
// the system menu (it lives while the menu is open; Wine keeps one per window); its popup by
// WM_INITMENUPOPUP with the system menu and TRUE in the high word. Not built: WM_NEXTMENU,
// which Windows sends before each such move to let an MDI frame step into another window's
// menus.
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu);
HMENU WINAPI GetMenu(HWND hwnd);
// DrawMenuBar is declared with the window calls in WinUser.h.
// With revert FALSE: the window's own modifiable copy of the standard system menu (Restore,
// Move, Size, Minimize, Maximize, a separator, Close; Wine's has two entries more), made on
// the first call. With revert TRUE: the copy is destroyed, the window uses the standard
// menu again, and the result is NULL. A copy destroyed with DestroyMenu is not made anew:
// the call answers its dead handle until the window reverts.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert);
// The screen rectangle of a bar entry of hwnd, or of an entry of an open popup. A popup's
// entry is mapped through the client area of the window given, as on Windows: NULL (or the
// menu's own window) finds the popup's window and gives the entry where it is on the screen;
// the owner's handle gives the entry as if the popup were laid out in the owner's client area.
BOOL WINAPI GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, LPRECT rect);

// Modal: returns when the menu closes. Without TPM_RETURNCMD the chosen identifier is posted
// to the owner as WM_COMMAND (WM_SYSCOMMAND for a system menu) and the result is TRUE once
// the menu was shown, chosen from or not; with it the identifier (0 when cancelled) is the
// result. FALSE for an invalid menu or owner, or while another menu is open.
// Where Wine's menu loop differs from Windows' (each is a test on the list of Wine
// differences): it measures the owner-drawn entries again each time the menu opens, where
// Windows keeps the answers until an entry changes; it gives no ODS_DEFAULT and no
// ODS_DISABLED for an entry only MF_DISABLED; with TPM_NONOTIFY it leaves WM_ENTERMENULOOP
// out and sends WM_MENUSELECT; Enter on a greyed entry closes the menu; a popup that does
// not fit is shifted inside the screen, not flipped around its point; an MNC_SELECT answer
// is not carried out; among text entries sharing a mnemonic it chooses the first at once,
// where Windows highlights each in turn; it leaves MF_HILITE on the last highlighted entry
// once the menu has closed; it makes a popup as wide as its widest entry whatever the
// screen's width (moved to the screen's left edge) and keeps the size in 16 bits (an entry
// measured 1,000,000 wide gets a window 16,978 wide, 70,000 one 4,482 wide), where this
// platform keeps the window inside the screen. Both open a hovered submenu after the menu
// show delay; this platform opens it at once.
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);
BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params);
// Closes the menu the thread is tracking, as cancelled.
BOOL WINAPI EndMenu();

// Accelerator tables.
// NULL for a count below 1 or a null array (which Wine reads, and faults).
HACCEL WINAPI CreateAcceleratorTableA(LPACCEL accel, int count);
// With `accel` null: the table's entry count; otherwise the number of entries copied.
int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL accel, int count);
BOOL WINAPI DestroyAcceleratorTable(HACCEL table);
// A key message matching an entry becomes WM_COMMAND (HIWORD(wParam) 1) or, for an
// identifier of the window's system menu, WM_SYSCOMMAND, sent to the window; an entry whose
// command is a disabled entry of the window's menus sends nothing. TRUE when an entry matched;
// FALSE for a bad table, window or a null message (which Wine reads, and faults).
int WINAPI TranslateAcceleratorA(HWND hwnd, HACCEL table, LPMSG msg);

namespace xev {

// The task-bar button's menu of a top-level window (the application window's, above all):
// the window's system menu, opened where the desktop's task bar would show it, above the
// screen's bottom edge at the cursor. Returns as TrackPopupMenu does; FALSE for an invalid
// window or while a menu is open.
BOOL OpenTaskbarMenu(HWND hwnd);

}  // namespace xev

}  // namespace win

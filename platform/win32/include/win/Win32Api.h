/*
 * Gives each listed SDK constant a second life as a typed C++ constant, in three passes that must
 * keep their order. The first pass copies the macro's value into win::sdk under a name with a
 * trailing underscore, the second removes the macro, and the third declares the plain name in
 * namespace win from the saved copy. The preprocessor ignores namespaces, so declaring
 * win::WM_PAINT while the macro lived would put a number where the name belongs. Types and
 * functions need no such detour and come in by using-declarations between the last two passes.
 * WinDefMacros.h comes last, once LOWORD, RGB and their kin are no longer macros.
 */
#pragma once
// The win:: names of the platform mapped onto the real Windows API: the functions, types and
// structures by using-declarations, the constants captured from the SDK's macros into typed
// constants of namespace win (the macros are then undefined, so that win::WM_PAINT and a
// class library method called DrawText or RegisterClass read as they do on the headless
// platform). Kept by hand: a name the class library or the package starts to use is added
// here, in its group.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

namespace win::sdk {
// The underscore keeps the new name from being the macro itself, while the initialiser is still
// expanded by the preprocessor. Every capture has to stand above the first #undef, because some
// SDK macros are written in terms of others: FVIRTKEY expands to TRUE, and WS_OVERLAPPEDWINDOW
// expands to a list of WS_ names. Interleaving captures with #undefs would leave such a body
// naming something that no longer exists.
constexpr BOOL TRUE_ = TRUE;
constexpr BOOL FALSE_ = FALSE;
// All bits set, 0xFFFFFFFF, held in an unsigned COLORREF so that it compares cleanly with what
// GetPixel or SetTextColor returns. It is no real colour, since an RGB value leaves the top byte
// zero.
constexpr COLORREF CLR_INVALID_ = CLR_INVALID;
constexpr DWORD GR_GDIOBJECTS_ = GR_GDIOBJECTS;
constexpr DWORD GR_USEROBJECTS_ = GR_USEROBJECTS;
// DWORD is the type GetLastError returns, so a comparison needs no conversion from the signed
// literals of the SDK.
constexpr DWORD ERROR_SUCCESS_ = ERROR_SUCCESS;
constexpr DWORD ERROR_INVALID_PARAMETER_ = ERROR_INVALID_PARAMETER;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE_ = ERROR_INVALID_WINDOW_HANDLE;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS_ = ERROR_CLASS_ALREADY_EXISTS;
constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST_ = ERROR_CLASS_DOES_NOT_EXIST;
// The message numbers are signed literals in the SDK and become UINT here, the type of
// MSG::message and of a window procedure's message parameter. Being constexpr, they still work as
// case labels.
constexpr UINT WM_CREATE_ = WM_CREATE;
constexpr UINT WM_DESTROY_ = WM_DESTROY;
constexpr UINT WM_MOVE_ = WM_MOVE;
constexpr UINT WM_SIZE_ = WM_SIZE;
constexpr UINT WM_ACTIVATE_ = WM_ACTIVATE;
constexpr UINT WM_SETFOCUS_ = WM_SETFOCUS;
constexpr UINT WM_KILLFOCUS_ = WM_KILLFOCUS;
constexpr UINT WM_PAINT_ = WM_PAINT;
constexpr UINT WM_CLOSE_ = WM_CLOSE;
constexpr UINT WM_QUERYENDSESSION_ = WM_QUERYENDSESSION;
constexpr UINT WM_QUIT_ = WM_QUIT;
constexpr UINT WM_ERASEBKGND_ = WM_ERASEBKGND;
constexpr UINT WM_SYSCOLORCHANGE_ = WM_SYSCOLORCHANGE;
constexpr UINT WM_SHOWWINDOW_ = WM_SHOWWINDOW;
constexpr UINT WM_ACTIVATEAPP_ = WM_ACTIVATEAPP;
constexpr UINT WM_SETCURSOR_ = WM_SETCURSOR;
constexpr UINT WM_MOUSEACTIVATE_ = WM_MOUSEACTIVATE;
constexpr UINT WM_DRAWITEM_ = WM_DRAWITEM;
constexpr UINT WM_MEASUREITEM_ = WM_MEASUREITEM;
constexpr UINT WM_WINDOWPOSCHANGED_ = WM_WINDOWPOSCHANGED;
constexpr UINT WM_HELP_ = WM_HELP;
constexpr UINT WM_NCCREATE_ = WM_NCCREATE;
constexpr UINT WM_NCDESTROY_ = WM_NCDESTROY;
constexpr UINT WM_NCCALCSIZE_ = WM_NCCALCSIZE;
constexpr UINT WM_NCHITTEST_ = WM_NCHITTEST;
constexpr UINT WM_NCPAINT_ = WM_NCPAINT;
constexpr UINT WM_NCACTIVATE_ = WM_NCACTIVATE;
constexpr UINT WM_NCLBUTTONDOWN_ = WM_NCLBUTTONDOWN;
constexpr UINT WM_NCLBUTTONDBLCLK_ = WM_NCLBUTTONDBLCLK;
// WM_KEYFIRST and WM_KEYLAST bound a range and are not messages of their own. WM_KEYFIRST has the
// same value as WM_KEYDOWN, 0x0100, so the two cannot both be case labels in one switch.
constexpr UINT WM_KEYFIRST_ = WM_KEYFIRST;
constexpr UINT WM_KEYDOWN_ = WM_KEYDOWN;
constexpr UINT WM_KEYUP_ = WM_KEYUP;
constexpr UINT WM_CHAR_ = WM_CHAR;
constexpr UINT WM_SYSKEYDOWN_ = WM_SYSKEYDOWN;
constexpr UINT WM_SYSKEYUP_ = WM_SYSKEYUP;
constexpr UINT WM_SYSCHAR_ = WM_SYSCHAR;
constexpr UINT WM_KEYLAST_ = WM_KEYLAST;
constexpr UINT WM_COMMAND_ = WM_COMMAND;
constexpr UINT WM_SYSCOMMAND_ = WM_SYSCOMMAND;
constexpr UINT WM_TIMER_ = WM_TIMER;
// UINT matches the action and flag parameters of SystemParametersInfoA. The SPI_ values pick the
// action, while the SPIF_ values are bits for its last argument, so the two kinds are not
// interchangeable although they share a type.
constexpr UINT SPI_GETMENUSHOWDELAY_ = SPI_GETMENUSHOWDELAY;
constexpr UINT SPI_SETMENUSHOWDELAY_ = SPI_SETMENUSHOWDELAY;
constexpr UINT SPIF_UPDATEINIFILE_ = SPIF_UPDATEINIFILE;
constexpr UINT SPIF_SENDCHANGE_ = SPIF_SENDCHANGE;
constexpr UINT WM_INITMENU_ = WM_INITMENU;
constexpr UINT WM_INITMENUPOPUP_ = WM_INITMENUPOPUP;
constexpr UINT WM_MENUSELECT_ = WM_MENUSELECT;
constexpr UINT WM_MENUCHAR_ = WM_MENUCHAR;
constexpr UINT WM_ENTERIDLE_ = WM_ENTERIDLE;
constexpr UINT WM_UNINITMENUPOPUP_ = WM_UNINITMENUPOPUP;
// The lower bound of the mouse range equals WM_MOUSEMOVE, 0x0200, so it is meant for range tests
// and filters and would clash with WM_MOUSEMOVE as a second case label.
constexpr UINT WM_MOUSEFIRST_ = WM_MOUSEFIRST;
constexpr UINT WM_MOUSEMOVE_ = WM_MOUSEMOVE;
constexpr UINT WM_LBUTTONDOWN_ = WM_LBUTTONDOWN;
constexpr UINT WM_LBUTTONUP_ = WM_LBUTTONUP;
constexpr UINT WM_LBUTTONDBLCLK_ = WM_LBUTTONDBLCLK;
constexpr UINT WM_RBUTTONDOWN_ = WM_RBUTTONDOWN;
constexpr UINT WM_RBUTTONUP_ = WM_RBUTTONUP;
constexpr UINT WM_MBUTTONDOWN_ = WM_MBUTTONDOWN;
constexpr UINT WM_MBUTTONDBLCLK_ = WM_MBUTTONDBLCLK;
constexpr UINT WM_MOUSEWHEEL_ = WM_MOUSEWHEEL;
// Kept signed, unlike the message numbers around it, because wheel movement is signed. Turning
// back two notches gives -240, and -240 / 120 is -2. With an unsigned 120 the -240 would first be
// converted to a huge positive number and the quotient would be nonsense.
constexpr int WHEEL_DELTA_ = WHEEL_DELTA;
constexpr UINT WM_ENTERMENULOOP_ = WM_ENTERMENULOOP;
constexpr UINT WM_EXITMENULOOP_ = WM_EXITMENULOOP;
constexpr UINT WM_ENTERSIZEMOVE_ = WM_ENTERSIZEMOVE;
constexpr UINT WM_EXITSIZEMOVE_ = WM_EXITSIZEMOVE;
constexpr UINT WM_USER_ = WM_USER;
constexpr UINT WM_APP_ = WM_APP;
// A WORD, because WM_ACTIVATE carries the activation state in the low word of wParam and the
// minimised state in the high word. Comparing the whole wParam with it would miss a deactivation
// of a minimised window.
constexpr WORD WA_INACTIVE_ = WA_INACTIVE;
// WPARAM, since WM_SIZE delivers these as its whole wParam. They are alternatives numbered 0, 1
// and 2, to be compared with == and not tested as bits.
constexpr WPARAM SIZE_RESTORED_ = SIZE_RESTORED;
constexpr WPARAM SIZE_MINIMIZED_ = SIZE_MINIMIZED;
constexpr WPARAM SIZE_MAXIMIZED_ = SIZE_MAXIMIZED;
// Button bits as they arrive in the wParam of mouse messages. They combine, so left and right held
// together give 1 | 2 = 3, and an equality test against one of them would then fail.
constexpr WPARAM MK_LBUTTON_ = MK_LBUTTON;
constexpr WPARAM MK_RBUTTON_ = MK_RBUTTON;
// WORD, because the answer to WM_MENUCHAR puts one of these in the high word and an item position
// in the low word. Executing the item at position 4 is therefore (2 << 16) | 4 = 0x00020004.
constexpr WORD MNC_IGNORE_ = MNC_IGNORE;
constexpr WORD MNC_CLOSE_ = MNC_CLOSE;
constexpr WORD MNC_EXECUTE_ = MNC_EXECUTE;
constexpr WORD MNC_SELECT_ = MNC_SELECT;
constexpr WPARAM MSGF_MENU_ = MSGF_MENU;
// Typed as WPARAM to match the wParam of WM_SYSCOMMAND. The system uses the low four bits of that
// value itself, so mask with 0xFFF0 before comparing: a caption drag can arrive as 0xF012, and
// 0xF012 & 0xFFF0 is 0xF010, which is SC_MOVE.
constexpr WPARAM SC_SIZE_ = SC_SIZE;
constexpr WPARAM SC_MOVE_ = SC_MOVE;
constexpr WPARAM SC_MINIMIZE_ = SC_MINIMIZE;
constexpr WPARAM SC_MAXIMIZE_ = SC_MAXIMIZE;
constexpr WPARAM SC_CLOSE_ = SC_CLOSE;
constexpr WPARAM SC_MOUSEMENU_ = SC_MOUSEMENU;
constexpr WPARAM SC_RESTORE_ = SC_RESTORE;
constexpr WPARAM SC_TASKLIST_ = SC_TASKLIST;
constexpr WPARAM SC_SCREENSAVE_ = SC_SCREENSAVE;
constexpr WPARAM SC_MONITORPOWER_ = SC_MONITORPOWER;
constexpr WPARAM SC_CONTEXTHELP_ = SC_CONTEXTHELP;
// int is the parameter type of GetKeyState and GetAsyncKeyState. A key message delivers the same
// code in an unsigned wParam, so a comparison there mixes signedness, harmlessly for these small
// positive values.
constexpr int VK_LBUTTON_ = VK_LBUTTON;
constexpr int VK_RBUTTON_ = VK_RBUTTON;
constexpr int VK_BACK_ = VK_BACK;
constexpr int VK_TAB_ = VK_TAB;
constexpr int VK_RETURN_ = VK_RETURN;
constexpr int VK_SHIFT_ = VK_SHIFT;
constexpr int VK_CONTROL_ = VK_CONTROL;
constexpr int VK_MENU_ = VK_MENU;
constexpr int VK_CAPITAL_ = VK_CAPITAL;
constexpr int VK_ESCAPE_ = VK_ESCAPE;
constexpr int VK_SPACE_ = VK_SPACE;
constexpr int VK_PRIOR_ = VK_PRIOR;
constexpr int VK_END_ = VK_END;
constexpr int VK_HOME_ = VK_HOME;
constexpr int VK_LEFT_ = VK_LEFT;
constexpr int VK_UP_ = VK_UP;
constexpr int VK_RIGHT_ = VK_RIGHT;
constexpr int VK_DOWN_ = VK_DOWN;
constexpr int VK_INSERT_ = VK_INSERT;
constexpr int VK_DELETE_ = VK_DELETE;
constexpr int VK_APPS_ = VK_APPS;
constexpr int VK_NUMPAD5_ = VK_NUMPAD5;
constexpr int VK_ADD_ = VK_ADD;
constexpr int VK_SUBTRACT_ = VK_SUBTRACT;
// The captures follow use and not the full SDK list, so there are gaps: VK_F3 is not here. A name
// left out stays a live macro, and writing win::VK_F3 would expand to win:: followed by a number
// and fail to compile. Adding a key takes one line in each of the three passes.
constexpr int VK_F1_ = VK_F1;
constexpr int VK_F2_ = VK_F2;
constexpr int VK_F4_ = VK_F4;
constexpr int VK_F5_ = VK_F5;
constexpr int VK_F8_ = VK_F8;
constexpr int VK_F9_ = VK_F9;
constexpr int VK_F10_ = VK_F10;
constexpr int VK_F12_ = VK_F12;
// The numbered OEM codes name key positions whose characters depend on the keyboard layout. On a
// US keyboard VK_OEM_1 is the semicolon key and VK_OEM_4 the opening bracket, but other layouts
// put other characters there. VK_OEM_PLUS and VK_OEM_MINUS stay tied to their characters.
constexpr int VK_OEM_1_ = VK_OEM_1;
constexpr int VK_OEM_PLUS_ = VK_OEM_PLUS;
constexpr int VK_OEM_MINUS_ = VK_OEM_MINUS;
constexpr int VK_OEM_2_ = VK_OEM_2;
constexpr int VK_OEM_3_ = VK_OEM_3;
constexpr int VK_OEM_4_ = VK_OEM_4;
constexpr int VK_OEM_5_ = VK_OEM_5;
constexpr int VK_OEM_6_ = VK_OEM_6;
constexpr int VK_OEM_7_ = VK_OEM_7;
// DWORD matters for the top bit: WS_POPUP is 0x80000000, which is negative once seen as a LONG.
// GetWindowLongA returns a LONG, so convert its result to DWORD before combining or comparing it
// with these. WS_OVERLAPPED is 0, hence masking with it finds nothing in any style.
constexpr DWORD WS_OVERLAPPED_ = WS_OVERLAPPED;
constexpr DWORD WS_POPUP_ = WS_POPUP;
constexpr DWORD WS_CHILD_ = WS_CHILD;
constexpr DWORD WS_VISIBLE_ = WS_VISIBLE;
constexpr DWORD WS_CLIPSIBLINGS_ = WS_CLIPSIBLINGS;
constexpr DWORD WS_CLIPCHILDREN_ = WS_CLIPCHILDREN;
constexpr DWORD WS_CAPTION_ = WS_CAPTION;
constexpr DWORD WS_BORDER_ = WS_BORDER;
constexpr DWORD WS_DLGFRAME_ = WS_DLGFRAME;
constexpr DWORD WS_SYSMENU_ = WS_SYSMENU;
constexpr DWORD WS_THICKFRAME_ = WS_THICKFRAME;
constexpr DWORD WS_MINIMIZEBOX_ = WS_MINIMIZEBOX;
constexpr DWORD WS_MAXIMIZEBOX_ = WS_MAXIMIZEBOX;
// A composite whose SDK definition is built from other WS_ macros. It comes to 0x00CF0000:
// caption, system menu, sizing frame and both boxes. This capture depends on those macros still
// being defined at this point.
constexpr DWORD WS_OVERLAPPEDWINDOW_ = WS_OVERLAPPEDWINDOW;
// Extended styles have their own bit space, passed as the first argument of CreateWindowExA. The
// compiler cannot tell them from the WS_ styles, as both are DWORD: WS_EX_CONTEXTHELP is
// 0x00000400 and means nothing like that among ordinary styles.
constexpr DWORD WS_EX_DLGMODALFRAME_ = WS_EX_DLGMODALFRAME;
constexpr DWORD WS_EX_TOPMOST_ = WS_EX_TOPMOST;
constexpr DWORD WS_EX_MDICHILD_ = WS_EX_MDICHILD;
constexpr DWORD WS_EX_TOOLWINDOW_ = WS_EX_TOOLWINDOW;
constexpr DWORD WS_EX_CLIENTEDGE_ = WS_EX_CLIENTEDGE;
constexpr DWORD WS_EX_CONTEXTHELP_ = WS_EX_CONTEXTHELP;
// UINT like WNDCLASSA::style. A window whose class lacks this bit receives a second WM_LBUTTONDOWN
// in place of WM_LBUTTONDBLCLK.
constexpr UINT CS_DBLCLKS_ = CS_DBLCLKS;
// A handle, so a pointer type, declared inline const like the cursor names further down. inline
// gives the variable one shared definition for every source file that includes the header.
inline const HWND HWND_TOP_ = HWND_TOP;
// LRESULT, because a window procedure returns these as its answer to WM_NCHITTEST. The non-client
// mouse messages hand the same codes back in wParam, which is unsigned, so comparisons there may
// need a cast.
constexpr LRESULT HTCLIENT_ = HTCLIENT;
constexpr LRESULT HTCAPTION_ = HTCAPTION;
constexpr LRESULT HTSYSMENU_ = HTSYSMENU;
constexpr LRESULT HTMENU_ = HTMENU;
constexpr LRESULT HTCLOSE_ = HTCLOSE;
// These offsets are negative, -4, -16 and -21, so they have to stay signed. The GWLP_ ones stand
// for pointer-sized values and belong with the LongPtr functions; reading one through
// GetWindowLongA would lose the upper half in a 64-bit build. GWL_STYLE is a 32-bit value and
// works with either.
constexpr int GWLP_WNDPROC_ = GWLP_WNDPROC;
constexpr int GWL_STYLE_ = GWL_STYLE;
constexpr int GWLP_USERDATA_ = GWLP_USERDATA;
constexpr int SW_HIDE_ = SW_HIDE;
constexpr int SW_MAXIMIZE_ = SW_MAXIMIZE;
constexpr int SW_SHOW_ = SW_SHOW;
constexpr int SW_MINIMIZE_ = SW_MINIMIZE;
constexpr int SW_SHOWNA_ = SW_SHOWNA;
constexpr int SW_SHOWDEFAULT_ = SW_SHOWDEFAULT;
// These flags are negative in sense: each one tells SetWindowPos to leave something as it is.
// Moving a window and nothing else takes SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, which is 0x01
// | 0x04 | 0x10 = 0x15.
constexpr UINT SWP_NOSIZE_ = SWP_NOSIZE;
constexpr UINT SWP_NOMOVE_ = SWP_NOMOVE;
constexpr UINT SWP_NOZORDER_ = SWP_NOZORDER;
constexpr UINT SWP_NOACTIVATE_ = SWP_NOACTIVATE;
constexpr UINT GW_HWNDFIRST_ = GW_HWNDFIRST;
constexpr UINT GW_HWNDNEXT_ = GW_HWNDNEXT;
constexpr UINT GW_OWNER_ = GW_OWNER;
constexpr UINT GW_CHILD_ = GW_CHILD;
constexpr UINT PM_NOREMOVE_ = PM_NOREMOVE;
constexpr UINT PM_REMOVE_ = PM_REMOVE;
constexpr int WH_KEYBOARD_ = WH_KEYBOARD;
constexpr int WH_GETMESSAGE_ = WH_GETMESSAGE;
// MAKEINTRESOURCE casts an integer to a pointer, and such a cast is no constant expression, so
// constexpr is not possible and inline const takes its place. The pointer carries a resource
// number, 32512 for the arrow, and must not be read as text. The macro yields a narrow pointer
// only when UNICODE is undefined; with it defined, this initialiser would not compile.
inline const LPCSTR IDC_ARROW_ = IDC_ARROW;
inline const LPCSTR IDC_IBEAM_ = IDC_IBEAM;
inline const LPCSTR IDC_WAIT_ = IDC_WAIT;
inline const LPCSTR IDC_CROSS_ = IDC_CROSS;
inline const LPCSTR IDC_UPARROW_ = IDC_UPARROW;
inline const LPCSTR IDC_SIZENWSE_ = IDC_SIZENWSE;
inline const LPCSTR IDC_SIZENESW_ = IDC_SIZENESW;
inline const LPCSTR IDC_SIZEWE_ = IDC_SIZEWE;
inline const LPCSTR IDC_SIZENS_ = IDC_SIZENS;
inline const LPCSTR IDC_SIZEALL_ = IDC_SIZEALL;
inline const LPCSTR IDC_NO_ = IDC_NO;
inline const LPCSTR IDC_HAND_ = IDC_HAND;
inline const LPCSTR IDC_APPSTARTING_ = IDC_APPSTARTING;
inline const LPCSTR IDC_HELP_ = IDC_HELP;
constexpr int SM_CXSCREEN_ = SM_CXSCREEN;
constexpr int SM_CYSCREEN_ = SM_CYSCREEN;
constexpr int SM_CYCAPTION_ = SM_CYCAPTION;
constexpr int SM_CYMENU_ = SM_CYMENU;
constexpr int SM_CXFRAME_ = SM_CXFRAME;
constexpr int SM_CYFRAME_ = SM_CYFRAME;
constexpr int HELPINFO_WINDOW_ = HELPINFO_WINDOW;
constexpr int HELPINFO_MENUITEM_ = HELPINFO_MENUITEM;
constexpr UINT USER_TIMER_MINIMUM_ = USER_TIMER_MINIMUM;
// MF_BYCOMMAND, MF_ENABLED, MF_UNCHECKED and MF_STRING are all 0. They document a choice but
// cannot be tested for: an item is enabled when the grayed and disabled bits are absent, not when
// an MF_ENABLED bit is present.
constexpr UINT MF_BYCOMMAND_ = MF_BYCOMMAND;
constexpr UINT MF_BYPOSITION_ = MF_BYPOSITION;
constexpr UINT MF_SEPARATOR_ = MF_SEPARATOR;
constexpr UINT MF_ENABLED_ = MF_ENABLED;
constexpr UINT MF_GRAYED_ = MF_GRAYED;
constexpr UINT MF_DISABLED_ = MF_DISABLED;
constexpr UINT MF_UNCHECKED_ = MF_UNCHECKED;
constexpr UINT MF_CHECKED_ = MF_CHECKED;
constexpr UINT MF_STRING_ = MF_STRING;
constexpr UINT MF_BITMAP_ = MF_BITMAP;
constexpr UINT MF_OWNERDRAW_ = MF_OWNERDRAW;
constexpr UINT MF_POPUP_ = MF_POPUP;
constexpr UINT MF_MENUBARBREAK_ = MF_MENUBARBREAK;
constexpr UINT MF_MENUBREAK_ = MF_MENUBREAK;
constexpr UINT MF_HILITE_ = MF_HILITE;
// The SDK defines several MFT_ and MFS_ names through MF_ ones, such as MFT_BITMAP through
// MF_BITMAP, which again needs the captures to finish before the #undefs. MFT_ values go in the
// type member of MENUITEMINFOA and MFS_ values in its state member.
constexpr UINT MFT_BITMAP_ = MFT_BITMAP;
constexpr UINT MFT_MENUBARBREAK_ = MFT_MENUBARBREAK;
constexpr UINT MFT_MENUBREAK_ = MFT_MENUBREAK;
constexpr UINT MFT_OWNERDRAW_ = MFT_OWNERDRAW;
constexpr UINT MFT_RADIOCHECK_ = MFT_RADIOCHECK;
constexpr UINT MFT_SEPARATOR_ = MFT_SEPARATOR;
constexpr UINT MFS_GRAYED_ = MFS_GRAYED;
constexpr UINT MFS_CHECKED_ = MFS_CHECKED;
constexpr UINT MFS_ENABLED_ = MFS_ENABLED;
constexpr UINT MFS_DEFAULT_ = MFS_DEFAULT;
// Mask bits that say which members of a MENUITEMINFOA take part in a call. A member whose bit is
// missing is ignored when setting and left unfilled when getting, so forgetting one produces no
// error by itself.
constexpr UINT MIIM_STATE_ = MIIM_STATE;
constexpr UINT MIIM_ID_ = MIIM_ID;
constexpr UINT MIIM_SUBMENU_ = MIIM_SUBMENU;
constexpr UINT MIIM_CHECKMARKS_ = MIIM_CHECKMARKS;
constexpr UINT MIIM_TYPE_ = MIIM_TYPE;
constexpr UINT MIIM_DATA_ = MIIM_DATA;
constexpr UINT MIIM_STRING_ = MIIM_STRING;
constexpr UINT MIIM_BITMAP_ = MIIM_BITMAP;
constexpr UINT MIIM_FTYPE_ = MIIM_FTYPE;
constexpr UINT TPM_LEFTBUTTON_ = TPM_LEFTBUTTON;
constexpr UINT TPM_RIGHTBUTTON_ = TPM_RIGHTBUTTON;
constexpr UINT TPM_LEFTALIGN_ = TPM_LEFTALIGN;
constexpr UINT TPM_CENTERALIGN_ = TPM_CENTERALIGN;
constexpr UINT TPM_RIGHTALIGN_ = TPM_RIGHTALIGN;
constexpr UINT TPM_BOTTOMALIGN_ = TPM_BOTTOMALIGN;
constexpr UINT TPM_NONOTIFY_ = TPM_NONOTIFY;
constexpr UINT TPM_RETURNCMD_ = TPM_RETURNCMD;
constexpr UINT ODT_MENU_ = ODT_MENU;
constexpr UINT ODA_DRAWENTIRE_ = ODA_DRAWENTIRE;
constexpr UINT ODA_SELECT_ = ODA_SELECT;
constexpr UINT ODS_SELECTED_ = ODS_SELECTED;
constexpr UINT ODS_GRAYED_ = ODS_GRAYED;
constexpr UINT ODS_DISABLED_ = ODS_DISABLED;
constexpr UINT ODS_CHECKED_ = ODS_CHECKED;
constexpr UINT ODS_DEFAULT_ = ODS_DEFAULT;
// BYTE is the type of ACCEL::fVirt. FVIRTKEY is the capture that depends on TRUE still being a
// macro. Ctrl+Shift with a virtual key is 1 | 8 | 4 = 13.
constexpr BYTE FVIRTKEY_ = FVIRTKEY;
constexpr BYTE FNOINVERT_ = FNOINVERT;
constexpr BYTE FSHIFT_ = FSHIFT;
constexpr BYTE FCONTROL_ = FCONTROL;
constexpr BYTE FALT_ = FALT;
// The third byte of a raster operation is the truth table of its result, taking pattern as 0xF0,
// source as 0xCC and destination as 0xAA. SRCAND has 0xCC & 0xAA = 0x88 there, SRCPAINT 0xCC |
// 0xAA = 0xEE, and SRCINVERT 0xCC ^ 0xAA = 0x66. All the bits are needed, hence a DWORD.
constexpr DWORD SRCCOPY_ = SRCCOPY;
constexpr DWORD SRCPAINT_ = SRCPAINT;
constexpr DWORD SRCAND_ = SRCAND;
constexpr DWORD SRCINVERT_ = SRCINVERT;
constexpr DWORD SRCERASE_ = SRCERASE;
constexpr DWORD NOTSRCCOPY_ = NOTSRCCOPY;
constexpr DWORD NOTSRCERASE_ = NOTSRCERASE;
constexpr DWORD MERGECOPY_ = MERGECOPY;
constexpr DWORD MERGEPAINT_ = MERGEPAINT;
constexpr DWORD PATCOPY_ = PATCOPY;
constexpr DWORD PATPAINT_ = PATPAINT;
constexpr DWORD PATINVERT_ = PATINVERT;
constexpr DWORD DSTINVERT_ = DSTINVERT;
constexpr DWORD BLACKNESS_ = BLACKNESS;
constexpr DWORD WHITENESS_ = WHITENESS;
constexpr int TRANSPARENT_ = TRANSPARENT;
constexpr int OPAQUE_ = OPAQUE;
constexpr int BITSPIXEL_ = BITSPIXEL;
constexpr int PLANES_ = PLANES;
constexpr int LOGPIXELSY_ = LOGPIXELSY;
// Indexes for GetStockObject, not handles. WHITE_BRUSH is 0, so zero is a valid index and cannot
// serve as a marker for no brush; NULL_BRUSH is the one that paints nothing.
constexpr int WHITE_BRUSH_ = WHITE_BRUSH;
constexpr int NULL_BRUSH_ = NULL_BRUSH;
constexpr int WHITE_PEN_ = WHITE_PEN;
constexpr int BLACK_PEN_ = BLACK_PEN;
constexpr int NULL_PEN_ = NULL_PEN;
constexpr UINT OBJ_BRUSH_ = OBJ_BRUSH;
constexpr UINT OBJ_FONT_ = OBJ_FONT;
constexpr UINT OBJ_BITMAP_ = OBJ_BITMAP;
constexpr int PS_SOLID_ = PS_SOLID;
constexpr int PS_NULL_ = PS_NULL;
// LONG agrees with LOGFONTA::lfWeight and TEXTMETRICA::tmWeight. The weights are points on a
// scale, 400 and 700, so bold is better tested with a threshold than with equality.
constexpr LONG FW_NORMAL_ = FW_NORMAL;
constexpr LONG FW_BOLD_ = FW_BOLD;
// BYTE agrees with the charset members of LOGFONTA and TEXTMETRICA. ANSI_CHARSET is 0, so a
// zero-filled LOGFONTA already asks for it, and not for DEFAULT_CHARSET, which is 1.
constexpr BYTE ANSI_CHARSET_ = ANSI_CHARSET;
constexpr BYTE DEFAULT_CHARSET_ = DEFAULT_CHARSET;
constexpr BYTE SYMBOL_CHARSET_ = SYMBOL_CHARSET;
constexpr BYTE MAC_CHARSET_ = MAC_CHARSET;
constexpr BYTE SHIFTJIS_CHARSET_ = SHIFTJIS_CHARSET;
constexpr BYTE HANGEUL_CHARSET_ = HANGEUL_CHARSET;
constexpr BYTE JOHAB_CHARSET_ = JOHAB_CHARSET;
constexpr BYTE GB2312_CHARSET_ = GB2312_CHARSET;
constexpr BYTE CHINESEBIG5_CHARSET_ = CHINESEBIG5_CHARSET;
constexpr BYTE GREEK_CHARSET_ = GREEK_CHARSET;
constexpr BYTE TURKISH_CHARSET_ = TURKISH_CHARSET;
constexpr BYTE VIETNAMESE_CHARSET_ = VIETNAMESE_CHARSET;
constexpr BYTE HEBREW_CHARSET_ = HEBREW_CHARSET;
constexpr BYTE ARABIC_CHARSET_ = ARABIC_CHARSET;
constexpr BYTE BALTIC_CHARSET_ = BALTIC_CHARSET;
constexpr BYTE RUSSIAN_CHARSET_ = RUSSIAN_CHARSET;
constexpr BYTE THAI_CHARSET_ = THAI_CHARSET;
constexpr BYTE EASTEUROPE_CHARSET_ = EASTEUROPE_CHARSET;
constexpr BYTE OEM_CHARSET_ = OEM_CHARSET;
// The pitch sits in the low bits of the pitch-and-family byte and the family in the high four. The
// families are numbers and not flags: FF_ROMAN is 0x10, FF_SWISS 0x20 and FF_MODERN 0x30, so a
// plain & test for FF_SWISS is also true for a modern face. Mask with 0xF0 and compare.
constexpr BYTE FIXED_PITCH_ = FIXED_PITCH;
constexpr BYTE VARIABLE_PITCH_ = VARIABLE_PITCH;
constexpr BYTE FF_ROMAN_ = FF_ROMAN;
constexpr BYTE FF_SWISS_ = FF_SWISS;
constexpr BYTE FF_MODERN_ = FF_MODERN;
// TMPF_FIXED_PITCH reads backwards: in the metrics of a font, this bit set means the pitch is
// variable. It has the same value as FIXED_PITCH, 1, which has the opposite sense in a LOGFONTA,
// so the two must not be swapped.
constexpr BYTE TMPF_FIXED_PITCH_ = TMPF_FIXED_PITCH;
constexpr BYTE TMPF_VECTOR_ = TMPF_VECTOR;
constexpr BYTE TMPF_TRUETYPE_ = TMPF_TRUETYPE;
// Counts the terminating zero, so a face name has at most 31 characters. The struct types were
// already laid out when the SDK headers were read, so removing the macro later does not affect
// them.
constexpr int LF_FACESIZE_ = LF_FACESIZE;
// The failure result of region calls such as GetClipBox, with the value 0. The unqualified macro
// would also rewrite any other identifier called ERROR in code that includes this header.
constexpr int ERROR_ = ERROR;
constexpr int SIMPLEREGION_ = SIMPLEREGION;
// Indexes for GetSysColor, not colours. A COLOR_ value and a COLORREF are both plain integers, so
// passing an index where a colour is wanted compiles and gives a nearly black shade.
constexpr int COLOR_BACKGROUND_ = COLOR_BACKGROUND;
constexpr int COLOR_ACTIVECAPTION_ = COLOR_ACTIVECAPTION;
constexpr int COLOR_MENU_ = COLOR_MENU;
constexpr int COLOR_WINDOW_ = COLOR_WINDOW;
constexpr int COLOR_MENUTEXT_ = COLOR_MENUTEXT;
constexpr int COLOR_WINDOWTEXT_ = COLOR_WINDOWTEXT;
constexpr int COLOR_HIGHLIGHT_ = COLOR_HIGHLIGHT;
constexpr int COLOR_HIGHLIGHTTEXT_ = COLOR_HIGHLIGHTTEXT;
constexpr int COLOR_BTNSHADOW_ = COLOR_BTNSHADOW;
constexpr int COLOR_GRAYTEXT_ = COLOR_GRAYTEXT;
constexpr int COLOR_BTNHIGHLIGHT_ = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW_ = COLOR_3DDKSHADOW;
constexpr int COLOR_INFOBK_ = COLOR_INFOBK;
constexpr UINT DT_LEFT_ = DT_LEFT;
constexpr UINT DT_CENTER_ = DT_CENTER;
constexpr UINT DT_RIGHT_ = DT_RIGHT;
constexpr UINT DT_VCENTER_ = DT_VCENTER;
constexpr UINT DT_SINGLELINE_ = DT_SINGLELINE;
constexpr UINT DT_EXPANDTABS_ = DT_EXPANDTABS;
constexpr UINT DT_NOCLIP_ = DT_NOCLIP;
constexpr UINT DT_CALCRECT_ = DT_CALCRECT;
constexpr UINT DT_NOPREFIX_ = DT_NOPREFIX;
constexpr UINT DT_HIDEPREFIX_ = DT_HIDEPREFIX;
// The DST_ names are numbers from 1 to 4, not bits: DST_ICON is 3, the same as DST_TEXT |
// DST_PREFIXTEXT. One type is combined by | with DSS_ state bits, which start above them.
constexpr UINT DST_TEXT_ = DST_TEXT;
constexpr UINT DST_PREFIXTEXT_ = DST_PREFIXTEXT;
constexpr UINT DST_ICON_ = DST_ICON;
constexpr UINT DST_BITMAP_ = DST_BITMAP;
constexpr UINT DSS_NORMAL_ = DSS_NORMAL;
constexpr UINT DSS_DISABLED_ = DSS_DISABLED;
constexpr UINT DSS_MONO_ = DSS_MONO;
// int values to compare with the result of ShellExecuteA, which comes back disguised as an
// HINSTANCE and has to be cast to an integer, through INT_PTR, first. A result above 32 means
// success.
constexpr int SE_ERR_FNF_ = SE_ERR_FNF;
constexpr int SE_ERR_NOASSOC_ = SE_ERR_NOASSOC;
}  // namespace win::sdk

#undef TRUE
#undef FALSE
#undef CLR_INVALID
#undef GR_GDIOBJECTS
#undef GR_USEROBJECTS
#undef ERROR_SUCCESS
#undef ERROR_INVALID_PARAMETER
#undef ERROR_INVALID_WINDOW_HANDLE
#undef ERROR_CLASS_ALREADY_EXISTS
#undef ERROR_CLASS_DOES_NOT_EXIST
#undef WM_CREATE
#undef WM_DESTROY
#undef WM_MOVE
#undef WM_SIZE
#undef WM_ACTIVATE
#undef WM_SETFOCUS
#undef WM_KILLFOCUS
#undef WM_PAINT
#undef WM_CLOSE
#undef WM_QUERYENDSESSION
#undef WM_QUIT
#undef WM_ERASEBKGND
#undef WM_SYSCOLORCHANGE
#undef WM_SHOWWINDOW
#undef WM_ACTIVATEAPP
#undef WM_SETCURSOR
#undef WM_MOUSEACTIVATE
#undef WM_DRAWITEM
#undef WM_MEASUREITEM
#undef WM_WINDOWPOSCHANGED
#undef WM_HELP
#undef WM_NCCREATE
#undef WM_NCDESTROY
#undef WM_NCCALCSIZE
#undef WM_NCHITTEST
#undef WM_NCPAINT
#undef WM_NCACTIVATE
#undef WM_NCLBUTTONDOWN
#undef WM_NCLBUTTONDBLCLK
#undef WM_KEYFIRST
#undef WM_KEYDOWN
#undef WM_KEYUP
#undef WM_CHAR
#undef WM_SYSKEYDOWN
#undef WM_SYSKEYUP
#undef WM_SYSCHAR
#undef WM_KEYLAST
#undef WM_COMMAND
#undef WM_SYSCOMMAND
#undef WM_TIMER
#undef SPI_GETMENUSHOWDELAY
#undef SPI_SETMENUSHOWDELAY
#undef SPIF_UPDATEINIFILE
#undef SPIF_SENDCHANGE
#undef WM_INITMENU
#undef WM_INITMENUPOPUP
#undef WM_MENUSELECT
#undef WM_MENUCHAR
#undef WM_ENTERIDLE
#undef WM_UNINITMENUPOPUP
#undef WM_MOUSEFIRST
#undef WM_MOUSEMOVE
#undef WM_LBUTTONDOWN
#undef WM_LBUTTONUP
#undef WM_LBUTTONDBLCLK
#undef WM_RBUTTONDOWN
#undef WM_RBUTTONUP
#undef WM_MBUTTONDOWN
#undef WM_MBUTTONDBLCLK
#undef WM_MOUSEWHEEL
#undef WHEEL_DELTA
#undef WM_ENTERMENULOOP
#undef WM_EXITMENULOOP
#undef WM_ENTERSIZEMOVE
#undef WM_EXITSIZEMOVE
#undef WM_USER
#undef WM_APP
#undef WA_INACTIVE
#undef SIZE_RESTORED
#undef SIZE_MINIMIZED
#undef SIZE_MAXIMIZED
#undef MK_LBUTTON
#undef MK_RBUTTON
#undef MNC_IGNORE
#undef MNC_CLOSE
#undef MNC_EXECUTE
#undef MNC_SELECT
#undef MSGF_MENU
#undef SC_SIZE
#undef SC_MOVE
#undef SC_MINIMIZE
#undef SC_MAXIMIZE
#undef SC_CLOSE
#undef SC_MOUSEMENU
#undef SC_RESTORE
#undef SC_TASKLIST
#undef SC_SCREENSAVE
#undef SC_MONITORPOWER
#undef SC_CONTEXTHELP
#undef VK_LBUTTON
#undef VK_RBUTTON
#undef VK_BACK
#undef VK_TAB
#undef VK_RETURN
#undef VK_SHIFT
#undef VK_CONTROL
#undef VK_MENU
#undef VK_CAPITAL
#undef VK_ESCAPE
#undef VK_SPACE
#undef VK_PRIOR
#undef VK_END
#undef VK_HOME
#undef VK_LEFT
#undef VK_UP
#undef VK_RIGHT
#undef VK_DOWN
#undef VK_INSERT
#undef VK_DELETE
#undef VK_APPS
#undef VK_NUMPAD5
#undef VK_ADD
#undef VK_SUBTRACT
#undef VK_F1
#undef VK_F2
#undef VK_F4
#undef VK_F5
#undef VK_F8
#undef VK_F9
#undef VK_F10
#undef VK_F12
#undef VK_OEM_1
#undef VK_OEM_PLUS
#undef VK_OEM_MINUS
#undef VK_OEM_2
#undef VK_OEM_3
#undef VK_OEM_4
#undef VK_OEM_5
#undef VK_OEM_6
#undef VK_OEM_7
#undef WS_OVERLAPPED
#undef WS_POPUP
#undef WS_CHILD
#undef WS_VISIBLE
#undef WS_CLIPSIBLINGS
#undef WS_CLIPCHILDREN
#undef WS_CAPTION
#undef WS_BORDER
#undef WS_DLGFRAME
#undef WS_SYSMENU
#undef WS_THICKFRAME
#undef WS_MINIMIZEBOX
#undef WS_MAXIMIZEBOX
#undef WS_OVERLAPPEDWINDOW
#undef WS_EX_DLGMODALFRAME
#undef WS_EX_TOPMOST
#undef WS_EX_MDICHILD
#undef WS_EX_TOOLWINDOW
#undef WS_EX_CLIENTEDGE
#undef WS_EX_CONTEXTHELP
#undef CS_DBLCLKS
#undef HWND_TOP
#undef HTCLIENT
#undef HTCAPTION
#undef HTSYSMENU
#undef HTMENU
#undef HTCLOSE
#undef GWLP_WNDPROC
#undef GWL_STYLE
#undef GWLP_USERDATA
#undef SW_HIDE
#undef SW_MAXIMIZE
#undef SW_SHOW
#undef SW_MINIMIZE
#undef SW_SHOWNA
#undef SW_SHOWDEFAULT
#undef SWP_NOSIZE
#undef SWP_NOMOVE
#undef SWP_NOZORDER
#undef SWP_NOACTIVATE
#undef GW_HWNDFIRST
#undef GW_HWNDNEXT
#undef GW_OWNER
#undef GW_CHILD
#undef PM_NOREMOVE
#undef PM_REMOVE
#undef WH_KEYBOARD
#undef WH_GETMESSAGE
#undef IDC_ARROW
#undef IDC_IBEAM
#undef IDC_WAIT
#undef IDC_CROSS
#undef IDC_UPARROW
#undef IDC_SIZENWSE
#undef IDC_SIZENESW
#undef IDC_SIZEWE
#undef IDC_SIZENS
#undef IDC_SIZEALL
#undef IDC_NO
#undef IDC_HAND
#undef IDC_APPSTARTING
#undef IDC_HELP
#undef SM_CXSCREEN
#undef SM_CYSCREEN
#undef SM_CYCAPTION
#undef SM_CYMENU
#undef SM_CXFRAME
#undef SM_CYFRAME
#undef HELPINFO_WINDOW
#undef HELPINFO_MENUITEM
#undef USER_TIMER_MINIMUM
#undef MF_BYCOMMAND
#undef MF_BYPOSITION
#undef MF_SEPARATOR
#undef MF_ENABLED
#undef MF_GRAYED
#undef MF_DISABLED
#undef MF_UNCHECKED
#undef MF_CHECKED
#undef MF_STRING
#undef MF_BITMAP
#undef MF_OWNERDRAW
#undef MF_POPUP
#undef MF_MENUBARBREAK
#undef MF_MENUBREAK
#undef MF_HILITE
#undef MFT_BITMAP
#undef MFT_MENUBARBREAK
#undef MFT_MENUBREAK
#undef MFT_OWNERDRAW
#undef MFT_RADIOCHECK
#undef MFT_SEPARATOR
#undef MFS_GRAYED
#undef MFS_CHECKED
#undef MFS_ENABLED
#undef MFS_DEFAULT
#undef MIIM_STATE
#undef MIIM_ID
#undef MIIM_SUBMENU
#undef MIIM_CHECKMARKS
#undef MIIM_TYPE
#undef MIIM_DATA
#undef MIIM_STRING
#undef MIIM_BITMAP
#undef MIIM_FTYPE
#undef TPM_LEFTBUTTON
#undef TPM_RIGHTBUTTON
#undef TPM_LEFTALIGN
#undef TPM_CENTERALIGN
#undef TPM_RIGHTALIGN
#undef TPM_BOTTOMALIGN
#undef TPM_NONOTIFY
#undef TPM_RETURNCMD
#undef ODT_MENU
#undef ODA_DRAWENTIRE
#undef ODA_SELECT
#undef ODS_SELECTED
#undef ODS_GRAYED
#undef ODS_DISABLED
#undef ODS_CHECKED
#undef ODS_DEFAULT
#undef FVIRTKEY
#undef FNOINVERT
#undef FSHIFT
#undef FCONTROL
#undef FALT
#undef SRCCOPY
#undef SRCPAINT
#undef SRCAND
#undef SRCINVERT
#undef SRCERASE
#undef NOTSRCCOPY
#undef NOTSRCERASE
#undef MERGECOPY
#undef MERGEPAINT
#undef PATCOPY
#undef PATPAINT
#undef PATINVERT
#undef DSTINVERT
#undef BLACKNESS
#undef WHITENESS
#undef TRANSPARENT
#undef OPAQUE
#undef BITSPIXEL
#undef PLANES
#undef LOGPIXELSY
#undef WHITE_BRUSH
#undef NULL_BRUSH
#undef WHITE_PEN
#undef BLACK_PEN
#undef NULL_PEN
#undef OBJ_BRUSH
#undef OBJ_FONT
#undef OBJ_BITMAP
#undef PS_SOLID
#undef PS_NULL
#undef FW_NORMAL
#undef FW_BOLD
#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
#undef SYMBOL_CHARSET
#undef MAC_CHARSET
#undef SHIFTJIS_CHARSET
#undef HANGEUL_CHARSET
#undef JOHAB_CHARSET
#undef GB2312_CHARSET
#undef CHINESEBIG5_CHARSET
#undef GREEK_CHARSET
#undef TURKISH_CHARSET
#undef VIETNAMESE_CHARSET
#undef HEBREW_CHARSET
#undef ARABIC_CHARSET
#undef BALTIC_CHARSET
#undef RUSSIAN_CHARSET
#undef THAI_CHARSET
#undef EASTEUROPE_CHARSET
#undef OEM_CHARSET
#undef FIXED_PITCH
#undef VARIABLE_PITCH
#undef FF_ROMAN
#undef FF_SWISS
#undef FF_MODERN
#undef TMPF_FIXED_PITCH
#undef TMPF_VECTOR
#undef TMPF_TRUETYPE
#undef LF_FACESIZE
#undef ERROR
#undef SIMPLEREGION
#undef COLOR_BACKGROUND
#undef COLOR_ACTIVECAPTION
#undef COLOR_MENU
#undef COLOR_WINDOW
#undef COLOR_MENUTEXT
#undef COLOR_WINDOWTEXT
#undef COLOR_HIGHLIGHT
#undef COLOR_HIGHLIGHTTEXT
#undef COLOR_BTNSHADOW
#undef COLOR_GRAYTEXT
#undef COLOR_BTNHIGHLIGHT
#undef COLOR_3DDKSHADOW
#undef COLOR_INFOBK
#undef DT_LEFT
#undef DT_CENTER
#undef DT_RIGHT
#undef DT_VCENTER
#undef DT_SINGLELINE
#undef DT_EXPANDTABS
#undef DT_NOCLIP
#undef DT_CALCRECT
#undef DT_NOPREFIX
#undef DT_HIDEPREFIX
#undef DST_TEXT
#undef DST_PREFIXTEXT
#undef DST_ICON
#undef DST_BITMAP
#undef DSS_NORMAL
#undef DSS_DISABLED
#undef DSS_MONO
#undef SE_ERR_FNF
#undef SE_ERR_NOASSOC
#undef MAKEWORD
#undef RegisterClass
#undef DrawText
#undef TextOut
#undef AddForm
#undef HELP_CONTEXT
#undef HELP_QUIT
#undef HELP_CONTENTS
#undef HELP_CONTEXTPOPUP
#undef VER_PLATFORM_WIN32s
#undef VER_PLATFORM_WIN32_WINDOWS
#undef VER_PLATFORM_WIN32_NT
#undef LOWORD
#undef HIWORD
#undef LOBYTE
#undef HIBYTE
#undef MAKELONG
#undef MAKEWPARAM
#undef MAKELPARAM
#undef MAKELRESULT
#undef GET_X_LPARAM
#undef GET_Y_LPARAM
#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef GET_WHEEL_DELTA_WPARAM
#undef GET_KEYSTATE_WPARAM

namespace win {

using ::BYTE;
using ::WORD;
using ::DWORD;
using ::UINT;
using ::INT;
using ::LONG;
using ::SHORT;
using ::BOOL;
using ::LONG_PTR;
using ::ULONG_PTR;
using ::INT_PTR;
using ::UINT_PTR;
using ::DWORD_PTR;
using ::WPARAM;
using ::LPARAM;
using ::LRESULT;
using ::ATOM;
using ::COLORREF;
using ::LPSTR;
using ::LPCSTR;
using ::HANDLE;
using ::HGDIOBJ;
using ::HMODULE;
using ::HCURSOR;
using ::LPPOINT;
using ::POINT;
using ::SIZE;
using ::RECT;
using ::HWND;
using ::HDC;
using ::HMENU;
using ::HBITMAP;
using ::HFONT;
using ::HBRUSH;
using ::HPEN;
using ::HINSTANCE;
using ::HHOOK;
using ::HACCEL;
using ::WNDPROC;
using ::HOOKPROC;
using ::HELPINFO;
using ::MSG;
using ::WNDCLASSA;
using ::PAINTSTRUCT;
using ::MENUITEMINFOA;
using ::MEASUREITEMSTRUCT;
using ::DRAWITEMSTRUCT;
using ::CLIENTCREATESTRUCT;
using ::ACCEL;
using ::LOGFONT;
using ::BITMAP;
using ::LOGFONTA;
using ::TEXTMETRICA;
using ::DRAWTEXTPARAMS;

using ::MulDiv;
using ::GetCurrentProcess;
using ::GetGuiResources;
using ::GetVersion;
using ::GetCurrentThreadId;
using ::GetTickCount;
using ::GetLastError;
using ::SetLastError;
using ::RegisterClassA;
using ::UnregisterClassA;
using ::GetClassInfoA;
using ::GetClassNameA;
using ::CreateWindowExA;
using ::DestroyWindow;
using ::IsWindow;
using ::IsWindowVisible;
using ::IsIconic;
using ::IsZoomed;
using ::GetParent;
using ::SetParent;
using ::GetWindow;
using ::FindWindowA;
using ::ShowWindow;
using ::MoveWindow;
using ::SetWindowPos;
using ::BringWindowToTop;
using ::GetWindowRect;
using ::GetClientRect;
using ::AdjustWindowRectEx;
using ::ClientToScreen;
using ::ScreenToClient;
using ::MapWindowPoints;
using ::WindowFromPoint;
using ::GetWindowTextA;
using ::GetWindowTextLengthA;
using ::SetWindowTextA;
using ::EnableWindow;
using ::IsWindowEnabled;
using ::GetWindowLongPtrA;
using ::SetWindowLongPtrA;
using ::GetWindowLongA;
using ::InvalidateRect;
using ::UpdateWindow;
using ::BeginPaint;
using ::EndPaint;
using ::GetDC;
using ::GetWindowDC;
using ::ReleaseDC;
using ::DrawMenuBar;
using ::CallWindowProcA;
using ::DefWindowProcA;
using ::SendMessageA;
using ::PostMessageA;
using ::PostThreadMessageA;
using ::PostQuitMessage;
using ::GetMessageA;
using ::PeekMessageA;
using ::TranslateMessage;
using ::DispatchMessageA;
using ::WaitMessage;
using ::SetTimer;
using ::KillTimer;
using ::SetWindowsHookExA;
using ::UnhookWindowsHookEx;
using ::CallNextHookEx;
using ::GetActiveWindow;
using ::SetActiveWindow;
using ::GetFocus;
using ::SetFocus;
using ::GetCapture;
using ::SetCapture;
using ::ReleaseCapture;
using ::GetKeyState;
using ::GetAsyncKeyState;
using ::GetCursorPos;
using ::SetCursor;
using ::GetCursor;
using ::LoadCursorA;
using ::GetSystemMetrics;
using ::GetDoubleClickTime;
using ::SetDoubleClickTime;
using ::SystemParametersInfoA;
using ::CopyRect;
using ::PtInRect;
using ::IntersectRect;
using ::EqualRect;
using ::CreateMenu;
using ::CreatePopupMenu;
using ::DestroyMenu;
using ::IsMenu;
using ::InsertMenuItemA;
using ::InsertMenuA;
using ::AppendMenuA;
using ::ModifyMenuA;
using ::RemoveMenu;
using ::DeleteMenu;
using ::CheckMenuItem;
using ::EnableMenuItem;
using ::CheckMenuRadioItem;
using ::GetMenuItemCount;
using ::GetMenuStringA;
using ::GetMenuState;
using ::GetMenuItemID;
using ::GetSubMenu;
using ::GetMenuItemInfoA;
using ::SetMenuItemInfoA;
using ::SetMenuDefaultItem;
using ::GetMenuDefaultItem;
using ::SetMenu;
using ::GetMenu;
using ::GetSystemMenu;
using ::GetMenuItemRect;
using ::TrackPopupMenu;
using ::EndMenu;
using ::CreateAcceleratorTableA;
using ::CopyAcceleratorTableA;
using ::DestroyAcceleratorTable;
using ::TranslateAcceleratorA;
using ::CreateCompatibleDC;
using ::DeleteDC;
using ::SelectObject;
using ::GetCurrentObject;
using ::DeleteObject;
using ::GetStockObject;
using ::GetDeviceCaps;
using ::SaveDC;
using ::RestoreDC;
using ::SetViewportOrgEx;
using ::IntersectClipRect;
using ::GetClipBox;
using ::SelectClipRgn;
using ::SetBkColor;
using ::GetBkColor;
using ::SetTextColor;
using ::GetTextColor;
using ::SetBkMode;
using ::GetBkMode;
using ::CreateCompatibleBitmap;
using ::CreateBitmap;
using ::GetBitmapBits;
using ::GetObjectA;
using ::BitBlt;
using ::PatBlt;
using ::SetPixel;
using ::GetPixel;
using ::CreateSolidBrush;
using ::CreatePen;
using ::MoveToEx;
using ::LineTo;
using ::CreateFontIndirectA;
using ::GetTextMetricsA;
using ::GetTextExtentPoint32A;
using ::EnumFontFamiliesExA;
using ::TextOutA;
using ::GetSysColor;
using ::GetSysColorBrush;
using ::FillRect;
using ::DrawTextExA;
using ::DrawTextA;
using ::DrawStateA;
using ::LoadStringA;
using ::GetModuleHandleA;
using ::ShellExecuteA;

// From here the plain names exist again, now as ordinary scoped constants. Inside namespace win
// the prefix sdk:: finds win::sdk, so the saved copy is read and not the removed macro. Because
// these are no macros, #if and #ifdef cannot see them, and code outside win has to qualify the
// name or bring it in with a using.
constexpr BOOL TRUE = sdk::TRUE_;
// Windows functions returning BOOL promise nonzero for success, not the value 1, so compare their
// results with FALSE or test them directly and do not compare with TRUE.
constexpr BOOL FALSE = sdk::FALSE_;
constexpr COLORREF CLR_INVALID = sdk::CLR_INVALID_;
// Selects what GetGuiResources counts for a process: GDI handles or USER handles. The two are
// counted separately, so looking for a leak of brushes takes the first and one of menus or windows
// the second.
constexpr DWORD GR_GDIOBJECTS = sdk::GR_GDIOBJECTS_;
constexpr DWORD GR_USEROBJECTS = sdk::GR_USEROBJECTS_;
// Useful with SetLastError before a call whose zero result is ambiguous. SetWindowLongPtrA returns
// the previous value, which may truly be 0, so clearing the error first is what lets GetLastError
// tell success from failure afterwards.
constexpr DWORD ERROR_SUCCESS = sdk::ERROR_SUCCESS_;
constexpr DWORD ERROR_INVALID_PARAMETER = sdk::ERROR_INVALID_PARAMETER_;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = sdk::ERROR_INVALID_WINDOW_HANDLE_;
// Set by a failed RegisterClassA when the class name is taken in the same module. The error code
// has to be read before another API call has a chance to overwrite it.
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = sdk::ERROR_CLASS_ALREADY_EXISTS_;
constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = sdk::ERROR_CLASS_DOES_NOT_EXIST_;
// WM_CREATE is not the first message of a window, nor WM_DESTROY the last. WM_NCCREATE comes
// before the one and WM_NCDESTROY after the other, so state tied to the handle must last until
// WM_NCDESTROY.
constexpr UINT WM_CREATE = sdk::WM_CREATE_;
constexpr UINT WM_DESTROY = sdk::WM_DESTROY_;
constexpr UINT WM_MOVE = sdk::WM_MOVE_;
constexpr UINT WM_SIZE = sdk::WM_SIZE_;
constexpr UINT WM_ACTIVATE = sdk::WM_ACTIVATE_;
constexpr UINT WM_SETFOCUS = sdk::WM_SETFOCUS_;
constexpr UINT WM_KILLFOCUS = sdk::WM_KILLFOCUS_;
// A paint request stays pending until the update region is validated, which BeginPaint does. A
// handler that returns without BeginPaint and without passing the message to DefWindowProcA is
// called again and again.
constexpr UINT WM_PAINT = sdk::WM_PAINT_;
constexpr UINT WM_CLOSE = sdk::WM_CLOSE_;
constexpr UINT WM_QUERYENDSESSION = sdk::WM_QUERYENDSESSION_;
// Ends a message loop by making GetMessageA return 0. It belongs to the thread's queue and is not
// dispatched to a window procedure, so it is looked for in the loop and not in a handler.
constexpr UINT WM_QUIT = sdk::WM_QUIT_;
constexpr UINT WM_ERASEBKGND = sdk::WM_ERASEBKGND_;
constexpr UINT WM_SYSCOLORCHANGE = sdk::WM_SYSCOLORCHANGE_;
constexpr UINT WM_SHOWWINDOW = sdk::WM_SHOWWINDOW_;
constexpr UINT WM_ACTIVATEAPP = sdk::WM_ACTIVATEAPP_;
constexpr UINT WM_SETCURSOR = sdk::WM_SETCURSOR_;
constexpr UINT WM_MOUSEACTIVATE = sdk::WM_MOUSEACTIVATE_;
constexpr UINT WM_DRAWITEM = sdk::WM_DRAWITEM_;
constexpr UINT WM_MEASUREITEM = sdk::WM_MEASUREITEM_;
constexpr UINT WM_WINDOWPOSCHANGED = sdk::WM_WINDOWPOSCHANGED_;
constexpr UINT WM_HELP = sdk::WM_HELP_;
constexpr UINT WM_NCCREATE = sdk::WM_NCCREATE_;
constexpr UINT WM_NCDESTROY = sdk::WM_NCDESTROY_;
constexpr UINT WM_NCCALCSIZE = sdk::WM_NCCALCSIZE_;
constexpr UINT WM_NCHITTEST = sdk::WM_NCHITTEST_;
constexpr UINT WM_NCPAINT = sdk::WM_NCPAINT_;
constexpr UINT WM_NCACTIVATE = sdk::WM_NCACTIVATE_;
constexpr UINT WM_NCLBUTTONDOWN = sdk::WM_NCLBUTTONDOWN_;
constexpr UINT WM_NCLBUTTONDBLCLK = sdk::WM_NCLBUTTONDBLCLK_;
constexpr UINT WM_KEYFIRST = sdk::WM_KEYFIRST_;
constexpr UINT WM_KEYDOWN = sdk::WM_KEYDOWN_;
constexpr UINT WM_KEYUP = sdk::WM_KEYUP_;
constexpr UINT WM_CHAR = sdk::WM_CHAR_;
constexpr UINT WM_SYSKEYDOWN = sdk::WM_SYSKEYDOWN_;
constexpr UINT WM_SYSKEYUP = sdk::WM_SYSKEYUP_;
constexpr UINT WM_SYSCHAR = sdk::WM_SYSCHAR_;
constexpr UINT WM_KEYLAST = sdk::WM_KEYLAST_;
constexpr UINT WM_COMMAND = sdk::WM_COMMAND_;
constexpr UINT WM_SYSCOMMAND = sdk::WM_SYSCOMMAND_;
constexpr UINT WM_TIMER = sdk::WM_TIMER_;
// The two directions pass the delay in different places: reading writes it through the pointer
// argument, setting takes it from the UINT argument. The SPIF_ bits below matter when setting,
// where they store the value in the user's profile and announce the change.
constexpr UINT SPI_GETMENUSHOWDELAY = sdk::SPI_GETMENUSHOWDELAY_;
constexpr UINT SPI_SETMENUSHOWDELAY = sdk::SPI_SETMENUSHOWDELAY_;
constexpr UINT SPIF_UPDATEINIFILE = sdk::SPIF_UPDATEINIFILE_;
constexpr UINT SPIF_SENDCHANGE = sdk::SPIF_SENDCHANGE_;
constexpr UINT WM_INITMENU = sdk::WM_INITMENU_;
constexpr UINT WM_INITMENUPOPUP = sdk::WM_INITMENUPOPUP_;
constexpr UINT WM_MENUSELECT = sdk::WM_MENUSELECT_;
constexpr UINT WM_MENUCHAR = sdk::WM_MENUCHAR_;
// Sent to the owner while a menu or dialog waits for input; its wParam is MSGF_MENU when a menu is
// the cause.
constexpr UINT WM_ENTERIDLE = sdk::WM_ENTERIDLE_;
constexpr UINT WM_UNINITMENUPOPUP = sdk::WM_UNINITMENUPOPUP_;
constexpr UINT WM_MOUSEFIRST = sdk::WM_MOUSEFIRST_;
constexpr UINT WM_MOUSEMOVE = sdk::WM_MOUSEMOVE_;
constexpr UINT WM_LBUTTONDOWN = sdk::WM_LBUTTONDOWN_;
constexpr UINT WM_LBUTTONUP = sdk::WM_LBUTTONUP_;
constexpr UINT WM_LBUTTONDBLCLK = sdk::WM_LBUTTONDBLCLK_;
constexpr UINT WM_RBUTTONDOWN = sdk::WM_RBUTTONDOWN_;
constexpr UINT WM_RBUTTONUP = sdk::WM_RBUTTONUP_;
constexpr UINT WM_MBUTTONDOWN = sdk::WM_MBUTTONDOWN_;
constexpr UINT WM_MBUTTONDBLCLK = sdk::WM_MBUTTONDBLCLK_;
constexpr UINT WM_MOUSEWHEEL = sdk::WM_MOUSEWHEEL_;
constexpr int WHEEL_DELTA = sdk::WHEEL_DELTA_;
// While a menu or a move or size drag is active, the system runs its own message loop. The
// program's loop stands still until the matching exit message, so work done between messages there
// pauses, while timers and window procedures go on.
constexpr UINT WM_ENTERMENULOOP = sdk::WM_ENTERMENULOOP_;
constexpr UINT WM_EXITMENULOOP = sdk::WM_EXITMENULOOP_;
constexpr UINT WM_ENTERSIZEMOVE = sdk::WM_ENTERSIZEMOVE_;
constexpr UINT WM_EXITSIZEMOVE = sdk::WM_EXITSIZEMOVE_;
// Private messages of a window class start at WM_USER, 0x0400, and those of the application at
// WM_APP, 0x8000. Offsets from WM_USER should stay below 0x7C00, since 0x0400 + 0x7C00 is 0x8000,
// where the second range begins.
constexpr UINT WM_USER = sdk::WM_USER_;
constexpr UINT WM_APP = sdk::WM_APP_;
constexpr WORD WA_INACTIVE = sdk::WA_INACTIVE_;
constexpr WPARAM SIZE_RESTORED = sdk::SIZE_RESTORED_;
constexpr WPARAM SIZE_MINIMIZED = sdk::SIZE_MINIMIZED_;
constexpr WPARAM SIZE_MAXIMIZED = sdk::SIZE_MAXIMIZED_;
constexpr WPARAM MK_LBUTTON = sdk::MK_LBUTTON_;
constexpr WPARAM MK_RBUTTON = sdk::MK_RBUTTON_;
constexpr WORD MNC_IGNORE = sdk::MNC_IGNORE_;
constexpr WORD MNC_CLOSE = sdk::MNC_CLOSE_;
constexpr WORD MNC_EXECUTE = sdk::MNC_EXECUTE_;
constexpr WORD MNC_SELECT = sdk::MNC_SELECT_;
constexpr WPARAM MSGF_MENU = sdk::MSGF_MENU_;
constexpr WPARAM SC_SIZE = sdk::SC_SIZE_;
constexpr WPARAM SC_MOVE = sdk::SC_MOVE_;
constexpr WPARAM SC_MINIMIZE = sdk::SC_MINIMIZE_;
constexpr WPARAM SC_MAXIMIZE = sdk::SC_MAXIMIZE_;
constexpr WPARAM SC_CLOSE = sdk::SC_CLOSE_;
constexpr WPARAM SC_MOUSEMENU = sdk::SC_MOUSEMENU_;
constexpr WPARAM SC_RESTORE = sdk::SC_RESTORE_;
constexpr WPARAM SC_TASKLIST = sdk::SC_TASKLIST_;
constexpr WPARAM SC_SCREENSAVE = sdk::SC_SCREENSAVE_;
constexpr WPARAM SC_MONITORPOWER = sdk::SC_MONITORPOWER_;
constexpr WPARAM SC_CONTEXTHELP = sdk::SC_CONTEXTHELP_;
// Codes for the mouse buttons, usable with GetKeyState. They are not the MK_ bits of a mouse
// message, though both left-button constants happen to be 1.
constexpr int VK_LBUTTON = sdk::VK_LBUTTON_;
constexpr int VK_RBUTTON = sdk::VK_RBUTTON_;
constexpr int VK_BACK = sdk::VK_BACK_;
constexpr int VK_TAB = sdk::VK_TAB_;
constexpr int VK_RETURN = sdk::VK_RETURN_;
// For GetKeyState a key is down when the high bit is set, so the SHORT result is negative. The low
// bit is the toggle state, which is what counts for VK_CAPITAL. A plain nonzero test would take an
// engaged toggle for a held key.
constexpr int VK_SHIFT = sdk::VK_SHIFT_;
constexpr int VK_CONTROL = sdk::VK_CONTROL_;
// The Alt key, despite its name; the key that opens a context menu is VK_APPS.
constexpr int VK_MENU = sdk::VK_MENU_;
constexpr int VK_CAPITAL = sdk::VK_CAPITAL_;
constexpr int VK_ESCAPE = sdk::VK_ESCAPE_;
constexpr int VK_SPACE = sdk::VK_SPACE_;
constexpr int VK_PRIOR = sdk::VK_PRIOR_;
constexpr int VK_END = sdk::VK_END_;
constexpr int VK_HOME = sdk::VK_HOME_;
constexpr int VK_LEFT = sdk::VK_LEFT_;
constexpr int VK_UP = sdk::VK_UP_;
constexpr int VK_RIGHT = sdk::VK_RIGHT_;
constexpr int VK_DOWN = sdk::VK_DOWN_;
constexpr int VK_INSERT = sdk::VK_INSERT_;
constexpr int VK_DELETE = sdk::VK_DELETE_;
constexpr int VK_APPS = sdk::VK_APPS_;
constexpr int VK_NUMPAD5 = sdk::VK_NUMPAD5_;
// The plus of the numeric keypad, 0x6B. The plus of the main block is VK_OEM_PLUS, 0xBB, so a
// shortcut meant for either has to check both; the same holds for VK_SUBTRACT and VK_OEM_MINUS.
constexpr int VK_ADD = sdk::VK_ADD_;
constexpr int VK_SUBTRACT = sdk::VK_SUBTRACT_;
constexpr int VK_F1 = sdk::VK_F1_;
constexpr int VK_F2 = sdk::VK_F2_;
constexpr int VK_F4 = sdk::VK_F4_;
constexpr int VK_F5 = sdk::VK_F5_;
constexpr int VK_F8 = sdk::VK_F8_;
constexpr int VK_F9 = sdk::VK_F9_;
constexpr int VK_F10 = sdk::VK_F10_;
constexpr int VK_F12 = sdk::VK_F12_;
constexpr int VK_OEM_1 = sdk::VK_OEM_1_;
constexpr int VK_OEM_PLUS = sdk::VK_OEM_PLUS_;
constexpr int VK_OEM_MINUS = sdk::VK_OEM_MINUS_;
constexpr int VK_OEM_2 = sdk::VK_OEM_2_;
constexpr int VK_OEM_3 = sdk::VK_OEM_3_;
constexpr int VK_OEM_4 = sdk::VK_OEM_4_;
constexpr int VK_OEM_5 = sdk::VK_OEM_5_;
constexpr int VK_OEM_6 = sdk::VK_OEM_6_;
constexpr int VK_OEM_7 = sdk::VK_OEM_7_;
constexpr DWORD WS_OVERLAPPED = sdk::WS_OVERLAPPED_;
constexpr DWORD WS_POPUP = sdk::WS_POPUP_;
constexpr DWORD WS_CHILD = sdk::WS_CHILD_;
constexpr DWORD WS_VISIBLE = sdk::WS_VISIBLE_;
constexpr DWORD WS_CLIPSIBLINGS = sdk::WS_CLIPSIBLINGS_;
constexpr DWORD WS_CLIPCHILDREN = sdk::WS_CLIPCHILDREN_;
// Two bits at once, WS_BORDER | WS_DLGFRAME, or 0x00800000 | 0x00400000 = 0x00C00000. A nonzero &
// result can come from a border alone, so a caption is present only if (style & WS_CAPTION) ==
// WS_CAPTION.
constexpr DWORD WS_CAPTION = sdk::WS_CAPTION_;
constexpr DWORD WS_BORDER = sdk::WS_BORDER_;
constexpr DWORD WS_DLGFRAME = sdk::WS_DLGFRAME_;
constexpr DWORD WS_SYSMENU = sdk::WS_SYSMENU_;
constexpr DWORD WS_THICKFRAME = sdk::WS_THICKFRAME_;
constexpr DWORD WS_MINIMIZEBOX = sdk::WS_MINIMIZEBOX_;
constexpr DWORD WS_MAXIMIZEBOX = sdk::WS_MAXIMIZEBOX_;
constexpr DWORD WS_OVERLAPPEDWINDOW = sdk::WS_OVERLAPPEDWINDOW_;
constexpr DWORD WS_EX_DLGMODALFRAME = sdk::WS_EX_DLGMODALFRAME_;
constexpr DWORD WS_EX_TOPMOST = sdk::WS_EX_TOPMOST_;
constexpr DWORD WS_EX_MDICHILD = sdk::WS_EX_MDICHILD_;
constexpr DWORD WS_EX_TOOLWINDOW = sdk::WS_EX_TOOLWINDOW_;
constexpr DWORD WS_EX_CLIENTEDGE = sdk::WS_EX_CLIENTEDGE_;
constexpr DWORD WS_EX_CONTEXTHELP = sdk::WS_EX_CONTEXTHELP_;
constexpr UINT CS_DBLCLKS = sdk::CS_DBLCLKS_;
// Initialised from another inline variable instead of a constant. That works because the copy in
// win::sdk stands earlier in this header, hence earlier in every source file that includes it, and
// so is initialised first.
inline const HWND HWND_TOP = sdk::HWND_TOP_;
constexpr LRESULT HTCLIENT = sdk::HTCLIENT_;
constexpr LRESULT HTCAPTION = sdk::HTCAPTION_;
constexpr LRESULT HTSYSMENU = sdk::HTSYSMENU_;
constexpr LRESULT HTMENU = sdk::HTMENU_;
constexpr LRESULT HTCLOSE = sdk::HTCLOSE_;
constexpr int GWLP_WNDPROC = sdk::GWLP_WNDPROC_;
constexpr int GWL_STYLE = sdk::GWL_STYLE_;
constexpr int GWLP_USERDATA = sdk::GWLP_USERDATA_;
// One of these goes to ShowWindow, or to ShellExecuteA as its show command; they are numbered
// choices and cannot be combined. SW_SHOWNA shows a window without activating it, which suits
// popups that must not take the focus.
constexpr int SW_HIDE = sdk::SW_HIDE_;
constexpr int SW_MAXIMIZE = sdk::SW_MAXIMIZE_;
constexpr int SW_SHOW = sdk::SW_SHOW_;
constexpr int SW_MINIMIZE = sdk::SW_MINIMIZE_;
constexpr int SW_SHOWNA = sdk::SW_SHOWNA_;
constexpr int SW_SHOWDEFAULT = sdk::SW_SHOWDEFAULT_;
constexpr UINT SWP_NOSIZE = sdk::SWP_NOSIZE_;
constexpr UINT SWP_NOMOVE = sdk::SWP_NOMOVE_;
constexpr UINT SWP_NOZORDER = sdk::SWP_NOZORDER_;
constexpr UINT SWP_NOACTIVATE = sdk::SWP_NOACTIVATE_;
// Starting from GW_CHILD and following GW_HWNDNEXT until null walks the children from the top of
// the z-order down. GW_OWNER is another relation: it gives the owner of a top-level window, not
// the parent of a child.
constexpr UINT GW_HWNDFIRST = sdk::GW_HWNDFIRST_;
constexpr UINT GW_HWNDNEXT = sdk::GW_HWNDNEXT_;
constexpr UINT GW_OWNER = sdk::GW_OWNER_;
constexpr UINT GW_CHILD = sdk::GW_CHILD_;
// PM_NOREMOVE is 0, so leaving the flag out means peeking without taking the message. A loop that
// peeks that way and dispatches would see the same message each time.
constexpr UINT PM_NOREMOVE = sdk::PM_NOREMOVE_;
constexpr UINT PM_REMOVE = sdk::PM_REMOVE_;
constexpr int WH_KEYBOARD = sdk::WH_KEYBOARD_;
constexpr int WH_GETMESSAGE = sdk::WH_GETMESSAGE_;
// Standard cursors, loaded by LoadCursorA with a null instance. What comes back is shared by the
// system and is not to be destroyed by the caller.
inline const LPCSTR IDC_ARROW = sdk::IDC_ARROW_;
inline const LPCSTR IDC_IBEAM = sdk::IDC_IBEAM_;
inline const LPCSTR IDC_WAIT = sdk::IDC_WAIT_;
inline const LPCSTR IDC_CROSS = sdk::IDC_CROSS_;
inline const LPCSTR IDC_UPARROW = sdk::IDC_UPARROW_;
inline const LPCSTR IDC_SIZENWSE = sdk::IDC_SIZENWSE_;
inline const LPCSTR IDC_SIZENESW = sdk::IDC_SIZENESW_;
inline const LPCSTR IDC_SIZEWE = sdk::IDC_SIZEWE_;
inline const LPCSTR IDC_SIZENS = sdk::IDC_SIZENS_;
inline const LPCSTR IDC_SIZEALL = sdk::IDC_SIZEALL_;
inline const LPCSTR IDC_NO = sdk::IDC_NO_;
inline const LPCSTR IDC_HAND = sdk::IDC_HAND_;
inline const LPCSTR IDC_APPSTARTING = sdk::IDC_APPSTARTING_;
inline const LPCSTR IDC_HELP = sdk::IDC_HELP_;
constexpr int SM_CXSCREEN = sdk::SM_CXSCREEN_;
constexpr int SM_CYSCREEN = sdk::SM_CYSCREEN_;
constexpr int SM_CYCAPTION = sdk::SM_CYCAPTION_;
constexpr int SM_CYMENU = sdk::SM_CYMENU_;
constexpr int SM_CXFRAME = sdk::SM_CXFRAME_;
constexpr int SM_CYFRAME = sdk::SM_CYFRAME_;
// Tells how to read the other members of a HELPINFO: for a window the item handle is an HWND and
// the identifier a control's, for a menu item they are an HMENU and a command identifier.
constexpr int HELPINFO_WINDOW = sdk::HELPINFO_WINDOW_;
constexpr int HELPINFO_MENUITEM = sdk::HELPINFO_MENUITEM_;
// Ten milliseconds. SetTimer raises a shorter interval to this value, so asking for 1 does not
// give a faster timer.
constexpr UINT USER_TIMER_MINIMUM = sdk::USER_TIMER_MINIMUM_;
constexpr UINT MF_BYCOMMAND = sdk::MF_BYCOMMAND_;
// Changes what the item number of a menu call means. With it 3 is the fourth item, counted from
// zero; without it 3 is a command identifier, searched for in submenus as well. Separators have no
// useful identifier, so reaching one takes a position.
constexpr UINT MF_BYPOSITION = sdk::MF_BYPOSITION_;
constexpr UINT MF_SEPARATOR = sdk::MF_SEPARATOR_;
constexpr UINT MF_ENABLED = sdk::MF_ENABLED_;
constexpr UINT MF_GRAYED = sdk::MF_GRAYED_;
constexpr UINT MF_DISABLED = sdk::MF_DISABLED_;
constexpr UINT MF_UNCHECKED = sdk::MF_UNCHECKED_;
constexpr UINT MF_CHECKED = sdk::MF_CHECKED_;
constexpr UINT MF_STRING = sdk::MF_STRING_;
constexpr UINT MF_BITMAP = sdk::MF_BITMAP_;
constexpr UINT MF_OWNERDRAW = sdk::MF_OWNERDRAW_;
constexpr UINT MF_POPUP = sdk::MF_POPUP_;
constexpr UINT MF_MENUBARBREAK = sdk::MF_MENUBARBREAK_;
constexpr UINT MF_MENUBREAK = sdk::MF_MENUBREAK_;
constexpr UINT MF_HILITE = sdk::MF_HILITE_;
constexpr UINT MFT_BITMAP = sdk::MFT_BITMAP_;
constexpr UINT MFT_MENUBARBREAK = sdk::MFT_MENUBARBREAK_;
constexpr UINT MFT_MENUBREAK = sdk::MFT_MENUBREAK_;
constexpr UINT MFT_OWNERDRAW = sdk::MFT_OWNERDRAW_;
constexpr UINT MFT_RADIOCHECK = sdk::MFT_RADIOCHECK_;
constexpr UINT MFT_SEPARATOR = sdk::MFT_SEPARATOR_;
// Holds two bits, 0x3, covering both MF_GRAYED and MF_DISABLED, unlike MF_GRAYED alone, which is
// 0x1. A state read by GetMenuState should be checked for 0xFFFFFFFF, its answer for a missing
// item, before any bit is tested, as every test would succeed on that value.
constexpr UINT MFS_GRAYED = sdk::MFS_GRAYED_;
constexpr UINT MFS_CHECKED = sdk::MFS_CHECKED_;
constexpr UINT MFS_ENABLED = sdk::MFS_ENABLED_;
constexpr UINT MFS_DEFAULT = sdk::MFS_DEFAULT_;
constexpr UINT MIIM_STATE = sdk::MIIM_STATE_;
constexpr UINT MIIM_ID = sdk::MIIM_ID_;
constexpr UINT MIIM_SUBMENU = sdk::MIIM_SUBMENU_;
constexpr UINT MIIM_CHECKMARKS = sdk::MIIM_CHECKMARKS_;
// The older way to pass type and content together. It is not combined with MIIM_STRING,
// MIIM_BITMAP or MIIM_FTYPE, which split the same job into separate parts.
constexpr UINT MIIM_TYPE = sdk::MIIM_TYPE_;
constexpr UINT MIIM_DATA = sdk::MIIM_DATA_;
constexpr UINT MIIM_STRING = sdk::MIIM_STRING_;
constexpr UINT MIIM_BITMAP = sdk::MIIM_BITMAP_;
constexpr UINT MIIM_FTYPE = sdk::MIIM_FTYPE_;
constexpr UINT TPM_LEFTBUTTON = sdk::TPM_LEFTBUTTON_;
constexpr UINT TPM_RIGHTBUTTON = sdk::TPM_RIGHTBUTTON_;
constexpr UINT TPM_LEFTALIGN = sdk::TPM_LEFTALIGN_;
constexpr UINT TPM_CENTERALIGN = sdk::TPM_CENTERALIGN_;
constexpr UINT TPM_RIGHTALIGN = sdk::TPM_RIGHTALIGN_;
constexpr UINT TPM_BOTTOMALIGN = sdk::TPM_BOTTOMALIGN_;
constexpr UINT TPM_NONOTIFY = sdk::TPM_NONOTIFY_;
// Turns the BOOL result of TrackPopupMenu into the identifier of the chosen command, and 0 for
// none. A command numbered 0 could then not be told from a cancelled menu.
constexpr UINT TPM_RETURNCMD = sdk::TPM_RETURNCMD_;
constexpr UINT ODT_MENU = sdk::ODT_MENU_;
constexpr UINT ODA_DRAWENTIRE = sdk::ODA_DRAWENTIRE_;
constexpr UINT ODA_SELECT = sdk::ODA_SELECT_;
// Owner-draw state bits with their own numbering. ODS_GRAYED is 2 while MF_GRAYED is 1, and 1 here
// means selected, so menu flags cannot be tested against a DRAWITEMSTRUCT state or the other way
// round.
constexpr UINT ODS_SELECTED = sdk::ODS_SELECTED_;
constexpr UINT ODS_GRAYED = sdk::ODS_GRAYED_;
constexpr UINT ODS_DISABLED = sdk::ODS_DISABLED_;
constexpr UINT ODS_CHECKED = sdk::ODS_CHECKED_;
constexpr UINT ODS_DEFAULT = sdk::ODS_DEFAULT_;
constexpr BYTE FVIRTKEY = sdk::FVIRTKEY_;
constexpr BYTE FNOINVERT = sdk::FNOINVERT_;
constexpr BYTE FSHIFT = sdk::FSHIFT_;
constexpr BYTE FCONTROL = sdk::FCONTROL_;
constexpr BYTE FALT = sdk::FALT_;
constexpr DWORD SRCCOPY = sdk::SRCCOPY_;
constexpr DWORD SRCPAINT = sdk::SRCPAINT_;
// Transparent drawing pairs this with SRCPAINT. A mask that is white outside the shape and black
// inside is applied with SRCAND, which keeps the background and clears the shape to 0; the image,
// black outside the shape, is then added with SRCPAINT. The order matters: painting first would
// mix image and background.
constexpr DWORD SRCAND = sdk::SRCAND_;
constexpr DWORD SRCINVERT = sdk::SRCINVERT_;
constexpr DWORD SRCERASE = sdk::SRCERASE_;
constexpr DWORD NOTSRCCOPY = sdk::NOTSRCCOPY_;
constexpr DWORD NOTSRCERASE = sdk::NOTSRCERASE_;
constexpr DWORD MERGECOPY = sdk::MERGECOPY_;
constexpr DWORD MERGEPAINT = sdk::MERGEPAINT_;
constexpr DWORD PATCOPY = sdk::PATCOPY_;
constexpr DWORD PATPAINT = sdk::PATPAINT_;
constexpr DWORD PATINVERT = sdk::PATINVERT_;
constexpr DWORD DSTINVERT = sdk::DSTINVERT_;
constexpr DWORD BLACKNESS = sdk::BLACKNESS_;
constexpr DWORD WHITENESS = sdk::WHITENESS_;
// Background modes for SetBkMode. In OPAQUE mode text fills its cells with the colour set by
// SetBkColor, so text over a picture needs TRANSPARENT first.
constexpr int TRANSPARENT = sdk::TRANSPARENT_;
constexpr int OPAQUE = sdk::OPAQUE_;
constexpr int BITSPIXEL = sdk::BITSPIXEL_;
constexpr int PLANES = sdk::PLANES_;
// Vertical pixels per logical inch, used to turn point sizes into font heights. For 9 points at 96
// per inch, MulDiv(9, 96, 72) is 12, given as -12 in LOGFONTA::lfHeight to mean character height
// without the internal leading.
constexpr int LOGPIXELSY = sdk::LOGPIXELSY_;
constexpr int WHITE_BRUSH = sdk::WHITE_BRUSH_;
constexpr int NULL_BRUSH = sdk::NULL_BRUSH_;
constexpr int WHITE_PEN = sdk::WHITE_PEN_;
constexpr int BLACK_PEN = sdk::BLACK_PEN_;
constexpr int NULL_PEN = sdk::NULL_PEN_;
// Object kinds for GetCurrentObject, which reports what a device context has selected. The handle
// is not a new one, so the caller gains no ownership and must not delete it while it is selected.
constexpr UINT OBJ_BRUSH = sdk::OBJ_BRUSH_;
constexpr UINT OBJ_FONT = sdk::OBJ_FONT_;
constexpr UINT OBJ_BITMAP = sdk::OBJ_BITMAP_;
constexpr int PS_SOLID = sdk::PS_SOLID_;
constexpr int PS_NULL = sdk::PS_NULL_;
constexpr LONG FW_NORMAL = sdk::FW_NORMAL_;
constexpr LONG FW_BOLD = sdk::FW_BOLD_;
constexpr BYTE ANSI_CHARSET = sdk::ANSI_CHARSET_;
// In EnumFontFamiliesExA this value asks for fonts in every character set, while a specific one
// restricts the listing to fonts that support it.
constexpr BYTE DEFAULT_CHARSET = sdk::DEFAULT_CHARSET_;
constexpr BYTE SYMBOL_CHARSET = sdk::SYMBOL_CHARSET_;
constexpr BYTE MAC_CHARSET = sdk::MAC_CHARSET_;
constexpr BYTE SHIFTJIS_CHARSET = sdk::SHIFTJIS_CHARSET_;
constexpr BYTE HANGEUL_CHARSET = sdk::HANGEUL_CHARSET_;
constexpr BYTE JOHAB_CHARSET = sdk::JOHAB_CHARSET_;
constexpr BYTE GB2312_CHARSET = sdk::GB2312_CHARSET_;
constexpr BYTE CHINESEBIG5_CHARSET = sdk::CHINESEBIG5_CHARSET_;
constexpr BYTE GREEK_CHARSET = sdk::GREEK_CHARSET_;
constexpr BYTE TURKISH_CHARSET = sdk::TURKISH_CHARSET_;
constexpr BYTE VIETNAMESE_CHARSET = sdk::VIETNAMESE_CHARSET_;
constexpr BYTE HEBREW_CHARSET = sdk::HEBREW_CHARSET_;
constexpr BYTE ARABIC_CHARSET = sdk::ARABIC_CHARSET_;
constexpr BYTE BALTIC_CHARSET = sdk::BALTIC_CHARSET_;
constexpr BYTE RUSSIAN_CHARSET = sdk::RUSSIAN_CHARSET_;
constexpr BYTE THAI_CHARSET = sdk::THAI_CHARSET_;
constexpr BYTE EASTEUROPE_CHARSET = sdk::EASTEUROPE_CHARSET_;
constexpr BYTE OEM_CHARSET = sdk::OEM_CHARSET_;
constexpr BYTE FIXED_PITCH = sdk::FIXED_PITCH_;
constexpr BYTE VARIABLE_PITCH = sdk::VARIABLE_PITCH_;
constexpr BYTE FF_ROMAN = sdk::FF_ROMAN_;
constexpr BYTE FF_SWISS = sdk::FF_SWISS_;
constexpr BYTE FF_MODERN = sdk::FF_MODERN_;
constexpr BYTE TMPF_FIXED_PITCH = sdk::TMPF_FIXED_PITCH_;
constexpr BYTE TMPF_VECTOR = sdk::TMPF_VECTOR_;
constexpr BYTE TMPF_TRUETYPE = sdk::TMPF_TRUETYPE_;
constexpr int LF_FACESIZE = sdk::LF_FACESIZE_;
constexpr int ERROR = sdk::ERROR_;
constexpr int SIMPLEREGION = sdk::SIMPLEREGION_;
constexpr int COLOR_BACKGROUND = sdk::COLOR_BACKGROUND_;
constexpr int COLOR_ACTIVECAPTION = sdk::COLOR_ACTIVECAPTION_;
constexpr int COLOR_MENU = sdk::COLOR_MENU_;
// A window class may take a system colour as its background brush by casting the index plus one to
// HBRUSH: COLOR_WINDOW is 5, so 6 is stored. The one is added so that index 0 does not turn into a
// null brush.
constexpr int COLOR_WINDOW = sdk::COLOR_WINDOW_;
constexpr int COLOR_MENUTEXT = sdk::COLOR_MENUTEXT_;
constexpr int COLOR_WINDOWTEXT = sdk::COLOR_WINDOWTEXT_;
constexpr int COLOR_HIGHLIGHT = sdk::COLOR_HIGHLIGHT_;
constexpr int COLOR_HIGHLIGHTTEXT = sdk::COLOR_HIGHLIGHTTEXT_;
constexpr int COLOR_BTNSHADOW = sdk::COLOR_BTNSHADOW_;
constexpr int COLOR_GRAYTEXT = sdk::COLOR_GRAYTEXT_;
constexpr int COLOR_BTNHIGHLIGHT = sdk::COLOR_BTNHIGHLIGHT_;
constexpr int COLOR_3DDKSHADOW = sdk::COLOR_3DDKSHADOW_;
constexpr int COLOR_INFOBK = sdk::COLOR_INFOBK_;
constexpr UINT DT_LEFT = sdk::DT_LEFT_;
constexpr UINT DT_CENTER = sdk::DT_CENTER_;
constexpr UINT DT_RIGHT = sdk::DT_RIGHT_;
// Has an effect only together with DT_SINGLELINE; for text of several lines the height has to be
// measured first, with DT_CALCRECT, and the rectangle moved by the caller.
constexpr UINT DT_VCENTER = sdk::DT_VCENTER_;
constexpr UINT DT_SINGLELINE = sdk::DT_SINGLELINE_;
constexpr UINT DT_EXPANDTABS = sdk::DT_EXPANDTABS_;
constexpr UINT DT_NOCLIP = sdk::DT_NOCLIP_;
// Makes the text call measure instead of draw: the rectangle is written back with the size needed.
// Pass a copy if the original rectangle is still wanted for the drawing call.
constexpr UINT DT_CALCRECT = sdk::DT_CALCRECT_;
// Without it an ampersand in the text is swallowed and underlines the next character.
// DT_HIDEPREFIX still swallows the ampersand but leaves out the underline.
constexpr UINT DT_NOPREFIX = sdk::DT_NOPREFIX_;
constexpr UINT DT_HIDEPREFIX = sdk::DT_HIDEPREFIX_;
constexpr UINT DST_TEXT = sdk::DST_TEXT_;
constexpr UINT DST_PREFIXTEXT = sdk::DST_PREFIXTEXT_;
constexpr UINT DST_ICON = sdk::DST_ICON_;
constexpr UINT DST_BITMAP = sdk::DST_BITMAP_;
constexpr UINT DSS_NORMAL = sdk::DSS_NORMAL_;
constexpr UINT DSS_DISABLED = sdk::DSS_DISABLED_;
constexpr UINT DSS_MONO = sdk::DSS_MONO_;
// Two of the failure results of ShellExecuteA, 2 for a file not found and 31 for a file type with
// no program associated. Both lie below the success limit, so test for success first and then look
// at these.
constexpr int SE_ERR_FNF = sdk::SE_ERR_FNF_;
constexpr int SE_ERR_NOASSOC = sdk::SE_ERR_NOASSOC_;

}  // namespace win

// The macro helpers, the same functions as on the headless platform.
#include <win/WinDefMacros.h>

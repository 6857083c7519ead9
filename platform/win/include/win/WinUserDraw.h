#pragma once
// USER32's drawing calls: rectangles, formatted text, state drawing, system colours.
//
// The system colours are Windows' classic "Windows Standard" scheme: grey 3D faces and
// menus (C0C0C0), navy highlight and caption (000080), white highlight text and window,
// black text, 808080 shadows and grey text.
#include <win/WinDef.h>

namespace win {

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_DESKTOP = COLOR_BACKGROUND;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;
constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;
constexpr int COLOR_MENUHILIGHT = 29;
constexpr int COLOR_MENUBAR = 30;

// 0 for an index outside the table.
DWORD WINAPI GetSysColor(int index);
// A shared brush of the colour, never to be deleted; null for an index outside the table.
HBRUSH WINAPI GetSysColorBrush(int index);

// `brush` may also be a system colour index + 1, as on Windows. Right and bottom edges
// are not painted.
int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH brush);

constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_HIDEPREFIX = 0x00100000;

struct DRAWTEXTPARAMS {
  UINT cbSize;
  int iTabLength;    // in average character widths
  int iLeftMargin;   // in pixels, as Windows takes them
  int iRightMargin;  // in pixels, as Windows takes them
  UINT uiLengthDrawn;
};
using LPDRAWTEXTPARAMS = DRAWTEXTPARAMS*;

// Lines break at "\r\n", "\n\r", "\n" or "\r" unless DT_SINGLELINE (a break at the end starts no
// line); DT_VCENTER and DT_BOTTOM act only on a single line, as on Windows. "&x" underlines x
// (of several marks the last, as on Windows), "&&" shows "&"; DT_HIDEPREFIX drops the underline. Returns the text's height (with DT_VCENTER or DT_BOTTOM, the offset from
// the rectangle's top to the text's bottom), 0 on failure. DT_WORDBREAK is not provided.
int WINAPI DrawTextExA(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params);
int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);

constexpr UINT DST_COMPLEX = 0x0000;
constexpr UINT DST_TEXT = 0x0001;
constexpr UINT DST_PREFIXTEXT = 0x0002;
constexpr UINT DST_ICON = 0x0003;
constexpr UINT DST_BITMAP = 0x0004;
constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_UNION = 0x0010;
constexpr UINT DSS_DISABLED = 0x0020;
constexpr UINT DSS_MONO = 0x0080;
constexpr UINT DSS_HIDEPREFIX = 0x0200;
constexpr UINT DSS_PREFIXONLY = 0x0400;
constexpr UINT DSS_RIGHT = 0x8000;

using DRAWSTATEPROC = BOOL(CALLBACK*)(HDC dc, LPARAM data, WPARAM wData, int cx, int cy);

// Text (lData the string, wData its length or 0) and bitmaps (lData the HBITMAP) in the
// normal, disabled or mono state; cx and cy 0 take the content's own size. The shape of a
// bitmap is its pixels other than white (black bits of a monochrome one). DSS_DISABLED
// paints the shape in COLOR_BTNHIGHLIGHT one pixel right and down, then in COLOR_BTNSHADOW
// in place; DSS_MONO paints it in the brush's colour. Disabled and mono text is drawn
// transparently; normal text with the context's background mode. DST_COMPLEX and DST_ICON
// are not provided (FALSE).
BOOL WINAPI DrawStateA(HDC dc, HBRUSH brush, DRAWSTATEPROC callback, LPARAM lData, WPARAM wData, int x, int y, int cx,
                       int cy, UINT flags);

}  // namespace win

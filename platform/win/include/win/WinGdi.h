#pragma once
// GDI32: device contexts, bitmaps, block transfers, brushes, pens, fonts and text.
//
// Choices of this platform, made once here:
// - Every device is 32-bit colour at 96 dots per inch. Monochrome bitmaps hold 1 bit per
//   pixel as Windows defines them; blits between colour and monochrome follow Windows' rules
//   (colour to mono: pixels equal to the source's background colour become 1; mono to colour:
//   0 bits take the target's text colour, 1 bits its background colour). A solid brush or pen
//   colour used on a monochrome target becomes white when its red+green+blue is at least 384
//   (the nearer of black and white), black otherwise.
// - A bitmap is at most 16384 x 16384 pixels and 256 MiB of pixel memory; larger requests
//   fail (0) and leave nothing behind.
// - A hollow brush (NULL_BRUSH) paints nothing: a pattern operation with it does not change
//   the target.
// - Fonts are rendered by FreeType from faces that fontconfig finds. The face name goes
//   through one substitution table first:
//     "Arial", "MS Sans Serif", "System"   -> Liberation Sans (Arial's metrics)
//     "Times New Roman", "MS Serif"        -> Liberation Serif
//     "Courier New", "Courier"             -> Liberation Mono
//     "Small Fonts"                        -> a bitmap (non-scalable) face: Helvetica from
//                                             xfonts-75dpi, else the first proportional bitmap
//                                             family by name, else any bitmap family; without
//                                             one, DejaVu Sans
//   Other names go to fontconfig as they are, through the system's configuration (which may
//   reject bitmap faces); "Small Fonts" alone is looked up with a configuration of ours that
//   accepts them, the system's own left unchanged. A bitmap face comes in fixed pixel sizes
//   (strikes): "Small Fonts" takes the nearest strike, matching a negative lfHeight against
//   the strike's em (tmHeight - tmInternalLeading), a positive one against its cell
//   (tmHeight) and 0 as an em of 12; of two as near, the smaller. Its text metrics are the
//   strike's own (so tmHeight may differ from the asked height), and tmPitchAndFamily has
//   neither TMPF_TRUETYPE nor TMPF_VECTOR; the DejaVu fallback reports the TrueType face it
//   is. Windows cannot rotate raster fonts. Here a bitmap face turns by quarter turns
//   (escapement 900, 1800, 2700), pixel for pixel, with its metrics unchanged; for any other
//   escapement "Small Fonts" takes the DejaVu fallback instead, which a caller sees as
//   TMPF_TRUETYPE in GetTextMetricsA. Text is drawn crisp (1-bit glyphs, no
//   antialiasing) unless win::xev::SetTextAntialiasing(true) asks for grey-scale coverage.
//   Characters are Windows-1252; control characters advance by the face's default glyph but
//   leave no ink.
#include <win/WinDef.h>

namespace win {

// Raster operations (BitBlt, PatBlt): the code in bits 16..23 is the truth table over
// pattern P, source S and destination D; bit (P<<2 | S<<1 | D) of it is the result.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetDeviceCaps indices.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Object types (GetCurrentObject, GetObjectType).
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_DC = 3;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
constexpr UINT OBJ_MEMDC = 10;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Brush styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Text alignment (SetTextAlign).
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// Font weights, character sets, pitch and family.
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_THIN = 100;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE MAC_CHARSET = 77;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr BYTE HANGEUL_CHARSET = 129;
constexpr BYTE JOHAB_CHARSET = 130;
constexpr BYTE GB2312_CHARSET = 134;
constexpr BYTE CHINESEBIG5_CHARSET = 136;
constexpr BYTE GREEK_CHARSET = 161;
constexpr BYTE TURKISH_CHARSET = 162;
constexpr BYTE VIETNAMESE_CHARSET = 163;
constexpr BYTE HEBREW_CHARSET = 177;
constexpr BYTE ARABIC_CHARSET = 178;
constexpr BYTE BALTIC_CHARSET = 186;
constexpr BYTE RUSSIAN_CHARSET = 204;
constexpr BYTE THAI_CHARSET = 222;
constexpr BYTE EASTEUROPE_CHARSET = 238;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
// tmPitchAndFamily bits; TMPF_FIXED_PITCH set means a variable-pitch font, as on Windows.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;
constexpr BYTE TMPF_DEVICE = 0x08;

constexpr int LF_FACESIZE = 32;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};

struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;

struct TEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICA;

// Device contexts. CreateCompatibleDC(0) makes a memory context like the screen, holding
// the stock 1 x 1 monochrome bitmap until another is selected.
HDC WINAPI CreateCompatibleDC(HDC dc);
BOOL WINAPI DeleteDC(HDC dc);
// Returns the previous object of that type, or 0 for an invalid handle. A bitmap can be
// selected into one memory context at a time; selecting a bitmap into another context
// while it is held fails.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type);
// FALSE for an invalid handle and for an object selected into a context; stock objects
// are never deleted (TRUE).
BOOL WINAPI DeleteObject(HGDIOBJ object);
DWORD WINAPI GetObjectType(HGDIOBJ object);
HGDIOBJ WINAPI GetStockObject(int index);
int WINAPI GetDeviceCaps(HDC dc, int index);
// Saves the context's state; returns its level (1, 2, ...), 0 on failure.
int WINAPI SaveDC(HDC dc);
// Restores a saved level; a negative level counts back from the latest.
BOOL WINAPI RestoreDC(HDC dc, int savedDC);
BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old);
BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT point);

// Clipping: regions are rectangles here. The result is the Windows region type.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int WINAPI GetClipBox(HDC dc, LPRECT rect);
// With a null region, removes the context's clip rectangle.
int WINAPI SelectClipRgn(HDC dc, HRGN region);

// Colours and modes; each returns the previous value (CLR_INVALID or 0 on failure).
COLORREF WINAPI SetBkColor(HDC dc, COLORREF color);
COLORREF WINAPI GetBkColor(HDC dc);
COLORREF WINAPI SetTextColor(HDC dc, COLORREF color);
COLORREF WINAPI GetTextColor(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);
UINT WINAPI SetTextAlign(HDC dc, UINT align);
UINT WINAPI GetTextAlign(HDC dc);

// Bitmaps. Width or height 0 gives a new 1 x 1 monochrome bitmap, as on Windows.
HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height);
// planes must be 1; bitsPerPixel 1 or 32. `bits`, when given, is in GetBitmapBits' layout.
HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Rows top-down; 32-bit pixels as B, G, R, 0 bytes; 1-bit rows packed from the high bit,
// each row padded to a multiple of 2 bytes (bmWidthBytes).
LONG WINAPI GetBitmapBits(HBITMAP bitmap, LONG bytes, LPVOID bits);
LONG WINAPI SetBitmapBits(HBITMAP bitmap, DWORD bytes, const void* bits);
// BITMAP for bitmaps, LOGFONTA for fonts, LOGBRUSH, LOGPEN; with a null buffer the size
// needed. Returns the bytes written, 0 on failure.
int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID buffer);

// Block transfers. Ops that do not read the source accept a null source context.
BOOL WINAPI BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop);
BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color);
// CLR_INVALID outside the bitmap or the clip rectangle.
COLORREF WINAPI GetPixel(HDC dc, int x, int y);

// Brushes and pens. Pens wider than 1 paint a square of that side at each point.
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush);
HPEN WINAPI CreatePen(int style, int width, COLORREF color);
BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT old);
// Draws from the current position to (x, y) without painting (x, y) itself.
BOOL WINAPI LineTo(HDC dc, int x, int y);

// Fonts and text.
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font);
BOOL WINAPI GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
// Draws from the reference point along the baseline the font's escapement gives (900:
// upward); in OPAQUE mode the text's cell is filled with the background colour first.
BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length);

}  // namespace win

namespace win::xev {

// Grey-scale antialiased text instead of the default crisp 1-bit text. Returns the previous
// setting. Either way the same drawing gives the same pixels every run.
bool SetTextAntialiasing(bool enabled);

}  // namespace win::xev

// A small scene of lines, raster operations, text, rotated text and embossed states,
// compared with its reviewed picture.
#include <gtest/gtest.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include "GdiFixture.h"
#include "Golden.h"

using namespace win;

TEST(GdiScene, MatchesTheReviewedPicture) {
  xevtest::MemoryCanvas canvas(160, 100, GetSysColor(COLOR_MENU));
  const HDC dc = canvas.dc();

  // A side bar with its caption running upward.
  const HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
  const HGDIOBJ oldBrush = SelectObject(dc, navy);
  PatBlt(dc, 0, 0, 20, 100, PATCOPY);
  const HFONT bar = xevtest::MakeFont("Arial", -13, 900, FW_BOLD);
  const HGDIOBJ oldFont = SelectObject(dc, bar);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  TextOutA(dc, 2, 98, "Sidebar", 7);

  // Divider lines in shadow and highlight, as menus draw them.
  const HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  const HGDIOBJ oldPen = SelectObject(dc, shadow);
  MoveToEx(dc, 24, 50, nullptr);
  LineTo(dc, 156, 50);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  MoveToEx(dc, 24, 51, nullptr);
  LineTo(dc, 156, 51);
  MoveToEx(dc, 150, 4, nullptr);
  LineTo(dc, 130, 24);

  // A monochrome mask painted through 0x00E20746, and an inverted block.
  const BYTE bits[16] = {0xF0, 0, 0x90, 0, 0x90, 0, 0xF0, 0, 0x0F, 0, 0x09, 0, 0x09, 0, 0x0F, 0};
  const HBITMAP maskBitmap = CreateBitmap(8, 8, 1, 1, bits);
  const HDC mask = CreateCompatibleDC(dc);
  const HGDIOBJ oldMask = SelectObject(mask, maskBitmap);
  const HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
  SelectObject(dc, red);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  BitBlt(dc, 26, 4, 8, 8, mask, 0, 0, 0x00E20746);
  BitBlt(dc, 38, 4, 8, 8, mask, 0, 0, SRCCOPY);
  PatBlt(dc, 50, 4, 10, 8, DSTINVERT);

  // Captions: plain with a mnemonic, and disabled (embossed).
  const HFONT menu = xevtest::MakeFont("MS Sans Serif", -11, 0, FW_NORMAL);
  SelectObject(dc, menu);
  SetBkMode(dc, TRANSPARENT);
  RECT line{24, 16, 156, 34};
  char file[] = "&File\tCtrl+F";
  DrawTextExA(dc, file, -1, &line, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS, nullptr);
  const char* disabled = "&Disabled";
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(disabled), 0, 26, 58, 0, 0, DST_PREFIXTEXT | DSS_DISABLED);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  TextOutA(dc, 26, 76, "Selected", 8);

  EXPECT_TRUE(xevtest::MatchesGolden("gdi_scene", canvas.bitmap()));

  SelectObject(mask, oldMask);
  DeleteDC(mask);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(navy), static_cast<HGDIOBJ>(bar), static_cast<HGDIOBJ>(shadow),
                    static_cast<HGDIOBJ>(maskBitmap), static_cast<HGDIOBJ>(red), static_cast<HGDIOBJ>(menu)})
    EXPECT_TRUE(DeleteObject(o));
}

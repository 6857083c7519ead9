// DrawStateA: normal, embossed (disabled) and mono text and bitmaps; system colours.
#include <gtest/gtest.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>

#include "GdiFixture.h"

using namespace win;
using xevtest::MemoryCanvas;

namespace {

// These are plain RGB values read once at start-up, so the tests can compare them directly with
// pixels.
const COLORREF kMenu = GetSysColor(COLOR_MENU);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
const COLORREF kHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);

// The box of the pixels of one colour.
RECT InkOf(const MemoryCanvas& c, COLORREF color) {
  // The box starts inside out, with left and top at the far edges and right and bottom at 0. The
  // first match turns it the right way round; if the colour is absent, left stays greater than
  // right. Right and bottom lie one past the last pixel.
  RECT r{c.width(), c.height(), 0, 0};
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.At(x, y) == color) {
        r.left = std::min<LONG>(r.left, x), r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1), r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  return r;
}

}  // namespace

TEST(SysColors, ClassicScheme) {
  struct Case {
    int index;
    COLORREF color;
  };
  for (const Case& c : {Case{COLOR_MENU, RGB(192, 192, 192)},
                        {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
                        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                        {COLOR_MENUTEXT, 0},
                        {COLOR_BTNSHADOW, 0x808080},
                        {COLOR_BTNHIGHLIGHT, 0xFFFFFF},
                        {COLOR_GRAYTEXT, 0x808080},
                        {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
                        {COLOR_3DDKSHADOW, 0},
                        {COLOR_WINDOW, 0xFFFFFF}})
    EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
  // An index outside the table gives colour 0 and no brush. Since 0 is also a valid black, the
  // colour alone does not tell the two apart.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColorBrush(99), nullptr);
  MemoryCanvas canvas(4, 4);
  const RECT r{1, 1, 3, 3};
  EXPECT_TRUE(FillRect(canvas.dc(), &r, GetSysColorBrush(COLOR_HIGHLIGHT)));
  EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 128));
  EXPECT_EQ(canvas.At(3, 3), RGB(255, 255, 255));  // right and bottom edges stay
  // FillRect also takes a system colour index plus one in place of a brush handle. The added one
  // keeps index 0 from looking like a null handle.
  EXPECT_TRUE(FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(COLOR_BTNSHADOW + 1)));
  EXPECT_EQ(canvas.At(2, 2), kShadow);
  // A number that was not handed out as a handle must be refused, not followed as a pointer.
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(99999)));
}

// The bitmap is drawn at (2, 2), so its black pixels (1, 1) and (2, 1) put their shadow on (3, 3)
// and (4, 3). The highlight lies one further right and down, on (4, 4) and (5, 4).
TEST(DrawState, DisabledBitmapIsEmbossedHighlightRightAndDownThenShadow) {
  // White background and two black pixels: (1, 1) and (2, 1).
  const DWORD pixels[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0,        0,        0xFFFFFF,
                            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  // All three drawings use this one bitmap, so it is deleted only at the end of the test.
  const HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, pixels);
  MemoryCanvas canvas(8, 8, kMenu);
  // The two zeros before the flags are the width and height; for a bitmap they mean its own size.
  ASSERT_TRUE(DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, 2, 2, 0, 0,
                         DST_BITMAP | DSS_DISABLED));
  EXPECT_EQ(canvas.At(3, 3), kShadow);
  EXPECT_EQ(canvas.At(4, 3), kShadow);
  EXPECT_EQ(canvas.At(5, 4), kHighlight);
  EXPECT_EQ(canvas.At(4, 4), kHighlight);
  EXPECT_EQ(canvas.At(3, 4), kMenu);
  EXPECT_EQ(canvas.At(2, 2), kMenu);  // white pixels leave the target alone
  EXPECT_EQ(canvas.At(5, 3), kMenu);

  // Without the disabled flag the bitmap is copied as it is, so its white pixels cover the menu
  // colour.
  MemoryCanvas normal(8, 8, kMenu);
  ASSERT_TRUE(DrawStateA(normal.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, 2, 2, 0, 0, DST_BITMAP));
  EXPECT_EQ(normal.At(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(normal.At(3, 3), RGB(0, 0, 0));
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  MemoryCanvas mono(8, 8, kMenu);
  // The mono state paints the dark pixels with the given brush and leaves the white ones out. The
  // brush must stay alive until the call is done.
  ASSERT_TRUE(
      DrawStateA(mono.dc(), red, nullptr, reinterpret_cast<LPARAM>(bitmap), 0, 0, 0, 0, 0, DST_BITMAP | DSS_MONO));
  EXPECT_EQ(mono.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(mono.At(0, 0), kMenu);
  DeleteObject(red);
  DeleteObject(bitmap);
}

TEST(DrawState, DisabledTextIsEmbossedAndNormalTextHidesTheMark) {
  MemoryCanvas canvas(60, 24, kMenu);
  const char* text = "&Open";
  ASSERT_TRUE(DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 4, 4, 0, 0,
                         DST_PREFIXTEXT | DSS_DISABLED));
  const RECT shadow = InkOf(canvas, kShadow);
  const RECT highlight = InkOf(canvas, kHighlight);
  // Both boxes mean nothing if no text was drawn, so the test stops here unless some shadow pixels
  // exist.
  ASSERT_LT(shadow.left, shadow.right);
  // The highlight is the same text moved by one pixel. The right and bottom edges are compared
  // because the shadow drawn over it ends one pixel earlier and cannot hide them.
  EXPECT_EQ(highlight.right, shadow.right + 1);
  EXPECT_EQ(highlight.bottom, shadow.bottom + 1);
  EXPECT_GE(shadow.left, 4);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const COLORREF c = canvas.At(x, y);
      // A fourth colour would mean smoothed glyph edges or a filled text background.
      ASSERT_TRUE(c == kMenu || c == kShadow || c == kHighlight) << x << "," << y;
    }

  MemoryCanvas normal(60, 24, kMenu);
  SetTextColor(normal.dc(), RGB(0, 0, 128));
  SetBkMode(normal.dc(), TRANSPARENT);
  ASSERT_TRUE(DrawStateA(normal.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 4, 4, 0, 0, DST_PREFIXTEXT));
  const RECT ink = InkOf(normal, RGB(0, 0, 128));
  SIZE open{};
  GetTextExtentPoint32A(normal.dc(), "Open", 4, &open);
  // The ink has to fit the width of the four letters from x 4 on. A visible mark would push the
  // text to the right, past that limit.
  EXPECT_LE(ink.right, 4 + open.cx);
  EXPECT_EQ(GetTextColor(normal.dc()), RGB(0, 0, 128));  // the context's state is kept
}

TEST(DrawState, RejectsWhatItCannotDraw) {
  MemoryCanvas canvas(4, 4);
  // The three calls are refused for different causes: an icon type without an icon, a number that
  // is no bitmap handle, and no context to draw on.
  EXPECT_FALSE(DrawStateA(canvas.dc(), nullptr, nullptr, 0, 0, 0, 0, 0, 0, DST_ICON));
  EXPECT_FALSE(DrawStateA(canvas.dc(), nullptr, nullptr, 12345, 0, 0, 0, 0, 0, DST_BITMAP));
  EXPECT_FALSE(DrawStateA(nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, DST_TEXT));
}

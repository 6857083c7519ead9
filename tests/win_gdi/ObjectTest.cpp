// Object and context lifetimes: selection, deletion, stale handles, saved states, counts.
#include <gtest/gtest.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>

#include "GdiFixture.h"
#include "Surface.h"
#include "gdi/GdiObjects.h"

using namespace win;

// Follows GDI handles through creation, selection, saved states, deletion and counting, and then
// checks handle lookup, the byte layout of bitmaps and contexts laid over a surface. A selected
// object stays tied to its context until another replaces it or the context is deleted, so tests
// release it one way or the other before they expect DeleteObject to succeed. Failure shows only
// in return values: null, zero, FALSE or CLR_INVALID. Object counts are compared with a baseline
// taken at the start of the test, as other objects may be alive.
TEST(GdiObjects, NewMemoryContextHoldsAMonochromeBitmapAndMakesMonoCompatibles) {
  const HDC dc = CreateCompatibleDC(nullptr);
  BITMAP info{};
  ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmBitsPixel, 1);
  const HBITMAP mono = CreateCompatibleBitmap(dc, 8, 8);
  ASSERT_EQ(GetObjectA(mono, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmBitsPixel, 1);
  // Eight 1-bit pixels fill one byte, and rows are padded to 2 bytes.
  EXPECT_EQ(info.bmWidthBytes, 2);
  const HBITMAP colour = CreateBitmap(3, 2, 1, 32, nullptr);
  SelectObject(dc, colour);
  // The depth comes from the bitmap selected at this moment, so the same call now gives 32 bits; 5
  // pixels of 4 bytes make the 20-byte row.
  const HBITMAP second = CreateCompatibleBitmap(dc, 5, 4);
  ASSERT_EQ(GetObjectA(second, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmWidthBytes, 20);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
  // Deleting the context also releases the colour bitmap still selected in it, without which its
  // DeleteObject would fail.
  DeleteDC(dc);
  for (HBITMAP b : {mono, colour, second}) EXPECT_TRUE(DeleteObject(b));
}

TEST(GdiObjects, SelectedObjectsCannotBeDeletedAndStaleHandlesFail) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HGDIOBJ stock = SelectObject(dc, brush);
  EXPECT_EQ(stock, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, stock), brush);  // returns the previous object
  SelectObject(dc, brush);
  EXPECT_FALSE(DeleteObject(brush));
  SelectObject(dc, stock);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(dc, brush), nullptr);
  // With a null buffer GetObjectA reports the size needed, so 0 means that the handle is no longer
  // known.
  EXPECT_EQ(GetObjectA(brush, 0, nullptr), 0);
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects survive
  EXPECT_NE(GetObjectA(GetStockObject(BLACK_PEN), 0, nullptr), 0);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  // BLACKNESS needs no source, so the stale target is what makes this fail, not the null source.
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(WHITE_BRUSH)), nullptr);
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x1234)));
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneContextAtATime) {
  const HDC a = CreateCompatibleDC(nullptr);
  const HDC b = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  const HGDIOBJ oldA = SelectObject(a, bitmap);
  EXPECT_NE(oldA, nullptr);
  // The bitmap is still held by the first context, so the second gets null until the next line
  // puts the old bitmap back.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  SelectObject(a, oldA);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  DeleteDC(b);
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(a);
}

TEST(GdiObjects, SaveAndRestoreWithAbsoluteAndRelativeLevels) {
  const HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, RGB(1, 0, 0));
  EXPECT_EQ(SaveDC(dc), 1);
  SetTextColor(dc, RGB(2, 0, 0));
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(3, 0, 0));
  // -1 names the latest save, level 2, and uses it up; that is why the next SaveDC returns 2
  // again.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(2, 0, 0));
  EXPECT_EQ(SaveDC(dc), 2);
  // Going back to level 1 drops level 2 as well, which leaves no saved state for the two calls
  // that fail below.
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 0, 0));
  EXPECT_FALSE(RestoreDC(dc, 1));  // level 1 is used up
  EXPECT_FALSE(RestoreDC(dc, -1));
  DeleteDC(dc);
}

TEST(GdiObjects, ModesAndColoursReturnThePreviousValue) {
  const HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and changes nothing: the next call still reports TRANSPARENT as the
  // previous mode.
  EXPECT_EQ(SetBkMode(dc, 7), 0);
  EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
  EXPECT_EQ(SetBkColor(dc, RGB(9, 8, 7)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(dc, 0), RGB(9, 8, 7));
  EXPECT_EQ(SetTextColor(dc, RGB(1, 1, 1)), RGB(0, 0, 0));
  DeleteDC(dc);
}

TEST(GdiObjects, SizeLimitsAndBadArgumentsFailCleanly) {
  // Taken before the failing calls, so that a handle left behind by one of them would show as a
  // higher count.
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  EXPECT_EQ(CreateBitmap(16385, 1, 1, 32, nullptr), nullptr);
  // At 4 bytes a pixel this asks for 16384 * 16384 * 4 bytes, which is 1 GiB.
  EXPECT_EQ(CreateBitmap(16384, 16384, 1, 32, nullptr), nullptr);  // over 256 MiB
  EXPECT_EQ(CreateBitmap(-1, 4, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), nullptr);
  EXPECT_EQ(CreatePen(3, 1, 0), nullptr);
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP empty = CreateCompatibleBitmap(dc, 0, 5);  // Windows gives 1 x 1 mono
  BITMAP info{};
  ASSERT_NE(GetObjectA(empty, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmBitsPixel, 1);
  DeleteObject(empty);
  DeleteDC(dc);
}

TEST(GdiObjects, LiveObjectsAndContextsAreCounted) {
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  GetStockObject(WHITE_BRUSH);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HPEN pen = CreatePen(PS_SOLID, 1, 0);
  // The context counts as well as the pen, hence 2.
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 2);
  DeleteObject(pen);
  DeleteDC(dc);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}

TEST(GdiObjects, BitmapsAreFoundFromTheLowWordOfTheirHandle) {
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  const WORD low = LOWORD(reinterpret_cast<DWORD_PTR>(bitmap));
  EXPECT_EQ(detail::FindBitmapByLowWord(low), bitmap);
  const HBRUSH brush = CreateSolidBrush(0);
  // The lookup answers for bitmaps only, so a live brush gives null.
  EXPECT_EQ(detail::FindBitmapByLowWord(LOWORD(reinterpret_cast<DWORD_PTR>(brush))), nullptr);
  DeleteObject(bitmap);
  EXPECT_EQ(detail::FindBitmapByLowWord(low), nullptr);
  DeleteObject(brush);
}

TEST(GdiObjects, BitsRoundTripInWindowsLayout) {
  // The leftmost pixel is the highest bit: 0xA0 sets pixels 0 and 2 of the first row, 0x40 sets
  // pixel 1 of the second.
  const BYTE mono[4] = {0xA0, 0x00, 0x40, 0x00};  // 3 x 2, rows padded to 2 bytes
  const HBITMAP m = CreateBitmap(3, 2, 1, 1, mono);
  BYTE back[4] = {};
  EXPECT_EQ(GetBitmapBits(m, sizeof back, back), 4);
  EXPECT_EQ(std::vector<BYTE>(back, back + 4), std::vector<BYTE>(mono, mono + 4));
  const DWORD colour[2] = {0x00112233, 0x00445566};
  const HBITMAP c = CreateBitmap(2, 1, 1, 32, colour);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, c);
  // The bitmap's 32-bit value keeps red in bits 16 to 23, while a COLORREF keeps it in the lowest
  // byte, so the two orders are converted on reading.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x11, 0x22, 0x33));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(m);
  DeleteObject(c);
}

// A context on a surface owned elsewhere: moved by its origin, clipped to its rectangle.
TEST(GdiObjects, SurfaceContextPaintsThroughOriginAndClip) {
  detail::Surface surface(10, 10, 0x00FFFFFF);
  // The clip is in surface coordinates with right and bottom exclusive: columns 2 to 5 and rows 3
  // to 7 can be painted.
  const HDC dc = detail::CreateSurfaceDC(&surface, POINT{2, 3}, RECT{2, 3, 6, 8});
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(PatBlt(dc, -5, -5, 50, 50, BLACKNESS));
  EXPECT_EQ(surface.Row(3)[2], 0u);
  EXPECT_EQ(surface.Row(7)[5], 0u);
  EXPECT_EQ(surface.Row(2)[2], 0x00FFFFFFu);
  EXPECT_EQ(surface.Row(3)[6], 0x00FFFFFFu);
  // Logical (0, 0) plus the origin (2, 3) lands on row 3, column 2.
  EXPECT_EQ(SetPixel(dc, 0, 0, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(surface.Row(3)[2], 0x00FF0000u);
  EXPECT_FALSE(DeleteDC(dc));  // not a memory context
  EXPECT_TRUE(detail::DeleteSurfaceDC(dc));
  EXPECT_FALSE(detail::DeleteSurfaceDC(dc));
}

// The screen composed by what changed: after each change the capture equals the screen put
// together afresh from the windows' own pictures, and the damage names what changed.
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "WindowFixture.h"

using namespace win;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

std::vector<std::uint32_t> Pixels(HBITMAP bitmap, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  GetBitmapBits(bitmap, static_cast<LONG>(pixels.size() * 4), pixels.data());
  return pixels;
}

// A colour as the screen's pixels hold it (0x00RRGGBB).
std::uint32_t PixelOf(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

bool Inside(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

class ScreenDamageTest : public xevtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(xev::SetDesktopSize(kWidth, kHeight));
    back = Framed("Back", 20, 20, 200, 140, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    front = Framed("Front", 100, 80, 200, 140, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    xev::PumpUntilIdle();
  }
  void TearDown() override {
    WindowTest::TearDown();
    xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight);
  }

  // The screen put together from nothing: the desktop colour, then each shown window's own
  // picture at its place, from the bottom of the z-order up.
  std::vector<std::uint32_t> Expected() const {
    std::vector<std::uint32_t> screen(kWidth * kHeight, PixelOf(GetSysColor(COLOR_BACKGROUND)));
    std::vector<HWND> order;
    for (HWND h = GetWindow(back, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT)) order.push_back(h);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if (!IsWindowVisible(*it) || IsIconic(*it)) continue;
      RECT r{};
      GetWindowRect(*it, &r);
      HBITMAP own = xev::CaptureWindow(*it);
      const std::vector<std::uint32_t> pixels = Pixels(own, r.right - r.left, r.bottom - r.top);
      DeleteObject(own);
      for (int y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, kHeight); ++y)
        for (int x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, kWidth); ++x)
          screen[y * kWidth + x] = pixels[(y - r.top) * (r.right - r.left) + (x - r.left)];
    }
    return screen;
  }
  static std::vector<std::uint32_t> Captured() {
    HBITMAP screen = xev::CaptureScreen();
    std::vector<std::uint32_t> pixels = Pixels(screen, kWidth, kHeight);
    DeleteObject(screen);
    return pixels;
  }
  static void Fill(HWND hwnd, RECT r, int colour) {
    HDC dc = GetDC(hwnd);
    FillRect(dc, &r, GetSysColorBrush(colour));
    ReleaseDC(hwnd, dc);
  }

  HWND back = nullptr;
  HWND front = nullptr;
};

// Each step changes the screen in one of the ways the desktop has to notice.
TEST_F(ScreenDamageTest, EveryChangeReachesTheComposedScreen) {
  const std::vector<std::uint32_t> first = Captured();
  EXPECT_EQ(first, Expected());
  HWND popup = nullptr;
  const struct {
    const char* change;
    std::function<void()> apply;
  } steps[] = {
      {"painting the back window where the front one covers part of it",
       [&] {
         Fill(back, RECT{90, 40, 150, 80}, COLOR_HIGHLIGHT);
       }},
      {"moving the front window", [&] { SetWindowPos(front, nullptr, 60, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"resizing it", [&] { SetWindowPos(front, nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER); }},
      {"raising the back window", [&] { SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"showing a topmost popup",
       [&] {
         popup = CreateWindowExA(WS_EX_TOPMOST, kClass, "", WS_POPUP | WS_BORDER | WS_VISIBLE, 150, 50, 100, 120,
                                 nullptr, nullptr, nullptr, nullptr);
         xev::PumpUntilIdle();
       }},
      {"painting the popup",
       [&] {
         Fill(popup, RECT{0, 20, 98, 40}, COLOR_HIGHLIGHT);
       }},
      {"hiding the popup", [&] { ShowWindow(popup, SW_HIDE); }},
      {"painting it while hidden and showing it again",
       [&] {
         Fill(popup, RECT{0, 60, 98, 80}, COLOR_BTNSHADOW);
         ShowWindow(popup, SW_SHOWNA);
       }},
      {"minimizing the back window", [&] { ShowWindow(back, SW_MINIMIZE); }},
      {"destroying the popup", [&] { DestroyWindow(popup); }},
  };
  for (const auto& step : steps) {
    step.apply();
    EXPECT_EQ(Captured(), Expected()) << step.change;
  }
}

TEST_F(ScreenDamageTest, DamageNamesWhatChanged) {
  std::vector<RECT> damage = xev::TakeScreenDamage();
  const RECT screen{0, 0, kWidth, kHeight};
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_TRUE(EqualRect(&damage[0], &screen));
  EXPECT_TRUE(xev::TakeScreenDamage().empty());

  // Two entries of a hover, one below the other: one rectangle exactly around both. The
  // front window's client area starts below its caption.
  POINT origin{0, 0};
  ClientToScreen(front, &origin);
  Fill(front, RECT{10, 10, 60, 20}, COLOR_HIGHLIGHT);
  Fill(front, RECT{10, 20, 60, 30}, COLOR_MENU);
  damage = xev::TakeScreenDamage();
  ASSERT_EQ(damage.size(), 1u);
  const RECT hover{origin.x + 10, origin.y + 10, origin.x + 60, origin.y + 30};
  EXPECT_TRUE(EqualRect(&damage[0], &hover));

  // Two places apart stay apart; taking the damage leaves the screen to compose them.
  Fill(front, RECT{0, 0, 5, 5}, COLOR_HIGHLIGHT);
  Fill(front, RECT{50, 50, 55, 55}, COLOR_HIGHLIGHT);
  EXPECT_EQ(xev::TakeScreenDamage().size(), 2u);
  EXPECT_EQ(Captured(), Expected());

  // A move names the old and the new place, cut to the desktop, never overlapping.
  RECT before{};
  GetWindowRect(front, &before);
  SetWindowPos(front, nullptr, 250, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT after{};
  GetWindowRect(front, &after);
  damage = xev::TakeScreenDamage();
  RECT shownAfter{};
  IntersectRect(&shownAfter, &after, &screen);
  for (const RECT* place : {&before, &shownAfter}) {
    bool covered = false;
    for (const RECT& r : damage) covered = covered || Inside(r, *place);
    EXPECT_TRUE(covered);
  }
  for (std::size_t i = 0; i < damage.size(); ++i) {
    EXPECT_TRUE(Inside(screen, damage[i]));
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      RECT common{};
      EXPECT_FALSE(IntersectRect(&common, &damage[i], &damage[j]));
    }
  }
  EXPECT_EQ(Captured(), Expected());
}

// Drawing on the screen itself shows, as on a real screen, until a window changes over it.
TEST_F(ScreenDamageTest, DrawingOnTheScreenShowsUntilAWindowCoversIt) {
  xev::TakeScreenDamage();
  HDC screen = GetDC(nullptr);
  const RECT mark{250, 10, 260, 20};
  FillRect(screen, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetPixel(screen, 255, 15), GetSysColor(COLOR_HIGHLIGHT));
  ReleaseDC(nullptr, screen);
  const std::vector<RECT> damage = xev::TakeScreenDamage();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_TRUE(EqualRect(&damage[0], &mark));
  std::vector<std::uint32_t> expected = Expected();
  for (int y = mark.top; y < mark.bottom; ++y)
    for (int x = mark.left; x < mark.right; ++x) expected[y * kWidth + x] = PixelOf(GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Captured(), expected);
  EXPECT_NE(Captured(), Expected());

  // The front window moved over the mark covers it, and moved back leaves the desktop there.
  SetWindowPos(front, nullptr, 200, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Captured(), Expected());
  SetWindowPos(front, nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Captured(), Expected());
}

// A window's own picture, which the headless desktop keeps for every window.
class WindowPictureTest : public xevtest::WindowTest {};

// Before its first paint a window's picture is the face colour, up to its last pixel (7 x 13
// pixels: no whole number of the blocks a fill takes at once).
TEST_F(WindowPictureTest, ANewWindowShowsTheFaceColourEverywhereUntilItPaints) {
  HWND hwnd = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 7, 13, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  HDC dc = GetWindowDC(hwnd);
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(GetPixel(dc, x, y), GetSysColor(COLOR_3DFACE)) << x << "," << y;
  ReleaseDC(hwnd, dc);
  DestroyWindow(hwnd);
}

}  // namespace

// The composed desktop: two overlapping framed windows, the front one active.
#include "Golden.h"
#include "WindowFixture.h"

using namespace win;

namespace {

class DesktopGoldenTest : public xevtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(xev::SetDesktopSize(320, 240));
  }
  void TearDown() override {
    WindowTest::TearDown();
    xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight);
  }
};

TEST_F(DesktopGoldenTest, TwoOverlappingFramedWindows) {
  HWND back = Framed("Back", 20, 20, 200, 140, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND front = Framed("Front", 100, 80, 200, 140, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  xev::PumpUntilIdle();
  ASSERT_EQ(GetActiveWindow(), front);
  HBITMAP screen = xev::CaptureScreen();
  EXPECT_TRUE(xevtest::MatchesGolden("desktop_two_windows", screen));
  DeleteObject(screen);

  // A window's own capture is what it painted, also where another window covers it.
  HBITMAP own = xev::CaptureWindow(back);
  BITMAP info{};
  ASSERT_TRUE(GetObjectA(own, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 200);
  EXPECT_EQ(info.bmHeight, 140);
  DeleteObject(own);
  EXPECT_EQ(xev::CaptureWindow(nullptr), nullptr);
  EXPECT_FALSE(xev::SetDesktopSize(0, 10));
}

}  // namespace

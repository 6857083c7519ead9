// A parent's painting and its children: without WS_CLIPCHILDREN the children repaint over
// it (frame and client), with WS_CLIPCHILDREN its painting leaves them out.
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include "WindowFixture.h"

using namespace win;

namespace {

constexpr COLORREF kParentFill = RGB(200, 30, 30);
constexpr COLORREF kChildFill = RGB(30, 30, 200);

// Fills the whole client area in the colour kept in the window's user data.
LRESULT CALLBACK FillingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return xevtest::RecordingProc(hwnd, msg, wParam, lParam);
  xevtest::Log().push_back(xevtest::Received{hwnd, msg, wParam, lParam});
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
  return 0;
}

class ChildPaintTest : public xevtest::WindowTest {
 protected:
  static constexpr const char* kFilling = "XevFillingWindow";

  void SetUp() override {
    WindowTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = FillingProc;
    wc.lpszClassName = kFilling;
    RegisterClassA(&wc);
  }
  void TearDown() override {
    WindowTest::TearDown();
    UnregisterClassA(kFilling, nullptr);
  }

  static HWND Make(DWORD style, HWND parent, int x, int y, int w, int h, COLORREF fill) {
    HWND hwnd = CreateWindowExA(0, kFilling, "Doc", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(fill));
    return hwnd;
  }

  // A shown parent (300 x 220 at 40, 40) holding a shown captioned child at (20, 20) in its
  // client area, everything painted.
  void Build(DWORD parentStyle) {
    parent = Make(parentStyle | WS_VISIBLE, nullptr, 40, 40, 300, 220, kParentFill);
    child = Make(WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_CLIPSIBLINGS, parent, 20, 20, 160, 110, kChildFill);
    xev::PumpUntilIdle();
    ShowWindow(child, SW_SHOW);
    xev::PumpUntilIdle();
    xevtest::Log().clear();
  }

  // The pixel at (x, y) of the screen, x and y relative to `hwnd`'s window rectangle.
  static COLORREF At(HWND hwnd, int x, int y) {
    RECT r;
    GetWindowRect(hwnd, &r);
    HBITMAP screen = xev::CaptureScreen();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, screen);
    const COLORREF c = GetPixel(dc, r.left + x, r.top + y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(screen);
    return c;
  }

  // The child's caption, its frame, the middle of its client area, and the parent's client
  // area beside the child.
  void ExpectChildOnTop() {
    RECT cr;
    GetClientRect(child, &cr);
    EXPECT_EQ(At(child, 30, GetSystemMetrics(SM_CYFRAME) + 3), GetSysColor(COLOR_ACTIVECAPTION) & 0xFFFFFF)
        << "caption";
    EXPECT_NE(At(child, 1, 60), kParentFill) << "frame";
    EXPECT_NE(At(child, 1, 60), kChildFill) << "frame";
    EXPECT_EQ(At(child, 80, 70), kChildFill) << "client";
    RECT pr;
    GetClientRect(parent, &pr);
    POINT beside{pr.right - 10, pr.bottom - 10};
    ClientToScreen(parent, &beside);
    RECT wr;
    GetWindowRect(parent, &wr);
    EXPECT_EQ(At(parent, beside.x - wr.left, beside.y - wr.top), kParentFill) << "parent";
  }

  HWND parent = nullptr;
  HWND child = nullptr;
};

TEST_F(ChildPaintTest, ChildRepaintsFrameAndClientAfterTheParentThatCoversIt) {
  Build(WS_OVERLAPPEDWINDOW);
  SendMessageA(child, WM_NCACTIVATE, TRUE, 0);
  ExpectChildOnTop();

  // Updated at once: the parent, then the child's frame and client area.
  InvalidateRect(parent, nullptr, TRUE);
  UpdateWindow(parent);
  ExpectChildOnTop();
  std::vector<std::pair<HWND, UINT>> order;
  for (const xevtest::Received& r : xevtest::Log())
    if (r.message == WM_PAINT || r.message == WM_NCPAINT) order.emplace_back(r.hwnd, r.message);
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{parent, WM_PAINT}, {child, WM_NCPAINT}, {child, WM_PAINT}}));

  // Through the queue, for part of the parent that meets only the child's frame.
  xevtest::Log().clear();
  RECT edge{20, 60, 22, 62};
  InvalidateRect(parent, &edge, TRUE);
  xev::PumpUntilIdle();
  ExpectChildOnTop();
  EXPECT_EQ(Count(child, WM_NCPAINT), 1);

  // Part of the parent away from the child leaves the child alone.
  xevtest::Log().clear();
  RECT away{250, 150, 260, 160};
  InvalidateRect(parent, &away, TRUE);
  xev::PumpUntilIdle();
  EXPECT_EQ(Count(parent, WM_PAINT), 1);
  EXPECT_EQ(Count(child, WM_PAINT) + Count(child, WM_NCPAINT), 0);

  // A child moved and resized shows at its new place over the repainted parent.
  SetWindowPos(child, nullptr, 60, 50, 150, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  xev::PumpUntilIdle();
  ExpectChildOnTop();
}

TEST_F(ChildPaintTest, ClipChildrenKeepsTheParentsPaintingOffTheChild) {
  Build(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
  SendMessageA(child, WM_NCACTIVATE, TRUE, 0);
  ExpectChildOnTop();

  InvalidateRect(parent, nullptr, TRUE);
  UpdateWindow(parent);
  EXPECT_EQ(Count(parent, WM_PAINT), 1);
  EXPECT_EQ(Count(child, WM_PAINT) + Count(child, WM_NCPAINT), 0);
  ExpectChildOnTop();

  // A context of the parent paints around the child, also its window context.
  for (HDC dc : {GetDC(parent), GetWindowDC(parent)}) {
    RECT all{-50, -50, 500, 500};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(parent, dc);
  }
  EXPECT_EQ(At(child, 80, 70), kChildFill);
  EXPECT_EQ(At(child, 30, GetSystemMetrics(SM_CYFRAME) + 3), GetSysColor(COLOR_ACTIVECAPTION) & 0xFFFFFF);
  EXPECT_EQ(At(child, -1, 60), RGB(255, 255, 255));
  EXPECT_EQ(At(parent, 5, 5), RGB(255, 255, 255));
}

TEST_F(ChildPaintTest, SiblingsWithClipSiblingsKeepOffTheOnesAbove) {
  Build(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
  constexpr COLORREF kGreen = RGB(30, 160, 30);
  // A second child, made after the first and so below it, under the first's lower right part.
  HWND below = Make(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, parent, 120, 80, 100, 80, kGreen);
  xev::PumpUntilIdle();
  ASSERT_EQ(GetWindow(parent, GW_CHILD), child);
  ASSERT_EQ(GetWindow(child, GW_HWNDNEXT), below);
  xevtest::Log().clear();
  InvalidateRect(below, nullptr, TRUE);
  UpdateWindow(below);
  EXPECT_EQ(Count(below, WM_PAINT), 1);
  EXPECT_EQ(At(below, 10, 10), kChildFill) << "the child above keeps the repainted one off";
  EXPECT_EQ(At(below, 80, 60), kGreen);

  // Brought to the top, the lower child shows over the other where they meet.
  SetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  xev::PumpUntilIdle();
  EXPECT_EQ(At(below, 10, 10), kGreen);
  EXPECT_EQ(At(child, 80, 70), kChildFill);
}

}  // namespace

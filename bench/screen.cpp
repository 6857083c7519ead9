// The screen of a 1920 x 1200 desktop with a form and an open-sized popup on it: getting a
// screen context and measuring a caption on it (what every WM_MEASUREITEM does) beside the
// same on a memory context, and reading a screen pixel after a hover changed two entries of
// the popup beside the same paint and read on a bitmap.
#include <benchmark/benchmark.h>
#include <win/Desktop.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <cstring>

namespace {

using namespace win;

struct Desktop {
  HWND form = nullptr;
  HWND popup = nullptr;
  HFONT font = nullptr;

  Desktop() {
    xev::SetDesktopSize(1920, 1200);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "ScreenBenchWindow";
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClassA(&wc);
    form = CreateWindowExA(0, wc.lpszClassName, "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 800, 600, nullptr,
                           nullptr, nullptr, nullptr);
    popup = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 300, 200, 220, 900, nullptr,
                            nullptr, nullptr, nullptr);
    UpdateWindow(form);
    UpdateWindow(popup);
    LOGFONTA log{};
    log.lfHeight = -11;
    std::strcpy(log.lfFaceName, "MS Sans Serif");
    font = CreateFontIndirectA(&log);
    ReleaseDC(nullptr, GetDC(nullptr));  // the first composition
    HDC screen = GetDC(nullptr);
    GetPixel(screen, 0, 0);
    ReleaseDC(nullptr, screen);
  }
  ~Desktop() {
    DeleteObject(font);
    xev::ResetDesktop();
    UnregisterClassA("ScreenBenchWindow", nullptr);
    xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
};

SIZE MeasureOn(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32A(dc, "Open Recent Projects", 20, &size);
  SelectObject(dc, old);
  return size;
}

void BM_MeasureOnScreenDC(benchmark::State& state) {
  Desktop d;
  for (auto _ : state) {
    HDC dc = GetDC(nullptr);
    benchmark::DoNotOptimize(MeasureOn(dc, d.font));
    ReleaseDC(nullptr, dc);
  }
}
BENCHMARK(BM_MeasureOnScreenDC)->Unit(benchmark::kMicrosecond);

// Baseline: the same measuring on a memory context made and freed each time.
void BM_MeasureOnMemoryDC(benchmark::State& state) {
  Desktop d;
  for (auto _ : state) {
    HDC dc = CreateCompatibleDC(nullptr);
    benchmark::DoNotOptimize(MeasureOn(dc, d.font));
    DeleteDC(dc);
  }
}
BENCHMARK(BM_MeasureOnMemoryDC)->Unit(benchmark::kMicrosecond);

void PaintTwoRows(HDC dc, bool flip) {
  const RECT a{3, 100, 217, 120};
  const RECT b{3, 120, 217, 140};
  FillRect(dc, &a, GetSysColorBrush(flip ? COLOR_HIGHLIGHT : COLOR_MENU));
  FillRect(dc, &b, GetSysColorBrush(flip ? COLOR_MENU : COLOR_HIGHLIGHT));
}

// A hover changes two entries of the popup; then someone reads the screen.
void BM_ScreenReadAfterHover(benchmark::State& state) {
  Desktop d;
  bool flip = false;
  for (auto _ : state) {
    HDC dc = GetWindowDC(d.popup);
    PaintTwoRows(dc, flip = !flip);
    ReleaseDC(d.popup, dc);
    HDC screen = GetDC(nullptr);
    benchmark::DoNotOptimize(GetPixel(screen, 310, 310));
    ReleaseDC(nullptr, screen);
  }
}
BENCHMARK(BM_ScreenReadAfterHover)->Unit(benchmark::kMicrosecond);

// Baseline: the same two rows painted on a bitmap of the popup's size and a pixel read back.
void BM_BitmapReadAfterSamePaint(benchmark::State& state) {
  Desktop d;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(220, 900, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  bool flip = false;
  for (auto _ : state) {
    PaintTwoRows(dc, flip = !flip);
    benchmark::DoNotOptimize(GetPixel(dc, 10, 110));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}
BENCHMARK(BM_BitmapReadAfterSamePaint)->Unit(benchmark::kMicrosecond);

}  // namespace

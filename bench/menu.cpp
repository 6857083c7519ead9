// Opening, painting and closing a 40-entry text popup, beside a fill of the same pixels.
#include <benchmark/benchmark.h>
#include <win/Desktop.h>
#include <win/WinGdi.h>
#include <win/WinMenu.h>
#include <win/WinUserDraw.h>

#include <string>

namespace {

using namespace win;

// The popup's window exists only while TrackPopupMenu runs, so the constructor tracks the menu
// once and Proc records the window's size for both benchmarks.
struct PopupFixture {
  HWND owner = nullptr;
  HMENU menu = CreatePopupMenu();
  SIZE size{0, 0};

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // While a menu waits for input, its owner gets this message with the menu window's handle in
    // lParam.
    if (msg == WM_ENTERIDLE) {
      auto* self = reinterpret_cast<PopupFixture*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      RECT r{};
      GetWindowRect(reinterpret_cast<HWND>(lParam), &r);
      self->size = {r.right - r.left, r.bottom - r.top};
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  PopupFixture() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "MenuBenchOwner";
    RegisterClassA(&wc);
    owner = CreateWindowExA(0, "MenuBenchOwner", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    // Must precede the tracking below, since Proc writes through this pointer without a null
    // check.
    SetWindowLongPtrA(owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    for (int i = 0; i < 40; ++i) {
      const std::string text = "Entry &" + std::to_string(i) + "\tCtrl+" + std::to_string(i);
      // Identifiers run from 100 to 139, so none equals the 0 that TPM_RETURNCMD returns for a
      // cancelled menu. Entries 0, 7, 14, 21, 28 and 35 are checked.
      AppendMenuA(menu, MF_STRING | (i % 7 == 0 ? MF_CHECKED : 0), static_cast<UINT_PTR>(100 + i), text.c_str());
    }
    TrackPopupMenu(menu, 0, 10, 10, 0, owner, nullptr);  // no input: measures the popup and cancels
  }
  ~PopupFixture() {
    DestroyMenu(menu);
    xev::ResetDesktop();
  }
};

void BM_OpenPaintClosePopup(benchmark::State& state) {
  PopupFixture f;
  for (auto _ : state) {
    // Posted beforehand because TrackPopupMenu blocks until the menu closes; its loop takes the
    // waiting Escape from the queue. Each iteration needs its own.
    PostMessageA(f.owner, WM_KEYDOWN, VK_ESCAPE, 1);
    benchmark::DoNotOptimize(TrackPopupMenu(f.menu, TPM_RETURNCMD, 10, 10, 0, f.owner, nullptr));
  }
  state.counters["pixels"] = static_cast<double>(f.size.cx) * f.size.cy;
}
BENCHMARK(BM_OpenPaintClosePopup);

// Baseline: filling a bitmap of the popup's size once with the menu colour.
void BM_FillPopupPixels(benchmark::State& state) {
  // Built only for the measured size; its popup is already closed here.
  PopupFixture f;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(f.size.cx, f.size.cy, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, f.size.cx, f.size.cy};
  for (auto _ : state) benchmark::DoNotOptimize(FillRect(dc, &all, GetSysColorBrush(COLOR_MENU)));
  // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  state.counters["pixels"] = static_cast<double>(f.size.cx) * f.size.cy;
}
BENCHMARK(BM_FillPopupPixels);

}  // namespace

// SendMessageA through three subclassing procedures (bound to objects through the thunk
// pool, as menu hooks are) beside a direct call of the innermost procedure.
#include <benchmark/benchmark.h>
#include <win/Desktop.h>
#include <win/WinUser.h>

#include <array>

namespace {

using namespace win;

LRESULT CALLBACK Innermost(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return static_cast<LRESULT>(wParam + 1);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Layer {
  WNDPROC old = nullptr;
  static LRESULT Target(void* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(static_cast<Layer*>(self)->old, hwnd, msg, wParam, lParam);
  }
};

struct Subclassed {
  HWND hwnd = nullptr;
  std::array<Layer, 3> layers;
  std::array<WNDPROC, 3> procs{};

  Subclassed() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Innermost;
    wc.lpszClassName = "XevBenchInnermost";
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      procs[i] = xev::AllocateProcThunk(&layers[i], &Layer::Target);
      layers[i].old =
          reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procs[i])));
    }
  }
  ~Subclassed() {
    DestroyWindow(hwnd);
    for (WNDPROC p : procs) xev::FreeProcThunk(p);
    UnregisterClassA("XevBenchInnermost", nullptr);
  }
};

void BM_SendMessageThroughThreeSubclasses(benchmark::State& state) {
  Subclassed window;
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(window.hwnd, WM_USER, i++, 0));
}
BENCHMARK(BM_SendMessageThroughThreeSubclasses);

void BM_DirectCallOfInnermost(benchmark::State& state) {
  Subclassed window;
  // Called through a pointer the compiler cannot see through, as a window procedure is.
  WNDPROC proc = Innermost;
  benchmark::DoNotOptimize(proc);
  WPARAM i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(proc(window.hwnd, WM_USER, i++, 0));
}
BENCHMARK(BM_DirectCallOfInnermost);

}  // namespace

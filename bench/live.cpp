// The live back end on an X server (run it under xvfb-run, or on a display): presenting a
// full frame through MIT-SHM beside a full-frame PutImage of the same size, presenting what a
// hover changes (two menu entries) beside the full frame, and the CPU an idle application
// uses over 2 s beside a bare poll() of the same length.
#include <benchmark/benchmark.h>
#include <live/X11Desktop.h>
#include <poll.h>
#include <sys/resource.h>
#include <win/Desktop.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace win;

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A desktop of the benchmark's size with a form and a menu-sized popup on it, shown in an X
// window; null when there is no display.
struct LiveDesktop {
  std::unique_ptr<live::X11Desktop> screen;
  std::string error;
  HWND form = nullptr;
  HWND popup = nullptr;

  LiveDesktop(int width, int height, bool shm) {
    xev::SetDesktopSize(width, height);
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "LiveBenchWindow";
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClassA(&wc);
    form = CreateWindowExA(0, wc.lpszClassName, "Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, width - 120,
                           height - 120, nullptr, nullptr, nullptr, nullptr);
    popup = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 60, 80, 200, 300, nullptr,
                            nullptr, nullptr, nullptr);
    UpdateWindow(form);
    UpdateWindow(popup);
    live::LiveOptions options;
    options.useShm = shm;
    screen = live::X11Desktop::Open(options, &error);
    if (screen) screen->Present();
  }
  ~LiveDesktop() {
    screen.reset();
    xev::ResetDesktop();
    UnregisterClassA("LiveBenchWindow", nullptr);
    xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight);
  }
  LiveDesktop(const LiveDesktop&) = delete;
  LiveDesktop& operator=(const LiveDesktop&) = delete;

  // A hover moves the highlight: the entry left and the entry entered are painted again.
  void Hover(int step) {
    HDC dc = GetDC(popup);
    const int from = step % 15, to = (step + 1) % 15;
    RECT left{3, 3 + from * 19, 197, 22 + from * 19}, entered{3, 3 + to * 19, 197, 22 + to * 19};
    FillRect(dc, &left, GetSysColorBrush(COLOR_MENU));
    FillRect(dc, &entered, GetSysColorBrush(COLOR_HIGHLIGHT));
    ReleaseDC(popup, dc);
  }
};

void FullFrame(benchmark::State& state, bool shm) {
  LiveDesktop desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), shm);
  if (!desktop.screen) return state.SkipWithError(desktop.error.c_str());
  if (shm && !desktop.screen->UsesShm()) return state.SkipWithError("the server has no MIT-SHM for us");
  const RECT all{0, 0, static_cast<LONG>(state.range(0)), static_cast<LONG>(state.range(1))};
  for (auto _ : state) desktop.screen->PresentRects({all});
  state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1) * 4);
}

// What a hover costs: composing and putting only the damage of two entries.
void BM_PresentHover(benchmark::State& state) {
  LiveDesktop desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  if (!desktop.screen) return state.SkipWithError(desktop.error.c_str());
  int step = 0;
  const std::uint64_t pixelsBefore = desktop.screen->Stats().pixels;
  for (auto _ : state) {
    desktop.Hover(step++);
    desktop.screen->Present();
  }
  state.counters["pixels_per_hover"] =
      static_cast<double>(desktop.screen->Stats().pixels - pixelsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PresentHover)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The same hover presented as a full frame through MIT-SHM, as a presenter without damage would.
void BM_PresentHoverFullFrame(benchmark::State& state) {
  LiveDesktop desktop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
  if (!desktop.screen) return state.SkipWithError(desktop.error.c_str());
  const RECT all{0, 0, static_cast<LONG>(state.range(0)), static_cast<LONG>(state.range(1))};
  int step = 0;
  for (auto _ : state) {
    desktop.Hover(step++);
    desktop.screen->PresentRects({all});
  }
}
BENCHMARK(BM_PresentHoverFullFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_PresentFullFrameShm(benchmark::State& state) { FullFrame(state, true); }
BENCHMARK(BM_PresentFullFrameShm)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The baseline: one full-frame PutImage of the same pixels (cut to the request size), and a
// round trip, on a connection of its own.
void BM_PutImageFullFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return state.SkipWithError("no X display");
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, 24, window, screen->root, 0, 0, static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0,
                    nullptr);
  xcb_map_window(c, window);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, window, 0, nullptr);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x00C0C0C0);
  const std::size_t maxBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - 64;
  const int band = static_cast<int>(maxBytes / (static_cast<std::size_t>(width) * 4));
  for (auto _ : state) {
    for (int top = 0; top < height; top += band) {
      const int rows = std::min(band, height - top);
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, 24,
                    static_cast<std::uint32_t>(width * rows * 4),
                    reinterpret_cast<const std::uint8_t*>(pixels.data() + static_cast<std::size_t>(top) * width));
    }
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
  state.SetBytesProcessed(state.iterations() * width * height * 4);
  xcb_disconnect(c);
}
BENCHMARK(BM_PutImageFullFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// An idle application: shown, nothing happening, a 2 s timer to end the wait. Its CPU time
// beside that of a bare poll() of the same 2 s.
void BM_IdleApplicationCpu(benchmark::State& state) {
  LiveDesktop desktop(640, 480, true);
  if (!desktop.screen) return state.SkipWithError(desktop.error.c_str());
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpu0 = CpuMs();
    const auto wall0 = std::chrono::steady_clock::now();
    const UINT_PTR timer = SetTimer(nullptr, 0, 2000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && !(msg.message == WM_TIMER && msg.wParam == timer))
      DispatchMessageA(&msg);
    KillTimer(nullptr, timer);
    cpu += CpuMs() - cpu0;
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  state.counters["wall_ms"] = wall / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleApplicationCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdlePollBaseline(benchmark::State& state) {
  double cpu = 0;
  for (auto _ : state) {
    const double cpu0 = CpuMs();
    poll(nullptr, 0, 2000);
    cpu += CpuMs() - cpu0;
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdlePollBaseline)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// GDI throughput beside plain memory work on the same pixels: BitBlt with SRCCOPY and a
// general raster operation against memcpy, PatBlt against memset, and TextOutA of a menu
// caption with a warm glyph cache against a memset of its cell. The "ratio" counter is the
// GDI call's time over its baseline's.
#include <benchmark/benchmark.h>
#include <win/WinGdi.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

using namespace win;

namespace {

constexpr int kSide = 256;

struct Canvas {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(kSide, kSide, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

double Seconds(const std::function<void()>& work, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the GDI work as the measured loop and times the baseline beside it in the same run.
void Measure(benchmark::State& state, const std::function<void()>& gdi, const std::function<void()>& baseline,
             std::size_t bytes) {
  for (auto _ : state) {
    gdi();
    benchmark::ClobberMemory();
  }
  constexpr int kRepeats = 200;
  const double g = Seconds(gdi, kRepeats);
  const double b = Seconds(baseline, kRepeats);
  state.counters["ratio"] = b > 0 ? g / b : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BlitAgainstMemcpy(benchmark::State& state, DWORD rop) {
  Canvas source, dest;
  const HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
  const HGDIOBJ old = SelectObject(dest.dc, brush);
  std::vector<std::uint32_t> a(kSide * kSide, 1), b(kSide * kSide);
  Measure(
      state, [&] { BitBlt(dest.dc, 0, 0, kSide, kSide, source.dc, 0, 0, rop); },
      [&] {
        std::memcpy(b.data(), a.data(), b.size() * 4);
        benchmark::DoNotOptimize(b.data());
      },
      a.size() * 4);
  SelectObject(dest.dc, old);
  DeleteObject(brush);
}

void BM_BitBltSrcCopy(benchmark::State& state) { BlitAgainstMemcpy(state, SRCCOPY); }
void BM_BitBltGeneralRop(benchmark::State& state) { BlitAgainstMemcpy(state, 0x00B8074A); }

void BM_PatBlt(benchmark::State& state) {
  Canvas dest;
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HGDIOBJ old = SelectObject(dest.dc, brush);
  std::vector<std::uint32_t> b(kSide * kSide);
  Measure(
      state, [&] { PatBlt(dest.dc, 0, 0, kSide, kSide, PATCOPY); },
      [&] {
        std::memset(b.data(), 0x5A, b.size() * 4);
        benchmark::DoNotOptimize(b.data());
      },
      b.size() * 4);
  SelectObject(dest.dc, old);
  DeleteObject(brush);
}

void BM_TextOutCaption(benchmark::State& state) {
  Canvas dest;
  LOGFONTA log{};
  log.lfHeight = -11;
  std::strcpy(log.lfFaceName, "MS Sans Serif");
  const HFONT font = CreateFontIndirectA(&log);
  const HGDIOBJ old = SelectObject(dest.dc, font);
  const char caption[] = "Open Recent Projects";  // 20 characters
  SIZE size{};
  GetTextExtentPoint32A(dest.dc, caption, 20, &size);
  TextOutA(dest.dc, 0, 0, caption, 20);  // warms the glyph cache
  std::vector<std::uint32_t> cell(static_cast<std::size_t>(size.cx) * size.cy);
  Measure(
      state, [&] { TextOutA(dest.dc, 2, 2, caption, 20); },
      [&] {
        std::memset(cell.data(), 0x5A, cell.size() * 4);
        benchmark::DoNotOptimize(cell.data());
      },
      cell.size() * 4);
  SelectObject(dest.dc, old);
  DeleteObject(font);
}

}  // namespace

BENCHMARK(BM_BitBltSrcCopy);
BENCHMARK(BM_BitBltGeneralRop);
BENCHMARK(BM_PatBlt);
BENCHMARK(BM_TextOutCaption);

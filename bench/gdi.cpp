// GDI throughput beside plain memory work on the same pixels: BitBlt with SRCCOPY and a
// general raster operation against memcpy, PatBlt against memset, and TextOutA of a menu
// caption with a warm glyph cache against a memset of its cell. The "ratio" counter is the
// GDI call's time over its baseline's. Raster operations are also timed against a SRCCOPY
// BitBlt of the same size ("to_copy").
#include <benchmark/benchmark.h>
#include <win/WinGdi.h>

#include <cstdint>
#include <cstring>
#include <ctime>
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

// Processor time, not wall time: the machine running the benchmarks may be shared.
double Seconds(const std::function<void()>& work, int repeats) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < repeats; ++i) work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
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

// A raster operation against a SRCCOPY BitBlt of the same pixels. 0xB8 (the pattern where the
// source is clear, the destination where it is set) has no loop of its own: it takes the path
// every unnamed code takes.
void BM_BitBltRopAgainstCopy(benchmark::State& state, DWORD rop) {
  Canvas source, dest;
  const HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
  const HGDIOBJ old = SelectObject(dest.dc, brush);
  for (auto _ : state) {
    BitBlt(dest.dc, 0, 0, kSide, kSide, source.dc, 0, 0, rop);
    benchmark::ClobberMemory();
  }
  constexpr int kRepeats = 200;
  const double g = Seconds([&] { BitBlt(dest.dc, 0, 0, kSide, kSide, source.dc, 0, 0, rop); }, kRepeats);
  const double c = Seconds([&] { BitBlt(dest.dc, 0, 0, kSide, kSide, source.dc, 0, 0, SRCCOPY); }, kRepeats);
  state.counters["to_copy"] = c > 0 ? g / c : 0;
  SelectObject(dest.dc, old);
  DeleteObject(brush);
}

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
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, general_B8, 0x00B8074A);
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, SRCAND, SRCAND);
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, SRCINVERT, SRCINVERT);
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, MERGECOPY, MERGECOPY);
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, PATINVERT, PATINVERT);
BENCHMARK_CAPTURE(BM_BitBltRopAgainstCopy, DSTINVERT, DSTINVERT);
BENCHMARK(BM_PatBlt);
BENCHMARK(BM_TextOutCaption);

// Painting every entry of a 40-entry owner-drawn submenu (gradient side bar with a caption,
// images, shortcuts), beside a fill of the same pixels in the same run.
#include <SampleMenus.h>
#include <XEVMenu.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;

constexpr int kEntries = 40;

struct SubmenuFixture {
  win::HMODULE package = LoadPackage("XEVMenusC40");
  TForm* form = new TForm(nullptr);
  TXEVPopupMenu* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* parent = new TXEVMenuItem(form);
  std::vector<win::RECT> rects;
  std::unique_ptr<TBitmap> target = std::make_unique<TBitmap>();

  SubmenuFixture() {
    popup->SetImages(ColourSquares(form));
    popup->Items()->Add(parent);
    ShowCaptionedGradientBar(parent->SubMenuDetails());
    for (int i = 0; i < kEntries; ++i) {
      auto* item = new TXEVMenuItem(form);
      item->SetCaption("Entry &" + std::to_string(i));
      item->SetShortCut(ShortCut(static_cast<Word>('A' + i % 26), TShiftState{ssCtrl}));
      item->SetImageIndex(i % 4 == 3 ? -1 : i % 3);
      parent->Add(item);
    }
    // Measured once, as the menu manager does before the popup first shows.
    int width = 0;
    int y = 3;
    for (int i = 0; i < kEntries; ++i) {
      win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, parent->Items(i)->Command(), 0, 0, 0};
      TMessage message{win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure), 0};
      TWMMeasureItem record(message);
      parent->Items(i)->MeasureMenuItem(record);
      width = std::max<int>(width, static_cast<int>(measure.itemWidth) + 12);
      rects.push_back({3, y, 0, y + static_cast<int>(measure.itemHeight)});
      y += static_cast<int>(measure.itemHeight);
    }
    for (win::RECT& r : rects) r.right = 3 + width;
    target->SetSize(width + 6, y + 3);
  }
  ~SubmenuFixture() {
    delete form;
    UnloadPackage(package);
  }
  void PaintAll(win::HDC dc) {
    for (int i = 0; i < kEntries; ++i) {
      win::DRAWITEMSTRUCT request{win::ODT_MENU,
                                  0,
                                  parent->Items(i)->Command(),
                                  win::ODA_DRAWENTIRE,
                                  i == 5 ? win::ODS_SELECTED : 0u,
                                  nullptr,
                                  dc,
                                  rects[static_cast<std::size_t>(i)],
                                  0};
      TMessage message{win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&request), 0};
      TWMDrawItem record(message);
      parent->Items(i)->DrawMenuItem(record);
    }
  }
};

// A popup opening: the bar is rendered once, then every entry is painted.
void BM_PaintSubmenu(benchmark::State& state) {
  SubmenuFixture f;
  const win::HDC dc = f.target->Canvas()->Handle();
  for (auto _ : state) {
    BarBitmapOwner = nullptr;
    f.PaintAll(dc);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PaintSubmenu)->Unit(benchmark::kMicrosecond);

// Repainting the entries of an open popup: the bar comes from the cache.
void BM_RepaintSubmenuCachedBar(benchmark::State& state) {
  SubmenuFixture f;
  const win::HDC dc = f.target->Canvas()->Handle();
  for (auto _ : state) {
    f.PaintAll(dc);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_RepaintSubmenuCachedBar)->Unit(benchmark::kMicrosecond);

// Baseline: filling the same entry rectangles of the same target.
void BM_FillSameEntries(benchmark::State& state) {
  SubmenuFixture f;
  const win::HDC dc = f.target->Canvas()->Handle();
  const win::HBRUSH brush = win::GetSysColorBrush(win::COLOR_MENU);
  for (auto _ : state) {
    for (const win::RECT& r : f.rects) win::FillRect(dc, &r, brush);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FillSameEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

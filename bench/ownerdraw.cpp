// The owner-drawn road of a 44-entry popup (gradient side bar with a caption, images,
// shortcuts, captioned dividers) on a 1920 x 1200 desktop, through the real message road:
// the first open (the menu loop measures every entry, paints the popup and cancels for want
// of input), one WM_MEASUREITEM, the full paint and a hover (two entries repainted) through
// WM_DRAWITEM. Baselines in the same run: a minimal hand-written paint of the same pixels
// (each row filled once, its image, caption and shortcut, the bar's slice copied from a bar
// rendered beforehand), the same for two rows, and the menu loop of a plain text popup.
#include <SampleMenus.h>
#include <XEVMenu.h>
#include <benchmark/benchmark.h>
#include <win/Desktop.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;

constexpr int kEntries = 44;
constexpr int kBarWidth = 24;

bool IsDivider(int i) { return i % 11 == 10; }

struct OwnerDrawnPopup {
  bool sized = win::xev::SetDesktopSize(1920, 1200);
  win::HMODULE package = LoadPackage("XEVMenusC40");
  TForm* form = new TForm(nullptr);
  TXEVPopupMenu* popup = new TXEVPopupMenu(form);
  TImageList* images = ColourSquares(form);
  std::vector<TXEVMenuItem*> items;
  std::vector<win::RECT> rects;
  std::unique_ptr<TBitmap> target = std::make_unique<TBitmap>();

  OwnerDrawnPopup() {
    popup->SetImages(images);
    TXEVSubMenu* details = popup->PopupDetails();
    ShowCaptionedGradientBar(details);
    details->SetBarWidth(kBarWidth);
    for (int i = 0; i < kEntries; ++i) {
      auto* item = new TXEVMenuItem(form);
      if (IsDivider(i)) {
        item->SetCaption(i == 21 ? "Tools" : "-");
        item->SetDivider(true);
      } else {
        item->SetCaption("Entry &" + std::to_string(i));
        item->SetShortCut(ShortCut(static_cast<Word>('A' + i % 26), TShiftState{ssCtrl}));
        item->SetImageIndex(i % 4 == 3 ? -1 : i % 3);
      }
      popup->Items()->Add(item);
      items.push_back(item);
    }
    // Where the entries go, as the menu manager lays them out.
    int width = 0;
    int y = 3;
    for (TXEVMenuItem* item : items) {
      const win::SIZE size = Measure(item);
      width = std::max<int>(width, size.cx + 12);
      rects.push_back({3, y, 0, y + size.cy});
      y += size.cy;
    }
    for (win::RECT& r : rects) r.right = 3 + width;
    target->SetSize(width + 6, y + 3);
  }
  ~OwnerDrawnPopup() {
    delete form;
    UnloadPackage(package);
    win::xev::SetDesktopSize(win::xev::kDefaultDesktopWidth, win::xev::kDefaultDesktopHeight);
  }
  OwnerDrawnPopup(const OwnerDrawnPopup&) = delete;
  OwnerDrawnPopup& operator=(const OwnerDrawnPopup&) = delete;

  static win::SIZE Measure(TXEVMenuItem* item) {
    win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, item->Command(), 0, 0, 0};
    win::SendMessageA(Application->Handle(), win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
    return {static_cast<win::LONG>(measure.itemWidth), static_cast<win::LONG>(measure.itemHeight)};
  }
  void Draw(int i, win::UINT state) {
    win::DRAWITEMSTRUCT request{win::ODT_MENU,
                                0,
                                items[static_cast<std::size_t>(i)]->Command(),
                                win::ODA_DRAWENTIRE,
                                state,
                                nullptr,
                                target->Canvas()->Handle(),
                                rects[static_cast<std::size_t>(i)],
                                0};
    win::SendMessageA(Application->Handle(), win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&request));
  }
  void PaintAll() {
    for (int i = 0; i < kEntries; ++i) Draw(i, i == 5 ? win::ODS_SELECTED : 0u);
  }
};

// A hand-written paint of the same pixels: what painting them costs at the least.
struct MinimalPaint {
  OwnerDrawnPopup& f;
  TBitmap bar;
  win::HFONT font = nullptr;

  explicit MinimalPaint(OwnerDrawnPopup& popup) : f(popup) {
    bar.SetSize(kBarWidth, f.target->Height());
    bar.Canvas()->Brush()->SetColor(clNavy);
    bar.Canvas()->FillRect(Rect(0, 0, kBarWidth, f.target->Height()));
    font = f.popup->MenuFont()->Handle();
  }
  void Row(int i, bool selected) {
    const win::HDC dc = f.target->Canvas()->Handle();
    const win::RECT& r = f.rects[static_cast<std::size_t>(i)];
    const win::RECT text{r.left + kBarWidth + 20, r.top, r.right, r.bottom};
    const win::RECT column{r.left + kBarWidth, r.top, text.left, r.bottom};
    win::FillRect(dc, &column, win::GetSysColorBrush(win::COLOR_MENU));
    win::FillRect(dc, &text, win::GetSysColorBrush(selected ? win::COLOR_HIGHLIGHT : win::COLOR_MENU));
    win::BitBlt(dc, r.left, r.top, kBarWidth, r.bottom - r.top, bar.Canvas()->Handle(), 0, r.top, win::SRCCOPY);
    if (IsDivider(i)) return;
    f.images->Draw(f.target->Canvas(), column.left + 2, r.top + 2, i % 3, true);
    const win::HGDIOBJ old = win::SelectObject(dc, font);
    win::SetBkMode(dc, win::TRANSPARENT);
    const std::string caption = "Entry " + std::to_string(i);
    win::TextOutA(dc, text.left + 2, r.top + 2, caption.c_str(), static_cast<int>(caption.size()));
    win::TextOutA(dc, text.right - 60, r.top + 2, "Ctrl+A", 6);
    win::SelectObject(dc, old);
  }
};

// The menu loop opens the popup, every entry is measured (the entries were re-flagged when the
// loop began) and painted, and the loop cancels for want of input.
void BM_FirstOpenOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  for (auto _ : state) f.popup->Popup(100, 100);
}
BENCHMARK(BM_FirstOpenOwnerDrawn)->Unit(benchmark::kMicrosecond);

void BM_MeasureOneEntry(benchmark::State& state) {
  OwnerDrawnPopup f;
  for (auto _ : state) benchmark::DoNotOptimize(OwnerDrawnPopup::Measure(f.items[7]));
}
BENCHMARK(BM_MeasureOneEntry)->Unit(benchmark::kMicrosecond);

void BM_FullPaintOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  for (auto _ : state) {
    BarBitmapOwner = nullptr;
    f.PaintAll();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullPaintOwnerDrawn)->Unit(benchmark::kMicrosecond);

// The mouse moves from entry 5 to entry 6: the first is painted plain, the second selected.
void BM_HoverOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  f.PaintAll();
  for (auto _ : state) {
    f.Draw(5, 0);
    f.Draw(6, win::ODS_SELECTED);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HoverOwnerDrawn)->Unit(benchmark::kMicrosecond);

void BM_MinimalFullPaint(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint paint(f);
  for (auto _ : state) {
    for (int i = 0; i < kEntries; ++i) paint.Row(i, i == 5);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MinimalFullPaint)->Unit(benchmark::kMicrosecond);

void BM_MinimalHover(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint paint(f);
  for (auto _ : state) {
    paint.Row(5, false);
    paint.Row(6, true);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MinimalHover)->Unit(benchmark::kMicrosecond);

}  // namespace

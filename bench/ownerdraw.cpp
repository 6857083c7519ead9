// The owner-drawn road of a 44-entry popup (gradient side bar with a caption, images,
// shortcuts, captioned dividers) on a 1920 x 1200 desktop, through the real message road:
// the first open (the menu loop measures every entry, paints the popup and cancels for want
// of input), one WM_MEASUREITEM, the full paint and a hover (two entries repainted) through
// WM_DRAWITEM. Baselines in the same run: a minimal hand-written paint of the same pixels
// (checked pixel for pixel against the package's picture) for the whole popup and for two rows.
#include <SampleMenus.h>
#include <XEVMenu.h>
#include <benchmark/benchmark.h>
#include <win/Desktop.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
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

// A hand-written paint of the same pixels: what painting them costs at the least. All that such
// a paint knows beforehand is worked out once (where the rows, images, texts, divider lines and
// gradient bands go, the strings, brushes and fonts), and then every pixel is painted once, but
// for the few line pixels drawn over a fill where splitting the fill would take more calls. The
// full paint paints the bar's bands and caption straight into its column; a hover copies the
// two rows' bar slices from a bar painted beforehand, as the package keeps its bar between paints.
// Its pictures are checked against the package's before it is timed.
struct MinimalPaint {
  struct Band {
    int top, bottom;
    win::HBRUSH brush;
  };
  struct Line {
    win::RECT rect;
    win::HBRUSH brush;
  };
  struct Row {
    int image = -1;
    int imageX = 0, imageY = 0;
    std::string caption;  // with its mnemonic mark
    std::string shortCut;
    int textX = 0, textY = 0, shortCutX = 0;
    std::vector<Line> lines;         // a divider's line pieces
    std::vector<Line> frame;         // the image's raised frame, when the row is selected
    int captionX = 0, captionY = 0;  // a divider's caption
  };
  OwnerDrawnPopup& f;
  int barLeft, barRight, barHeight, bottom;
  std::vector<Band> bands;
  std::vector<Row> rows;
  std::vector<win::HGDIOBJ> objects;
  win::HFONT menuFont, selectedFont, dividerFont, barFont;
  win::COLORREF menuText, selectedText, dividerText, barText;
  win::HBRUSH background, selection;
  TBitmap bar;

  win::HBRUSH Brush(TColor colour) {
    const win::HBRUSH brush = win::CreateSolidBrush(ColorToRGB(colour));
    objects.push_back(brush);
    return brush;
  }
  static int TextWidth(win::HDC dc, win::HFONT font, const std::string& text) {
    const win::HGDIOBJ old = win::SelectObject(dc, font);
    win::SIZE size{};
    win::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    win::SelectObject(dc, old);
    return size.cx;
  }
  static int TextHeight(win::HDC dc, win::HFONT font) {
    const win::HGDIOBJ old = win::SelectObject(dc, font);
    win::TEXTMETRICA metrics{};
    win::GetTextMetricsA(dc, &metrics);
    win::SelectObject(dc, old);
    return metrics.tmHeight;
  }

  explicit MinimalPaint(OwnerDrawnPopup& popup) : f(popup) {
    TXEVPopupMenu* menu = f.popup;
    TXEVSubMenu* details = menu->PopupDetails();
    const win::HDC dc = f.target->Canvas()->Handle();
    menuFont = menu->MenuFont()->Handle();
    selectedFont = menu->SelectedFont()->Handle();
    dividerFont = menu->DividerFont()->Handle();
    menuText = ColorToRGB(menu->MenuFont()->Color());
    selectedText = ColorToRGB(menu->SelectedFont()->Color());
    dividerText = ColorToRGB(menu->DividerFont()->Color());
    background = Brush(details->Color());
    selection = Brush(menu->SelectedColor());
    const win::HBRUSH shadow = Brush(clBtnShadow);
    const win::HBRUSH highlight = Brush(clBtnHighlight);

    // The bar: the gradient's bands over the submenu's summed height, its last row repeated
    // down to the last entry's bottom, the caption upward from two pixels above that height.
    barLeft = f.rects.front().left;
    barRight = barLeft + kBarWidth;
    barHeight = f.rects.back().bottom - f.rects.front().top;
    bottom = f.rects.back().bottom;
    const TColor start = ColorToRGB(details->BarColor());
    const TColor end = ColorToRGB(details->BarAsGradient()->FadeToColor());
    const int n = details->BarAsGradient()->ColorCount();
    const int unit = static_cast<int>(std::nearbyint(static_cast<double>(barHeight) / n));
    std::vector<int> shown(static_cast<std::size_t>(barHeight), -1);
    for (int i = 0; i < n; ++i) {
      const int y = unit * i;
      const int top = std::max(y + win::MulDiv(i, unit, n), 0);
      const int below = std::min(2 * y + win::MulDiv(i + 2, unit, n), barHeight);
      for (int row = top; row < below; ++row) shown[static_cast<std::size_t>(row)] = i;
    }
    const auto component = [n](int from, int to, int band) {
      const int value = from + win::MulDiv(band, to - from, n - 1);
      return static_cast<win::BYTE>(value == 0 ? 1 : value);
    };
    for (int row = 0; row < barHeight;) {
      const int band = shown[static_cast<std::size_t>(row)];
      int next = row + 1;
      while (next < barHeight && shown[static_cast<std::size_t>(next)] == band) ++next;
      const TColor colour = band < 0 ? start
                                     : win::RGB(component(win::GetRValue(start), win::GetRValue(end), band),
                                                component(win::GetGValue(start), win::GetGValue(end), band),
                                                component(win::GetBValue(start), win::GetBValue(end), band));
      const int top = std::max(row, f.rects.front().top);
      if (next > top) bands.push_back({top, next, Brush(colour)});
      row = next;
    }
    bands.back().bottom = bottom;
    win::LOGFONTA log{};
    log.lfHeight = -win::MulDiv(details->BarFontSize(), win::GetDeviceCaps(dc, win::LOGPIXELSY), 72);
    log.lfEscapement = log.lfOrientation = 900;
    log.lfWeight = win::FW_BOLD;
    log.lfCharSet = menu->MenuFont()->Charset();
    std::snprintf(log.lfFaceName, sizeof log.lfFaceName, "%s", details->BarFontname().c_str());
    barFont = win::CreateFontIndirectA(&log);
    objects.push_back(barFont);
    barText = ColorToRGB(details->BarFontColor());

    // The rows: the image column after the bar, the text area after it.
    const int imageLeft = barRight;
    const int textLeft = imageLeft + f.images->Width() + 4;
    const int wHeight = TextHeight(dc, menuFont);
    for (int i = 0; i < kEntries; ++i) {
      const win::RECT& r = f.rects[static_cast<std::size_t>(i)];
      const int height = r.bottom - r.top;
      Row row;
      if (IsDivider(i)) {
        // The two-tone line across the row, broken around a caption.
        const std::string caption = f.items[static_cast<std::size_t>(i)]->Caption();
        const int cx = imageLeft + (r.right - imageLeft) / 2;
        const int cy = r.top + height / 2;
        int gapLeft = r.right, gapRight = imageLeft;
        if (caption != "-") {
          const int tw = TextWidth(dc, dividerFont, caption);
          const int th = TextHeight(dc, dividerFont);
          gapLeft = cx - tw / 2 - 1;
          gapRight = cx + tw / 2 + 1;
          row.caption = caption;
          row.captionX = gapLeft + (gapRight - gapLeft - tw) / 2;
          row.captionY = cy - th / 2 + 1;
        }
        for (int dy = 0; dy < 2; ++dy) {
          const win::HBRUSH brush = dy == 0 ? shadow : highlight;
          row.lines.push_back({{imageLeft, cy + dy, std::min<int>(gapLeft, r.right), cy + dy + 1}, brush});
          if (gapRight < r.right) row.lines.push_back({{gapRight, cy + dy, r.right, cy + dy + 1}, brush});
        }
      } else {
        if (i % 4 != 3) {
          row.image = i % 3;
          row.imageX = imageLeft + (textLeft - imageLeft - f.images->Width()) / 2;
          row.imageY = r.top + height / 2 - f.images->Height() / 2;
          // The raised frame around the image of the selected row.
          const int x = row.imageX, y = row.imageY, w = f.images->Width(), h = f.images->Height();
          row.frame = {{{x - 1, y - 1, x + w + 2, y}, highlight},
                       {{x - 2, y - 1, x - 1, y + h + 1}, highlight},
                       {{x - 2, y + h + 1, x + w + 1, y + h + 2}, shadow},
                       {{x + w + 1, y, x + w + 2, y + h + 2}, shadow}};
        }
        row.caption = "Entry &" + std::to_string(i);
        row.shortCut = ShortCutToText(f.items[static_cast<std::size_t>(i)]->ShortCut());
        row.textX = textLeft + 2;
        row.textY = r.top + height / 2 - wHeight / 2;
        row.shortCutX = r.right - TextWidth(dc, menuFont, row.shortCut + "\tW");
      }
      rows.push_back(row);
    }
    // The bar a hover copies from, in the popup's rows.
    bar.SetSize(kBarWidth, bottom);
    PaintBar(bar.Canvas()->Handle(), 0);
  }
  ~MinimalPaint() {
    for (win::HGDIOBJ object : objects) win::DeleteObject(object);
  }
  MinimalPaint(const MinimalPaint&) = delete;
  MinimalPaint& operator=(const MinimalPaint&) = delete;

  // The bar with its left edge at Left of DC.
  void PaintBar(win::HDC dc, int left) {
    for (const Band& band : bands) {
      const win::RECT r{left, band.top, left + kBarWidth, band.bottom};
      win::FillRect(dc, &r, band.brush);
    }
    win::IntersectClipRect(dc, left, 0, left + kBarWidth, barHeight);
    const win::HGDIOBJ old = win::SelectObject(dc, barFont);
    win::SetBkMode(dc, win::TRANSPARENT);
    win::SetTextColor(dc, barText);
    win::TextOutA(dc, left, barHeight - 2, f.popup->PopupDetails()->BarCaption().c_str(),
                  static_cast<int>(f.popup->PopupDetails()->BarCaption().size()));
    win::SelectObject(dc, old);
    win::SelectClipRgn(dc, nullptr);
  }

  // One row right of the bar.
  void PaintRow(int i, bool selected) {
    const win::HDC dc = f.target->Canvas()->Handle();
    const win::RECT& r = f.rects[static_cast<std::size_t>(i)];
    const Row& row = rows[static_cast<std::size_t>(i)];
    const int textLeft = barRight + f.images->Width() + 4;
    const win::RECT plain{barRight, r.top, selected ? textLeft : r.right, r.bottom};
    win::FillRect(dc, &plain, background);
    if (selected) {
      const win::RECT text{textLeft, r.top, r.right, r.bottom};
      win::FillRect(dc, &text, selection);
    }
    for (const Line& line : row.lines) win::FillRect(dc, &line.rect, line.brush);
    win::SetBkMode(dc, win::TRANSPARENT);
    if (IsDivider(i)) {
      if (row.caption.empty()) return;
      const win::HGDIOBJ old = win::SelectObject(dc, dividerFont);
      win::SetTextColor(dc, dividerText);
      win::TextOutA(dc, row.captionX, row.captionY, row.caption.c_str(), static_cast<int>(row.caption.size()));
      win::SelectObject(dc, old);
      return;
    }
    if (row.image >= 0) {
      f.images->Draw(f.target->Canvas(), row.imageX, row.imageY, row.image, true);
      if (selected)
        for (const Line& line : row.frame) win::FillRect(dc, &line.rect, line.brush);
    }
    const win::HGDIOBJ old = win::SelectObject(dc, selected ? selectedFont : menuFont);
    win::SetTextColor(dc, selected ? selectedText : menuText);
    win::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<win::LPARAM>(row.caption.c_str()), 0, row.textX, row.textY,
                    0, 0, win::DST_PREFIXTEXT);
    win::TextOutA(dc, row.shortCutX, row.textY, row.shortCut.c_str(), static_cast<int>(row.shortCut.size()));
    win::SelectObject(dc, old);
  }
  void PaintAll() {
    PaintBar(f.target->Canvas()->Handle(), barLeft);
    for (int i = 0; i < kEntries; ++i) PaintRow(i, i == 5);
  }
  // Rows 5 and 6 after the mouse moved from the first to the second.
  void PaintHover() {
    const win::HDC dc = f.target->Canvas()->Handle();
    for (int i : {5, 6}) {
      const win::RECT& r = f.rects[static_cast<std::size_t>(i)];
      win::BitBlt(dc, barLeft, r.top, kBarWidth, r.bottom - r.top, bar.Canvas()->Handle(), 0, r.top, win::SRCCOPY);
      PaintRow(i, i == 6);
    }
  }
};

// The target's pixels, after a fill that no paint uses, then Paint.
template <typename Paint>
std::vector<win::COLORREF> Picture(OwnerDrawnPopup& f, Paint paint) {
  TCanvas* canvas = f.target->Canvas();
  canvas->Brush()->SetColor(clFuchsia);
  canvas->FillRect(Rect(0, 0, f.target->Width(), f.target->Height()));
  paint();
  std::vector<win::COLORREF> pixels;
  for (int y = 0; y < f.target->Height(); ++y)
    for (int x = 0; x < f.target->Width(); ++x) pixels.push_back(win::GetPixel(canvas->Handle(), x, y));
  return pixels;
}

// A baseline that paints other pixels than the package measures other work: the benchmark is
// not run then.
bool SamePictures(benchmark::State& state, OwnerDrawnPopup& f, MinimalPaint& minimal, bool hover) {
  const auto package = Picture(f, [&] {
    BarBitmapOwner = nullptr;
    f.PaintAll();
    if (hover) {
      f.Draw(5, 0);
      f.Draw(6, win::ODS_SELECTED);
    }
  });
  const auto own = Picture(f, [&] {
    minimal.PaintAll();
    if (hover) minimal.PaintHover();
  });
  if (package == own) return true;
  state.SkipWithError("the minimal paint's picture differs from the package's");
  return false;
}

// Processor time, not wall time: the machine running the benchmarks may be shared.
double Seconds(const std::function<void()>& work, int repeats) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < repeats; ++i) work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The work's time over its baseline's, both timed in turns so that they see the same load: the
// median of rounds of the one over the median of rounds of the other.
double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int repeats) {
  std::vector<double> a, b;
  for (int round = 0; round < 15; ++round) {
    a.push_back(Seconds(work, repeats));
    b.push_back(Seconds(baseline, repeats));
  }
  const double base = Median(b);
  return base > 0 ? Median(a) / base : 0;
}

void PaintAllFromScratch(OwnerDrawnPopup& f) {
  BarBitmapOwner = nullptr;
  f.PaintAll();
}

// The menu loop opens the popup, every entry is measured (the entries were re-flagged when the
// loop began) and painted, and the loop cancels for want of input. "to_full_paint" is its time
// over the full paint's.
void BM_FirstOpenOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  for (auto _ : state) f.popup->Popup(100, 100);
  state.counters["to_full_paint"] = Ratio([&] { f.popup->Popup(100, 100); }, [&] { PaintAllFromScratch(f); }, 10);
}
BENCHMARK(BM_FirstOpenOwnerDrawn)->Unit(benchmark::kMicrosecond);

void BM_MeasureOneEntry(benchmark::State& state) {
  OwnerDrawnPopup f;
  for (auto _ : state) benchmark::DoNotOptimize(OwnerDrawnPopup::Measure(f.items[7]));
}
BENCHMARK(BM_MeasureOneEntry)->Unit(benchmark::kMicrosecond);

// The popup painted from scratch, its bar rendered again. "to_minimal" is its time over the
// minimal paint's.
void BM_FullPaintOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint minimal(f);
  if (!SamePictures(state, f, minimal, false)) return;
  for (auto _ : state) {
    PaintAllFromScratch(f);
    benchmark::ClobberMemory();
  }
  state.counters["to_minimal"] = Ratio([&] { PaintAllFromScratch(f); }, [&] { minimal.PaintAll(); }, 10);
}
BENCHMARK(BM_FullPaintOwnerDrawn)->Unit(benchmark::kMicrosecond);

// The mouse moves from entry 5 to entry 6: the first is painted plain, the second selected.
void BM_HoverOwnerDrawn(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint minimal(f);
  if (!SamePictures(state, f, minimal, true)) return;
  const auto hover = [&] {
    f.Draw(5, 0);
    f.Draw(6, win::ODS_SELECTED);
  };
  for (auto _ : state) {
    hover();
    benchmark::ClobberMemory();
  }
  state.counters["to_minimal"] = Ratio(
      hover, [&] { minimal.PaintHover(); }, 200);
}
BENCHMARK(BM_HoverOwnerDrawn)->Unit(benchmark::kMicrosecond);

void BM_MinimalFullPaint(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint paint(f);
  if (!SamePictures(state, f, paint, false)) return;
  for (auto _ : state) {
    paint.PaintAll();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MinimalFullPaint)->Unit(benchmark::kMicrosecond);

void BM_MinimalHover(benchmark::State& state) {
  OwnerDrawnPopup f;
  MinimalPaint paint(f);
  if (!SamePictures(state, f, paint, true)) return;
  for (auto _ : state) {
    paint.PaintHover();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MinimalHover)->Unit(benchmark::kMicrosecond);

}  // namespace

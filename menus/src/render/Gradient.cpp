// Painting a side bar's colour gradient.
#include <XEVMenuGradient.h>
#include <XEVSubMenu.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>
#include <cmath>

namespace {

// A colour component of band Index on the way from Start by Difference in Steps steps; 0 is
// raised to 1, so no band is pure black.
win::BYTE BandComponent(int Start, int Difference, int Index, int Steps) {
  const int value = Start + win::MulDiv(Index, Difference, Steps);
  return static_cast<win::BYTE>(value == 0 ? 1 : value);
}

// The runs of rows that show the same band, top to bottom, as Paint(top, bottom, colour, band):
// band is -1 for the rows between band 0 and band 1, which keep the start colour. The band
// strips overlap and are painted in order, so each band shows from its own top to the next
// band's top and the last one down to the bottom. Both edges of the strips grow with the band,
// so a row shows the last band whose strip starts at or above it, unless that strip has ended
// above the row: each band's run is worked out from its own edges and the next band's top.
template <class F>
void ForEachRun(vcl::TColor Start, vcl::TColor End, int Count, int Height, F Paint) {
  const int r0 = win::GetRValue(Start), g0 = win::GetGValue(Start), b0 = win::GetBValue(Start);
  const int dr = win::GetRValue(End) - r0, dg = win::GetGValue(End) - g0, db = win::GetBValue(End) - b0;
  // The default rounding mode takes halves to the even neighbour.
  const int unit = static_cast<int>(std::nearbyint(static_cast<double>(Height) / Count));
  const auto top = [&](int Band) { return std::clamp(unit * Band + win::MulDiv(Band, unit, Count), 0, Height); };
  const auto bottom = [&](int Band) { return std::min(2 * unit * Band + win::MulDiv(Band + 2, unit, Count), Height); };
  const auto colour = [&](int Band) {
    return Band < 0 ? Start
                    : win::RGB(BandComponent(r0, dr, Band, Count - 1), BandComponent(g0, dg, Band, Count - 1),
                               BandComponent(b0, db, Band, Count - 1));
  };
  // Neighbouring rows of the same band make one run.
  int runTop = 0;
  int runBottom = 0;
  int runBand = -1;
  const auto add = [&](int From, int To, int Band) {
    if (From >= To) return;
    if (Band == runBand && From == runBottom) {
      runBottom = To;
      return;
    }
    if (runBottom > runTop) Paint(runTop, runBottom, colour(runBand), runBand);
    runTop = From;
    runBottom = To;
    runBand = Band;
  };
  add(0, top(0), -1);
  for (int i = 0; i < Count; ++i) {
    const int from = top(i);
    const int to = i + 1 < Count ? std::max(top(i + 1), from) : Height;
    const int shown = std::clamp(bottom(i), from, to);
    add(from, shown, i);
    add(shown, to, -1);
  }
  if (runBottom > runTop) Paint(runTop, runBottom, colour(runBand), runBand);
}

// Whether the context holds a 1-bit bitmap, which takes colours only through a copy's conversion.
bool PaintsInMonochrome(win::HDC DC) {
  win::BITMAP bitmap{};
  const win::HGDIOBJ held = win::GetCurrentObject(DC, win::OBJ_BITMAP);
  return held && win::GetObjectA(held, sizeof bitmap, &bitmap) && bitmap.bmBitsPixel == 1;
}

void FillRows(win::HDC DC, int Top, int Bottom, int Width, vcl::TColor Color) {
  const win::HBRUSH brush = win::CreateSolidBrush(Color);
  if (!brush) vcl::OutOfResources();
  const win::RECT rows{0, Top, Width, Bottom};
  win::FillRect(DC, &rows, brush);
  win::DeleteObject(brush);
}

}  // namespace

// Each row is filled once, with the band that shows there, straight into a colour target. A
// monochrome target gets a colour picture copied: the copy turns the colour last set as the
// picture's brush (the last band's) white and every other colour black.
void TXEVMenuGradient::Draw(win::HDC DC, vcl::Integer Width, vcl::Integer Height) {
  if (Width <= 0 || Height <= 0) return;
  const vcl::TColor start = vcl::ColorToRGB(FSubMenu->BarColor());
  const vcl::TColor end = vcl::ColorToRGB(FFadeToColor);
  const int n = FColorCount;
  if (!PaintsInMonochrome(DC)) {
    if (n > 1)
      ForEachRun(start, end, n, Height,
                 [&](int Top, int Bottom, vcl::TColor Colour, int) { FillRows(DC, Top, Bottom, Width, Colour); });
    else
      FillRows(DC, 0, Height, Width, start);
    return;
  }
  vcl::TBitmap bands;
  vcl::TCanvas* canvas = bands.Canvas();
  // A new bitmap is filled with its canvas's brush colour: the start fill.
  canvas->Brush()->SetColor(start);
  bands.SetSize(Width, Height);
  if (n > 1)
    ForEachRun(start, end, n, Height, [&](int Top, int Bottom, vcl::TColor Colour, int Band) {
      if (Band < 0) return;
      canvas->Brush()->SetColor(Colour);
      win::PatBlt(canvas->Handle(), 0, Top, Width, Bottom - Top, win::PATCOPY);
    });
  win::BitBlt(DC, 0, 0, Width, Height, canvas->Handle(), 0, 0, win::SRCCOPY);
}

// Painting a side bar's colour gradient.
#include <XEVMenuGradient.h>
#include <XEVSubMenu.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A colour component of band Index on the way from Start by Difference in Steps steps; 0 is
// raised to 1, so no band is pure black.
win::BYTE BandComponent(int Start, int Difference, int Index, int Steps) {
  const int value = Start + win::MulDiv(Index, Difference, Steps);
  return static_cast<win::BYTE>(value == 0 ? 1 : value);
}

}  // namespace

// The band strips overlap and are painted in order, so each band shows from its own top to the
// next band's top and the last one down to the bottom. Band 0 ends before band 1 begins: the
// rows between keep the start fill. Each row is filled once, with the band that shows there.
void TXEVMenuGradient::Draw(win::HDC DC, vcl::Integer Width, vcl::Integer Height) {
  if (Width <= 0 || Height <= 0) return;
  const vcl::TColor start = vcl::ColorToRGB(FSubMenu->BarColor());
  vcl::TBitmap bands;
  vcl::TCanvas* canvas = bands.Canvas();
  // A new bitmap is filled with its canvas's brush colour: the start fill.
  canvas->Brush()->SetColor(start);
  bands.SetSize(Width, Height);

  const int n = FColorCount;
  if (n > 1) {
    const vcl::TColor end = vcl::ColorToRGB(FFadeToColor);
    const int r0 = win::GetRValue(start), g0 = win::GetGValue(start), b0 = win::GetBValue(start);
    const int dr = win::GetRValue(end) - r0, dg = win::GetGValue(end) - g0, db = win::GetBValue(end) - b0;
    // The default rounding mode takes halves to the even neighbour.
    const int unit = static_cast<int>(std::nearbyint(static_cast<double>(Height) / n));
    // The band each row shows: the last one whose strip covers it; -1 keeps the start fill.
    std::vector<int> shown(static_cast<std::size_t>(Height), -1);
    for (int i = 0; i < n; ++i) {
      const int y = unit * i;
      const int a = win::MulDiv(i, unit, n);
      const int b = win::MulDiv(i + 2, unit, n);
      const int top = std::max(y + a, 0);
      const int bottom = std::min(y + a + y + b - a, Height);
      for (int row = top; row < bottom; ++row) shown[static_cast<std::size_t>(row)] = i;
    }
    for (int row = 0; row < Height;) {
      const int band = shown[static_cast<std::size_t>(row)];
      int next = row + 1;
      while (next < Height && shown[static_cast<std::size_t>(next)] == band) ++next;
      if (band >= 0) {
        canvas->Brush()->SetColor(win::RGB(BandComponent(r0, dr, band, n - 1), BandComponent(g0, dg, band, n - 1),
                                           BandComponent(b0, db, band, n - 1)));
        win::PatBlt(canvas->Handle(), 0, row, Width, next - row, win::PATCOPY);
      }
      row = next;
    }
  }
  win::BitBlt(DC, 0, 0, Width, Height, canvas->Handle(), 0, 0, win::SRCCOPY);
}

/*
 * Builds menu items, draws the demo's pictures and turns menu entries into queued mouse input.
 * MakeGlyphs paints one strip through DrawGlyph, whose case numbers become the image indexes that
 * menu items name. RunMenuScene hands a scene to CaptureOpenMenu, and the scene's steps call
 * HoverEntry or ClickEntry. These find the entry through EntryRect, so they work only while it is
 * on the screen.
 */
#include "DemoSupport.h"

#include <vcl/MenuCapture.h>

#include <stdexcept>

using namespace vcl;

TXEVMenuItem* AddItem(TXEVMenuItem* Parent, const String& Caption, TShortCut Key, Integer ImageIndex) {
  // The menu's owner is taken so that the form frees the item; a Parent that is in no menu yet
  // passes on its own owner instead.
  auto* item = new TXEVMenuItem(Parent->Menu() ? Parent->Menu()->Owner() : Parent->Owner());
  item->SetCaption(Caption);
  item->SetShortCut(Key);
  item->SetImageIndex(ImageIndex);
  Parent->Add(item);
  return item;
}

TXEVMenuItem* AddDivider(TXEVMenuItem* Parent, const String& Caption) {
  TXEVMenuItem* item = AddItem(Parent, Caption);
  item->SetDivider(true);
  return item;
}

namespace {

constexpr TColor kMask = clFuchsia;

// Right and bottom edges are exclusive, so a box from x + 1 to x + 15 covers columns 1 to 14 of
// its cell.
void Box(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TColor Fill) {
  Canvas->Pen()->SetColor(clBlack);
  Canvas->Brush()->SetColor(Fill);
  Canvas->Rectangle(X1, Y1, X2, Y2);
}

void Line(TCanvas* Canvas, int X1, int Y1, int X2, int Y2, TColor Color) {
  Canvas->Pen()->SetColor(Color);
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
}

// Each glyph is drawn into its own 16-pixel cell of one strip.
void DrawGlyph(TCanvas* C, int Index) {
  // Index 3 starts at column 48; every case adds x, which keeps its drawing inside its own cell.
  const int x = Index * 16;
  switch (Index) {
    case 0:  // a page
      Box(C, x + 3, 1, x + 13, 15, clWhite);
      for (int y = 4; y < 13; y += 3) Line(C, x + 5, y, x + 11, y, clGray);
      break;
    case 1:  // a folder
      Box(C, x + 1, 3, x + 7, 6, clYellow);
      Box(C, x + 1, 5, x + 15, 14, clYellow);
      break;
    case 2:  // a disk
      Box(C, x + 1, 1, x + 15, 15, clNavy);
      Box(C, x + 4, 1, x + 12, 6, clSilver);
      Box(C, x + 3, 9, x + 13, 15, clWhite);
      break;
    case 3:  // cut: a red cross
      // The second pass shifts both strokes by one pixel, which makes the cross two pixels thick.
      for (int d = 0; d < 2; ++d) {
        Line(C, x + 3 + d, 2, x + 13 + d, 14, clRed);
        Line(C, x + 13 - d, 2, x + 3 - d, 14, clRed);
      }
      break;
    case 4:  // copy: two sheets
      Box(C, x + 1, 1, x + 10, 11, clWhite);
      Box(C, x + 6, 5, x + 15, 15, clWhite);
      break;
    case 5:  // paste: a clipboard
      Box(C, x + 2, 2, x + 14, 15, clOlive);
      Box(C, x + 5, 1, x + 11, 4, clSilver);
      Box(C, x + 5, 6, x + 12, 13, clWhite);
      break;
    case 6:  // find: a magnifier
      Box(C, x + 2, 2, x + 10, 10, clAqua);
      for (int d = 0; d < 2; ++d) Line(C, x + 9 + d, 9, x + 15 + d, 15, clMaroon);
      break;
    case 7:  // help: a blue square with a white mark
      Box(C, x + 1, 1, x + 15, 15, clBlue);
      Box(C, x + 6, 3, x + 10, 9, clWhite);
      Box(C, x + 6, 11, x + 10, 14, clWhite);
      break;
    case 8:  // a check mark, the checked state of check items
      for (int d = 0; d < 3; ++d) {
        Line(C, x + 3, 7 + d, x + 6, 10 + d, clBlack);
        Line(C, x + 6, 10 + d, x + 13, 3 + d, clBlack);
      }
      break;
    // Three overlapping boxes, one square, one tall and one wide, round off the corners.
    default:  // a bullet, the checked state of radio items
      Box(C, x + 5, 5, x + 11, 11, clBlack);
      Box(C, x + 6, 4, x + 10, 12, clBlack);
      Box(C, x + 4, 6, x + 12, 10, clBlack);
      break;
  }
}

}  // namespace

TImageList* MakeGlyphs(TComponent* Owner) {
  auto* images = new TImageList(Owner);
  TBitmap strip;
  constexpr int kGlyphs = 10;
  strip.SetSize(16 * kGlyphs, 16);
  strip.Canvas()->Brush()->SetColor(kMask);
  // The mask colour goes down first over the whole 160 x 16 strip: what the glyphs leave uncovered
  // turns transparent in AddMasked, so no glyph may use this colour itself.
  strip.Canvas()->FillRect(Rect(0, 0, 16 * kGlyphs, 16));
  for (int i = 0; i < kGlyphs; ++i) DrawGlyph(strip.Canvas(), i);
  images->AddMasked(&strip, kMask);
  return images;
}

void PaintStripes(TBitmap* Bitmap, int Width, int Height, TColor Back, TColor Fore) {
  Bitmap->SetSize(Width, Height);
  TCanvas* c = Bitmap->Canvas();
  c->Brush()->SetColor(Back);
  c->FillRect(Rect(0, 0, Width, Height));
  // Starting at -Height also fills the upper left corner, which lines starting at 0 would miss.
  // For 64 x 16, k runs from -16 to 56 in steps of 8, ten lines in all, each rising at 45 degrees.
  for (int k = -Height; k < Width; k += 8) Line(c, k, Height, k + Height, 0, Fore);
}

void PaintHills(TBitmap* Bitmap, int Width, int Height) {
  Bitmap->SetSize(Width, Height);
  TCanvas* c = Bitmap->Canvas();
  // With Height 240 the shade falls from 255 in the top row to 255 - 159 = 96 in the last.
  for (int y = 0; y < Height; ++y) {
    // Sky fading into green hills that roll down the band.
    const int shade = 255 - y * 160 / (Height > 0 ? Height : 1);
    for (int x = 0; x < Width; ++x) {
      // Every fifth 6-pixel block is green and moves one block to the left per 12 rows: the block
      // at x = 30 in row 0 is at x = 24 in row 12. The first six rows of each 40 are green
      // throughout.
      const bool hill = (y / 12 + x / 6) % 5 == 0 || (y % 40) < 6;
      c->SetPixels(x, y, hill ? win::RGB(40, 140 + (x * 4) % 80, 60) : win::RGB(shade / 3, shade / 2, shade));
    }
  }
}

bool RunMenuScene(const TMenuScene& Scene, const std::filesystem::path* Png) {
  return CaptureOpenMenu(Scene.Open, Png ? Png->string() : String(), Scene.Steps);
}

win::RECT EntryRect(win::HMENU Menu, int Position, win::HWND Wnd) {
  win::RECT rect{};
  // Throwing here keeps a step from sending the mouse to the corner (0, 0) of an empty rectangle.
  if (!win::GetMenuItemRect(Wnd, Menu, static_cast<win::UINT>(Position), &rect))
    throw std::runtime_error("entry " + std::to_string(Position) + " is not on the screen");
  return rect;
}

namespace {

void MoveToEntry(win::HMENU Menu, int Position, win::HWND Wnd) {
  const win::RECT r = EntryRect(Menu, Position, Wnd);
  win::xev::MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

}  // namespace

void HoverEntry(win::HMENU Menu, int Position, win::HWND Wnd) {
  MoveToEntry(Menu, Position, Wnd);
  // A submenu opens once the pointer has rested there for the menu show delay.
  win::DWORD delay = 0;
  // Entries without a submenu skip the wait, and so does a failed query of the delay.
  if (win::GetSubMenu(Menu, Position) && win::SystemParametersInfoA(win::SPI_GETMENUSHOWDELAY, 0, &delay, 0))
    win::xev::Wait(delay);
}

void ClickEntry(win::HMENU Menu, int Position, win::HWND Wnd) {
  // Click takes no position, so the move has to be queued ahead of it.
  MoveToEntry(Menu, Position, Wnd);
  win::xev::Click();
}

void QueueKeys(const std::string& Script) {
  std::string error;
  if (!win::xev::QueueInputScript(Script, &error)) throw std::runtime_error("input script: " + error);
}

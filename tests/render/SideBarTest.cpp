// The side bar: what fills it, its caption, the shared cache that renders it once per submenu,
// and the slices the entries copy from it.
#include "RenderFixture.h"

namespace {

using namespace rendertest;

class SideBar : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    fParent = NewSubmenu({"One", "Two", "Three", "Four"});
    fSubmenu = fParent->SubMenuDetails();
    fSubmenu->SetEnabled(true);
    fSubmenu->SetBarEnabled(true);
    fSubmenu->SetBarColor(clRed);
  }
  // Paints the submenu and returns its picture.
  std::unique_ptr<TBitmap> Popup() { return PaintPopup(fParent); }
  TXEVMenuItem* fParent = nullptr;
  TXEVSubMenu* fSubmenu = nullptr;
};

TEST_F(SideBar, SolidBarAtTheLeftOfEveryEntry) {
  const auto popup = Popup();
  // The bar reaches down to the last entry's bottom.
  const int bottom = popup->Height() - kFrame;
  for (int y : {kFrame, bottom / 2, bottom - 1}) {
    EXPECT_EQ(Pixel(popup.get(), kFrame, y), clRed) << y;
    EXPECT_EQ(Pixel(popup.get(), kFrame + 14, y), clRed) << y;
    EXPECT_NE(Pixel(popup.get(), kFrame + 15, y), clRed) << y;
  }
}

TEST_F(SideBar, NeedsBothSwitches) {
  fSubmenu->SetBarEnabled(false);
  EXPECT_NE(Pixel(Popup().get(), kFrame + 5, kFrame + 5), clRed);
  fSubmenu->SetBarEnabled(true);
  fSubmenu->SetEnabled(false);
  EXPECT_NE(Pixel(Popup().get(), kFrame + 5, kFrame + 5), clRed);
}

TEST_F(SideBar, TilesTheBarBitmap) {
  // A 7 x 5 tile, blue in its first column, on a 15-pixel bar: tiles at x = 0, 7 and 14, the
  // last cut after one column.
  auto tile = SolidBitmap(7, 5, clLime);
  tile->Canvas()->Brush()->SetColor(clBlue);
  tile->Canvas()->FillRect(Rect(0, 0, 1, 5));
  fSubmenu->SetBarBackground(tile.get());
  fSubmenu->BarAsGradient()->SetActive(true);  // the bitmap wins
  const auto popup = Popup();
  const int y = kFrame + 6;
  for (int x = 0; x < 15; ++x) EXPECT_EQ(Pixel(popup.get(), kFrame + x, y), x % 7 == 0 ? clBlue : clLime) << x;
  EXPECT_NE(Pixel(popup.get(), kFrame + 15, y), clBlue);
}

TEST_F(SideBar, GradientWithoutABarBitmap) {
  fSubmenu->BarAsGradient()->SetActive(true);
  fSubmenu->BarAsGradient()->SetFadeToColor(clBlue);
  fSubmenu->BarAsGradient()->SetColorCount(2);
  const auto popup = Popup();
  const int height = fParent->GetSubSize().y;
  // The bar is laid out over the popup's own coordinates from 0: its first rows are above the
  // first entry; the last band reaches the estimated height.
  EXPECT_EQ(Pixel(popup.get(), kFrame + 3, kFrame), win::RGB(255, 1, 1));
  EXPECT_EQ(Pixel(popup.get(), kFrame + 3, height - 1), win::RGB(1, 1, 255));
}

TEST_F(SideBar, CaptionRunsUpFromTwoPixelsAboveTheBottom) {
  fSubmenu->SetBarCaption("Bar caption");
  fSubmenu->SetBarFontColor(clWhite);
  fSubmenu->SetBarFontSize(9);
  Popup();
  // The rendered bar itself: the caption's ink lies in the bar's left columns, in its lower part,
  // and nothing of it below row height - 2.
  const int width = BarBitmap->Width();
  const int height = BarBitmap->Height();
  ASSERT_EQ(width, 15);
  ASSERT_EQ(height, fParent->GetSubSize().y);
  int lowest = -1;
  int highest = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (BarBitmap->Canvas()->Pixels(x, y) == clWhite) {
        lowest = std::max(lowest, y);
        highest = std::min(highest, y);
      }
  ASSERT_GE(lowest, 0) << "no caption drawn";
  EXPECT_LE(lowest, height - 3);
  EXPECT_GE(lowest, height - 8);
  // Rotated: the caption is far taller than a line of text.
  EXPECT_GT(lowest - highest, 40);
}

// The bar canvas is shared by every submenu: rendering a bar with a fill and a rotated bold
// caption hands it on with the pen, brush and font it had, the background following the brush.
TEST_F(SideBar, RenderingHandsTheSharedBarCanvasOnAsItFoundIt) {
  fSubmenu->SetBarCaption("Bar caption");
  fSubmenu->SetBarFontColor(clWhite);
  TCanvas* canvas = BarBitmap->Canvas();
  canvas->Pen()->SetColor(clLime);
  canvas->Brush()->SetColor(clYellow);
  canvas->Font()->SetName("Arial");
  canvas->Font()->SetColor(clNavy);
  Popup();
  ASSERT_EQ(BarBitmapOwner, fParent);
  EXPECT_EQ(canvas->Pen()->Color(), clLime);
  EXPECT_EQ(canvas->Brush()->Color(), clYellow);
  EXPECT_EQ(canvas->Font()->Name(), "Arial");
  EXPECT_EQ(canvas->Font()->Color(), clNavy);
  EXPECT_FALSE(canvas->Font()->Style().Contains(fsBold));
  win::LOGFONTA font{};
  ASSERT_NE(win::GetObjectA(canvas->Font()->Handle(), sizeof font, &font), 0);
  EXPECT_EQ(font.lfEscapement, 0);
  EXPECT_EQ(win::GetBkMode(canvas->Handle()), win::OPAQUE);
  EXPECT_EQ(win::GetBkColor(canvas->Handle()), static_cast<win::COLORREF>(clYellow));
}

TEST_F(SideBar, FaceThatIsNotTrueTypeFallsBackToArial) {
  fSubmenu->SetBarCaption("Fallback");
  fSubmenu->SetBarFontColor(clWhite);
  const auto asArial = Popup();
  fSubmenu->SetBarFontname("Small Fonts");
  const auto asSmallFonts = Popup();
  for (int y = 0; y < asArial->Height(); ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(Pixel(asSmallFonts.get(), x, y), Pixel(asArial.get(), x, y)) << x << "," << y;
}

TEST_F(SideBar, RenderedOnceForAllEntriesAndAgainAfterAChange) {
  const std::vector<Entry> entries = LayOut(fParent);
  auto target = SolidBitmap(entries.front().Rect.right + kFrame, entries.back().Rect.bottom + kFrame, kPoison);
  const win::HDC dc = target->Canvas()->Handle();
  Draw(entries[0].Item, dc, entries[0].Rect);
  EXPECT_EQ(BarBitmapOwner, fParent);
  // Marked in the cache: the later entries copy the mark instead of rendering the bar again.
  const win::RECT& second = entries[1].Rect;
  BarBitmap->Canvas()->SetPixels(2, second.top + 1, clYellow);
  Draw(entries[1].Item, dc, second);
  EXPECT_EQ(Pixel(target.get(), kFrame + 2, second.top + 1), clYellow);
  // A setting of the bar drops the cache: the next entry renders the bar anew.
  fSubmenu->SetBarColor(clGreen);
  EXPECT_EQ(BarBitmapOwner, nullptr);
  Draw(entries[1].Item, dc, second);
  EXPECT_EQ(BarBitmapOwner, fParent);
  EXPECT_EQ(Pixel(target.get(), kFrame + 2, second.top + 1), clGreen);
}

TEST_F(SideBar, AnotherSubmenuTakesTheCache) {
  TXEVMenuItem* other = NewSubmenu({"Else"});
  other->SubMenuDetails()->SetEnabled(true);
  other->SubMenuDetails()->SetBarEnabled(true);
  other->SubMenuDetails()->SetBarColor(clBlue);
  EXPECT_EQ(Pixel(Popup().get(), kFrame, kFrame), clRed);
  EXPECT_EQ(Pixel(PaintPopup(other).get(), kFrame, kFrame), clBlue);
  EXPECT_EQ(BarBitmapOwner, other);
  EXPECT_EQ(Pixel(Popup().get(), kFrame, kFrame), clRed);
}

// Widths outside the declared range are held to it, in the measured size and in the paint.
TEST_F(SideBar, WidthOutsideItsRange) {
  struct Case {
    Byte stored;
    int drawn;
  };
  for (const Case& c : {Case{0, 1}, Case{41, 40}, Case{255, 40}}) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    fSubmenu->SetBarWidth(c.stored);
    const auto popup = Popup();
    EXPECT_EQ(BarBitmap->Width(), c.drawn);
    EXPECT_EQ(Pixel(popup.get(), kFrame + c.drawn - 1, kFrame + 2), clRed);
    EXPECT_NE(Pixel(popup.get(), kFrame + c.drawn, kFrame + 2), clRed);
  }
}

// A submenu whose entries were never measured has no bar: the slice keeps what the entry painted.
// An entry of a further column starts its slice with the bar's first column, as the first column
// does; rows below the estimated height repeat the bar's last row.
TEST_F(SideBar, SliceOutsideTheBarKeepsTheEntry) {
  TXEVMenuItem* item = fParent->Items(0);
  auto target = SolidBitmap(300, 200, kPoison);
  // Never measured: a bar of height 0, nothing to copy.
  Draw(item, target->Canvas()->Handle(), {kFrame, kFrame, 120, kFrame + 20});
  EXPECT_EQ(BarBitmap->Height(), 0);
  EXPECT_EQ(Pixel(target.get(), kFrame + 1, kFrame + 1), ColorToRGB(clMenu));
  // Measured, then painted as an entry of a second column at x = 150.
  LayOut(fParent);
  Draw(item, target->Canvas()->Handle(), {150, kFrame, 280, kFrame + 20});
  EXPECT_EQ(Pixel(target.get(), 150, kFrame + 1), clRed);
  EXPECT_EQ(Pixel(target.get(), 164, kFrame + 1), clRed);
  EXPECT_NE(Pixel(target.get(), 165, kFrame + 1), clRed);
  // An entry reaching below the estimated height, on a gradient bar.
  fSubmenu->BarAsGradient()->SetActive(true);
  fSubmenu->BarAsGradient()->SetFadeToColor(clBlue);
  const int height = fParent->GetSubSize().y;
  Draw(item, target->Canvas()->Handle(), {kFrame, height - 5, 120, height + 5});
  EXPECT_EQ(Pixel(target.get(), kFrame + 1, height - 1), BarBitmap->Canvas()->Pixels(1, height - 1));
  EXPECT_EQ(Pixel(target.get(), kFrame + 1, height + 4), BarBitmap->Canvas()->Pixels(1, height - 1));
  EXPECT_NE(Pixel(target.get(), kFrame + 1, height + 4), clRed);
}

TEST_F(SideBar, FailureBecomesErrorDrawingMenusAfterTheEntryIsCopied) {
  const std::vector<Entry> entries = LayOut(fParent);
  auto target = SolidBitmap(200, 100, kPoison);
  TBitmap* cache = BarBitmap;
  BarBitmap = nullptr;
  try {
    Draw(entries[0].Item, target->Canvas()->Handle(), entries[0].Rect);
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOperation&) {
    ADD_FAILURE() << "the first error came through";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Error drawing Menus");
  }
  BarBitmap = cache;
  // The entry's background reached the target.
  EXPECT_EQ(Pixel(target.get(), entries[0].Rect.right - 2, entries[0].Rect.top + 1), ColorToRGB(clMenu));
}

}  // namespace

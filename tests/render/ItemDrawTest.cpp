// Painting one entry: the fills of the selection, dividers, images in their states, text, the
// selection frames, menu-bar entries, bitmap entries, and nothing outside the entry.
#include "RenderFixture.h"

#include <string>

namespace {

using namespace rendertest;

constexpr win::UINT kSelected = win::ODS_SELECTED;
constexpr win::UINT kDisabled = win::ODS_DISABLED;
constexpr win::UINT kChecked = win::ODS_CHECKED;

class ItemDraw : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    fParent = NewSubmenu({});
    fPopup->SetSelectedColor(clRed);
  }
  // Paints Item alone, laid out with its siblings, onto a poisoned target with a margin of
  // kMargin around the popup.
  std::unique_ptr<TBitmap> Paint(TXEVMenuItem* Item, win::UINT State) {
    for (const Entry& entry : LayOut(fParent))
      if (entry.Item == Item) fRect = entry.Rect;
    auto target = SolidBitmap(fRect.right + kMargin, fRect.bottom + kMargin, kPoison);
    Draw(Item, target->Canvas()->Handle(), fRect, State);
    return target;
  }
  // Counts the pixels of Colour inside the entry's text area.
  int Count(TBitmap* Bitmap, TColor Colour, int Left) {
    int count = 0;
    for (int y = fRect.top; y < fRect.bottom; ++y)
      for (int x = Left; x < fRect.right; ++x) count += Pixel(Bitmap, x, y) == ColorToRGB(Colour);
    return count;
  }
  static bool SamePixels(TBitmap* A, TBitmap* B) {
    if (A->Width() != B->Width() || A->Height() != B->Height()) return false;
    for (int y = 0; y < A->Height(); ++y)
      for (int x = 0; x < A->Width(); ++x)
        if (Pixel(A, x, y) != Pixel(B, x, y)) return false;
    return true;
  }
  static constexpr int kMargin = 6;
  TXEVMenuItem* fParent = nullptr;
  win::RECT fRect{};
};

TEST_F(ItemDraw, PaintsExactlyItsRectangle) {
  fParent->SubMenuDetails()->SetEnabled(true);
  fParent->SubMenuDetails()->SetBarEnabled(true);
  fPopup->SetSelectType(selRaised);
  fPopup->SetImages(NewImages(1));
  TXEVMenuItem* item = Add(fParent, "&Open", ShortCut('O', TShiftState{ssCtrl}));
  item->SetImageIndex(0);
  for (win::UINT state : {0u, kSelected, kDisabled, kSelected | kDisabled | kChecked}) {
    SCOPED_TRACE(state);
    const auto target = Paint(item, state);
    for (int y = 0; y < target->Height(); ++y)
      for (int x = 0; x < target->Width(); ++x) {
        const bool inside = x >= fRect.left && x < fRect.right && y >= fRect.top && y < fRect.bottom;
        ASSERT_EQ(Pixel(target.get(), x, y) == kPoison, !inside) << x << "," << y;
      }
  }
}

// The item bitmap holds R alone, its origin moved to R's top left; for an entry at the origin
// that is the bitmap of R.right x R.bottom painted at the menu window's coordinates. Of a look
// that does not depend on the entry's place, an entry anywhere else gives the same pixels.
TEST_F(ItemDraw, AnEntryAwayFromTheOriginPaintsAsAtTheOrigin) {
  TXEVSubMenu* look = fParent->SubMenuDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarWidth(12);
  look->SetBarColor(clGreen);
  look->SetBarCaption("");
  look->SetColor(clAqua);
  fPopup->SetSelectType(selRaised);
  fPopup->SetImages(NewImages(2));
  TXEVMenuItem* image = Add(fParent, "&Open", ShortCut('O', TShiftState{ssCtrl}));
  image->SetImageIndex(0);
  image->SetCheckedIndex(1);
  Add(fParent, "Section")->SetDivider(true);
  auto picture = SolidBitmap(30, 20, clLime);
  picture->Canvas()->Brush()->SetColor(clFuchsia);
  picture->Canvas()->FillRect(Rect(0, 0, 5, 5));
  TXEVMenuItem* bitmapEntry = Add(fParent, "&Picture");
  bitmapEntry->AsBitmapItem()->SetBitmap(picture.get());
  bitmapEntry->AsBitmapItem()->SetCaptionOnTop(true);
  constexpr int dx = 17;
  constexpr int dy = 23;
  for (TXEVMenuItem* item : {image, fParent->Items(1), bitmapEntry}) {
    const win::MEASUREITEMSTRUCT size = Measure(item);
    const int w = static_cast<int>(size.itemWidth) + 10;
    const int h = static_cast<int>(size.itemHeight);
    for (win::UINT state : {0u, kSelected, kDisabled, kSelected | kChecked}) {
      SCOPED_TRACE(item->Caption() + " " + std::to_string(state));
      auto atOrigin = SolidBitmap(w, h, kPoison);
      Draw(item, atOrigin->Canvas()->Handle(), {0, 0, w, h}, state);
      auto away = SolidBitmap(dx + w + 4, dy + h + 4, kPoison);
      Draw(item, away->Canvas()->Handle(), {dx, dy, dx + w, dy + h}, state);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(Pixel(away.get(), dx + x, dy + y), Pixel(atOrigin.get(), x, y)) << x << "," << y;
    }
  }
}

// The background is laid out over the whole submenu, but only the tiles that meet the text area
// are drawn: one that lies in the image column alone leaves the submenu colour there.
TEST_F(ItemDraw, BackgroundTilesThatMeetTheTextArea) {
  TXEVSubMenu* look = fParent->SubMenuDetails();
  look->SetEnabled(true);
  look->SetColor(clAqua);
  auto tile = SolidBitmap(8, 8, clRed);
  look->SetBackground(tile.get());
  look->SetBackgroundType(btTiled);
  fPopup->SetImages(NewImages(1));
  TXEVMenuItem* item = Add(fParent, "");
  Add(fParent, "Image")->SetImageIndex(0);
  const auto target = Paint(item, 0);
  // The image column runs from 2 to 22, the text area from 22: the tiles at 0 and 8 lie in the
  // column alone, the one at 16 reaches into the text area.
  for (int x = fRect.left; x < fRect.left + 30; ++x)
    EXPECT_EQ(Pixel(target.get(), x, fRect.top + 1), ColorToRGB(x < 16 ? clAqua : clRed)) << x;

  // On a menu bar the text area is the whole entry: the tiles at its left are drawn as well.
  auto* bar = new TXEVMainMenu(fForm);
  TXEVSubMenu* barLook = bar->Items()->SubMenuDetails();
  barLook->SetEnabled(true);
  barLook->SetColor(clAqua);
  barLook->SetBackground(tile.get());
  barLook->SetBackgroundType(btTiled);
  TXEVMenuItem* file = Add(bar->Items(), "File");
  const win::MEASUREITEMSTRUCT size = Measure(file);
  const win::RECT entry{0, 0, static_cast<int>(size.itemWidth), static_cast<int>(size.itemHeight)};
  const auto strip = SolidBitmap(entry.right, entry.bottom, kPoison);
  Draw(file, strip->Canvas()->Handle(), entry);
  EXPECT_EQ(Pixel(strip.get(), 1, 1), clRed);
  EXPECT_EQ(Pixel(strip.get(), 9, 1), clRed);
}

TEST_F(ItemDraw, DividerLines) {
  TXEVMenuItem* plain = Add(fParent, "-");
  TXEVMenuItem* empty = Add(fParent, "");
  TXEVMenuItem* captioned = Add(fParent, "Section");
  for (TXEVMenuItem* item : {plain, empty, captioned}) item->SetDivider(true);
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TColor highlight = ColorToRGB(clBtnHighlight);
  // Without an image or a bar the band runs from one pixel left of the entry to its right edge.
  const auto band = [this] {
    const int left = fRect.left - 1;
    return std::pair{left + (fRect.right - left) / 2, fRect.top + (fRect.bottom - fRect.top) / 2};
  };

  auto target = Paint(plain, 0);
  auto [cx, cy] = band();
  for (int x = fRect.left; x < fRect.right - 1; ++x) {
    ASSERT_EQ(Pixel(target.get(), x, cy), shadow) << x;
    ASSERT_EQ(Pixel(target.get(), x, cy + 1), highlight) << x;
  }

  target = Paint(empty, 0);
  std::tie(cx, cy) = band();
  // A gap of two pixels at the centre.
  EXPECT_EQ(Pixel(target.get(), cx - 2, cy), shadow);
  EXPECT_NE(Pixel(target.get(), cx - 1, cy), shadow);
  EXPECT_NE(Pixel(target.get(), cx, cy), shadow);
  EXPECT_EQ(Pixel(target.get(), cx + 1, cy), shadow);
  EXPECT_NE(Pixel(target.get(), cx - 1, cy + 1), highlight);
  EXPECT_EQ(Pixel(target.get(), cx + 1, cy + 1), highlight);

  target = Paint(captioned, 0);
  std::tie(cx, cy) = band();
  TCanvas* measure = target->Canvas();
  measure->SetFont(fPopup->DividerFont());
  const int half = measure->TextWidth("Section") / 2;
  // The line pieces stop at the caption's box, one pixel clear of the caption's half width.
  EXPECT_EQ(Pixel(target.get(), cx - half - 2, cy), shadow);
  EXPECT_NE(Pixel(target.get(), cx - half - 1, cy), shadow);
  EXPECT_EQ(Pixel(target.get(), cx + half + 1, cy), shadow);
  EXPECT_GT(Count(target.get(), fPopup->DividerFont()->Color(), fRect.left), 10);

  // A divider with an image: the band starts after the image column, the image is drawn and the
  // caption only in the band's centre (a long sibling makes the band wide).
  fPopup->SetImages(NewImages(1));
  fPopup->DividerFont()->SetColor(clPurple);
  Add(fParent, "An entry much wider than the divider's caption");
  TXEVMenuItem* imaged = Add(fParent, "Pictures");
  imaged->SetDivider(true);
  imaged->SetImageIndex(0);
  target = Paint(imaged, 0);
  const int textLeft = fRect.left - 1 + 16 + 4;
  cy = fRect.top + (fRect.bottom - fRect.top) / 2;
  EXPECT_EQ(Pixel(target.get(), textLeft, cy), shadow);
  EXPECT_EQ(Pixel(target.get(), textLeft - 1, cy), ColorToRGB(clMenu));
  EXPECT_EQ(Pixel(target.get(), fRect.left + 1 + 8, cy), clBlue);
  int ink = 0;
  for (int y = fRect.top; y < fRect.bottom; ++y)
    for (int x = textLeft; x < textLeft + 20; ++x) ink += Pixel(target.get(), x, y) == ColorToRGB(clPurple);
  EXPECT_EQ(ink, 0);
  EXPECT_GT(Count(target.get(), clPurple, textLeft), 10);
}

TEST_F(ItemDraw, SelectionFills) {
  fPopup->SetImages(NewImages(1));
  TXEVMenuItem* withImage = Add(fParent, "Image");
  withImage->SetImageIndex(0);
  TXEVMenuItem* without = Add(fParent, "Plain");
  // Image column: from one pixel left of the entry, 16 + 4 wide.
  const int inColumn = kFrame + 1;
  const int inText = kFrame + 16 + 3 + 4;
  struct Case {
    const char* name;
    TXEVMenuItem* item;
    win::UINT state;
    bool fullSelect;
    TColor column;
    TColor text;
  };
  const Case cases[] = {
      {"image keeps its column", withImage, kSelected, true, clMenu, clRed},
      {"full select fills the column of an entry without image", without, kSelected, true, clRed, clRed},
      {"without full select the column stays", without, kSelected, false, clMenu, clRed},
      {"disabled entry's column is filled", withImage, kSelected | kDisabled, true, clRed, clRed},
      {"not selected", without, 0, true, clMenu, clMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fPopup->SetFullSelect(c.fullSelect);
    const auto target = Paint(c.item, c.state);
    const int y = fRect.bottom - 2;
    EXPECT_EQ(Pixel(target.get(), inColumn, y), ColorToRGB(c.column));
    EXPECT_EQ(Pixel(target.get(), inText, y), ColorToRGB(c.text));
  }
  // Without a selection colour the submenu's own background stays behind a selected entry.
  fPopup->SetSelectedColor(clNone);
  fParent->SubMenuDetails()->SetEnabled(true);
  fParent->SubMenuDetails()->SetColor(clAqua);
  const auto target = Paint(without, kSelected);
  EXPECT_EQ(Pixel(target.get(), inText, fRect.bottom - 2), clAqua);
  EXPECT_EQ(Pixel(target.get(), inColumn, fRect.bottom - 2), clAqua);
}

TEST_F(ItemDraw, RaisedAndSunkenFrames) {
  TXEVMenuItem* item = Add(fParent, "Framed");
  const TColor highlight = ColorToRGB(clBtnHighlight);
  const TColor shadow = ColorToRGB(clBtnShadow);
  struct Case {
    TXEVSelectType type;
    TColor topLeft;
    TColor bottomRight;
  };
  for (const Case& c : {Case{selRaised, highlight, shadow}, Case{selSunken, shadow, highlight}}) {
    SCOPED_TRACE(c.type);
    fPopup->SetSelectType(c.type);
    const auto target = Paint(item, kSelected);
    // With full select and no image the frame encloses the image column, from one pixel left of
    // the entry: only its inner part lies in the entry.
    const int left = fRect.left - 1;
    EXPECT_EQ(Pixel(target.get(), left + 5, fRect.top), c.topLeft);
    EXPECT_EQ(Pixel(target.get(), fRect.right - 1, fRect.top), c.topLeft);
    EXPECT_EQ(Pixel(target.get(), left + 5, fRect.bottom - 1), c.bottomRight);
    EXPECT_EQ(Pixel(target.get(), fRect.right - 1, fRect.top + 1), c.bottomRight);
    EXPECT_EQ(Pixel(target.get(), fRect.right - 2, fRect.top + 1), clRed);
  }
  fPopup->SetSelectType(selNormal);
  const auto flat = Paint(item, kSelected);
  EXPECT_EQ(Pixel(flat.get(), fRect.right - 1, fRect.top), clRed);

  // With an image shown the frame starts at the text area (one pixel left of the entry, 16 + 4
  // on); an entry whose state chooses no image is framed with its image column.
  fPopup->SetSelectType(selRaised);
  fPopup->SetImages(NewImages(1));
  item->SetImageIndex(0);
  const int textLeft = fRect.left - 1 + 16 + 4;
  auto framed = Paint(item, kSelected);
  const int middle = fRect.top + (fRect.bottom - fRect.top) / 2;
  EXPECT_EQ(Pixel(framed.get(), textLeft, middle), highlight);
  item->SetImageIndex(-1);
  item->SetCheckedIndex(0);
  framed = Paint(item, kSelected);
  EXPECT_EQ(Pixel(framed.get(), fRect.left + 5, fRect.top), highlight);
  EXPECT_EQ(Pixel(framed.get(), textLeft, middle), clRed);
}

TEST_F(ItemDraw, ImageChosenByTheState) {
  // Images 0 and 2 have a blue dot, 1 a red one; all have a black block.
  fPopup->SetImages(NewImages(3));
  fPopup->SetSelectedColor(clYellow);
  TXEVMenuItem* item = Add(fParent, "Image");
  item->SetImageIndex(0);
  // The image's centre (its dot) and a pixel of its black block; X = R.left + 1,
  // Y = R.top + height div 2 - 8.
  const auto probe = [this](TBitmap* Target, int Offset) {
    return Pixel(Target, fRect.left + 1 + Offset, fRect.top + (fRect.bottom - fRect.top) / 2 - 8 + Offset);
  };
  struct Case {
    const char* name;
    int checkedIndex;
    int disabledIndex;
    win::UINT state;
    TColor dot;
    TColor block;
  };
  // Embossed: the black block in shadow, the dot (not black) left out.
  const TColor shadow = ColorToRGB(clBtnShadow);
  const TColor menu = ColorToRGB(clMenu);
  const Case cases[] = {
      {"normal", -1, -1, 0, clBlue, clBlack},
      {"checked without a checked image looks unchecked", -1, -1, kChecked, clBlue, clBlack},
      {"checked image", 1, -1, kChecked, clRed, clBlack},
      {"checked image, not checked", 1, -1, 0, clBlue, clBlack},
      {"disabled image shown normally", -1, 1, kDisabled, clRed, clBlack},
      {"disabled image of an enabled entry not used", 1, 2, kChecked, clRed, clBlack},
      {"disabled without an image of its own: embossed", -1, -1, kDisabled, menu, shadow},
      {"disabled and checked: the checked image embossed", 1, -1, kDisabled | kChecked, menu, shadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item->SetCheckedIndex(c.checkedIndex);
    item->SetDisabledImageIndex(c.disabledIndex);
    const auto target = Paint(item, c.state);
    EXPECT_EQ(probe(target.get(), 8), c.dot);
    EXPECT_EQ(probe(target.get(), 4), c.block);
  }
  item->SetCheckedIndex(-1);
  item->SetDisabledImageIndex(-1);
  EXPECT_TRUE(SamePixels(Paint(item, kChecked).get(), Paint(item, 0).get()));
}

TEST_F(ItemDraw, EmbossedImageLeavesTheBackground) {
  fPopup->SetImages(NewImages(1));
  TXEVMenuItem* item = Add(fParent, "Image");
  item->SetImageIndex(0);
  const auto target = Paint(item, kDisabled);
  const int x = fRect.left + 1;
  const int y = fRect.top + (fRect.bottom - fRect.top) / 2 - 8;
  // The black block (3 .. 12) in shadow. The embossed picture is made on white and its white
  // left out; the highlight edge, white in this colour scheme, goes with it.
  EXPECT_EQ(Pixel(target.get(), x + 3, y + 3), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(target.get(), x + 13, y + 13), ColorToRGB(clMenu));
  EXPECT_EQ(Pixel(target.get(), x + 1, y + 1), ColorToRGB(clMenu));
}

TEST_F(ItemDraw, ImageFrameOnlyForAShownImage) {
  fPopup->SetImages(NewImages(1));
  fPopup->SetSelectedColor(clYellow);
  TXEVMenuItem* item = Add(fParent, "Image");
  item->SetImageIndex(0);
  auto target = Paint(item, kSelected);
  const int x = fRect.left + 1;
  const int y = fRect.top + (fRect.bottom - fRect.top) / 2 - 8;
  EXPECT_EQ(Pixel(target.get(), x + 16 + 1, y - 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(target.get(), x, y - 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(target.get(), x + 16 + 1, y + 16 + 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(target.get(), x + 8, y + 16 + 1), ColorToRGB(clBtnShadow));
  // An index beyond the list: no image, no frame.
  item->SetImageIndex(5);
  target = Paint(item, kSelected);
  EXPECT_EQ(Pixel(target.get(), x + 8, y + 8), ColorToRGB(clMenu));
  EXPECT_EQ(Pixel(target.get(), x + 16 + 1, y - 1), ColorToRGB(clMenu));
  // Selected and disabled: no frame either.
  item->SetImageIndex(0);
  target = Paint(item, kSelected | kDisabled);
  EXPECT_NE(Pixel(target.get(), x + 8, y + 16 + 1), ColorToRGB(clBtnShadow));
}

TEST_F(ItemDraw, DisabledTextEmbossedUnlessSelected) {
  fPopup->SetSelectedColor(clYellow);
  TXEVMenuItem* item = Add(fParent, "Disabled entry", ShortCut('D', TShiftState{ssCtrl}));
  const int text = kFrame + 2;
  auto target = Paint(item, kDisabled);
  EXPECT_GT(Count(target.get(), clBtnHighlight, text), 10);
  EXPECT_GT(Count(target.get(), clBtnShadow, text), 10);
  target = Paint(item, kDisabled | kSelected);
  EXPECT_EQ(Count(target.get(), clBtnHighlight, text), 0);
  EXPECT_GT(Count(target.get(), clBtnShadow, text), 10);
  // Enabled text in the fonts' colours.
  fPopup->MenuFont()->SetColor(clBlue);
  fPopup->SelectedFont()->SetColor(clGreen);
  EXPECT_GT(Count(Paint(item, 0).get(), clBlue, text), 10);
  EXPECT_GT(Count(Paint(item, kSelected).get(), clGreen, text), 10);
}

TEST_F(ItemDraw, ShortcutEndsATabAndAWBeforeTheRightEdge) {
  TXEVMenuItem* item = Add(fParent, "Cut", ShortCut('X', TShiftState{ssCtrl}));
  fPopup->MenuFont()->SetColor(clBlue);
  const auto target = Paint(item, 0);
  TCanvas* canvas = target->Canvas();
  canvas->SetFont(fPopup->MenuFont());
  const String shortCut = ShortCutToText(item->ShortCut());
  const int start = fRect.right - canvas->TextWidth(shortCut + "\tW");
  const int end = start + canvas->TextWidth(shortCut);
  int first = fRect.right;
  int last = -1;
  for (int y = fRect.top; y < fRect.bottom; ++y)
    for (int x = fRect.left + 2 + canvas->TextWidth("Cut") + 1; x < fRect.right; ++x)
      if (Pixel(target.get(), x, y) == clBlue) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  EXPECT_GE(first, start);
  EXPECT_LT(first, start + 3);
  EXPECT_LT(last, end);
}

TEST_F(ItemDraw, MenuBarEntryCentredInMenuText) {
  auto* bar = new TXEVMainMenu(fForm);
  bar->MenuFont()->SetColor(clBlue);
  bar->SetImages(NewImages(1));
  TXEVMenuItem* file = Add(bar->Items(), "File", ShortCut('F', TShiftState{ssCtrl}));
  file->SetImageIndex(0);
  const win::MEASUREITEMSTRUCT size = Measure(file);
  fRect = {10, 0, 10 + static_cast<int>(size.itemWidth) + 20, static_cast<int>(size.itemHeight)};
  auto target = SolidBitmap(fRect.right + 10, fRect.bottom, kPoison);
  Draw(file, target->Canvas()->Handle(), fRect, 0);
  int first = fRect.right;
  int last = -1;
  for (int y = fRect.top; y < fRect.bottom; ++y)
    for (int x = fRect.left; x < fRect.right; ++x) {
      const TColor pixel = Pixel(target.get(), x, y);
      ASSERT_TRUE(pixel == ColorToRGB(clMenu) || pixel == ColorToRGB(clMenuText)) << x << "," << y;
      if (pixel == ColorToRGB(clMenuText)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  // Centred by the caption's width: the ink starts within a pixel or two of its box.
  target->Canvas()->SetFont(bar->MenuFont());
  const int left = fRect.left + (fRect.right - fRect.left - target->Canvas()->TextWidth("File")) / 2;
  EXPECT_GE(first, left);
  EXPECT_LE(first, left + 2);
  EXPECT_LT(last, left + target->Canvas()->TextWidth("File"));
}

TEST_F(ItemDraw, BitmapEntries) {
  auto picture = SolidBitmap(40, 24, clLime);
  picture->Canvas()->Brush()->SetColor(clFuchsia);
  picture->Canvas()->FillRect(Rect(0, 0, 4, 4));
  TXEVMenuItem* item = Add(fParent, "On top");
  item->AsBitmapItem()->SetBitmap(picture.get());
  fPopup->MenuFont()->SetColor(clBlue);
  // Drawn at the text area's top left: without an image column or a bar one pixel left of R.
  auto target = Paint(item, 0);
  const int x = fRect.left - 1;
  EXPECT_EQ(Pixel(target.get(), x + 1, fRect.top), clFuchsia);
  EXPECT_EQ(Pixel(target.get(), x + 20, fRect.top + 10), clLime);
  EXPECT_EQ(Count(target.get(), clBlue, fRect.left), 0);
  // The caption on top, where a plain entry has it.
  item->AsBitmapItem()->SetCaptionOnTop(true);
  EXPECT_GT(Count(Paint(item, 0).get(), clBlue, fRect.left), 10);
  // A transparent colour leaves the entry's fill there.
  item->AsBitmapItem()->SetTransparentColor(clFuchsia);
  target = Paint(item, 0);
  EXPECT_EQ(Pixel(target.get(), x + 1, fRect.top), ColorToRGB(clMenu));
  // Disabled: embossed by the system, without transparency (the lime picture has no shape).
  target = Paint(item, kDisabled);
  EXPECT_NE(Pixel(target.get(), x + 1, fRect.top + 1), ColorToRGB(clMenu));
}

TEST_F(ItemDraw, RefusesARequestWithoutStructureOrMenu) {
  TXEVMenuItem* item = Add(fParent, "x");
  TMessage message{win::WM_DRAWITEM, 0, 0, 0};
  TWMDrawItem record(message);
  EXPECT_THROW(item->DrawMenuItem(record), EInvalidOperation);
  auto target = SolidBitmap(20, 20, kPoison);
  EXPECT_THROW(Draw(new TXEVMenuItem(fForm), target->Canvas()->Handle(), {0, 0, 10, 10}), EInvalidOperation);
  // An empty rectangle paints nothing.
  Draw(item, target->Canvas()->Handle(), {5, 5, 5, 15});
  EXPECT_EQ(Pixel(target.get(), 5, 6), kPoison);
}

}  // namespace

// Whole submenus and a menu bar painted with the records the menu manager sends, compared with
// reviewed pictures.
#include <Golden.h>

#include "RenderFixture.h"

namespace {

using namespace rendertest;

// Each test builds a menu, paints it into a bitmap and compares that bitmap with the reviewed
// picture of the given name. The submenu tests let PaintPopup do the painting; a callback gives it
// the ODS_ state of an entry, so selected, checked and disabled looks appear without a menu being
// open. The menu bar test measures and draws its entries itself. The selection colours from SetUp
// hold until a test replaces them, which must happen before the painting.
class Golden : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    fPopup->SetSelectedColor(clHighlight);
    fPopup->SelectedFont()->SetColor(clHighlightText);
  }
  // The entries of a small file menu, with shortcuts.
  TXEVMenuItem* FileMenu() {
    // The divider counts as an entry too: New is index 0, Open 1, Save 2, the divider 4 and Exit
    // 6. SelectedAt relies on these positions, so an entry inserted above them moves the selection
    // in the pictures.
    TXEVMenuItem* parent = NewSubmenu({});
    Add(parent, "&New", ShortCut('N', TShiftState{ssCtrl}));
    Add(parent, "&Open...", ShortCut('O', TShiftState{ssCtrl}));
    Add(parent, "&Save", ShortCut('S', TShiftState{ssCtrl}));
    Add(parent, "Save &As...");
    Add(parent, "-")->SetDivider(true);
    Add(parent, "&Print", ShortCut('P', TShiftState{ssCtrl}));
    Add(parent, "E&xit", ShortCut(win::VK_F4, TShiftState{ssAlt}));
    return parent;
  }
  static auto SelectedAt(int Index) {
    // Index is captured by value because the lambda is used after this function has returned.
    return [Index](TXEVMenuItem* Item) { return Item->MenuIndex() == Index ? win::ODS_SELECTED : 0u; };
  }
  // Pictures side by side on the menu colour.
  static std::unique_ptr<TBitmap> SideBySide(std::initializer_list<TBitmap*> Pictures) {
    int width = 0;
    int height = 0;
    for (TBitmap* picture : Pictures) {
      // The gap of 8 follows the last picture as well: three pictures 100 wide give a sheet of
      // 324, with background in its last 8 columns.
      width += picture->Width() + 8;
      height = std::max(height, picture->Height());
    }
    auto sheet = SolidBitmap(width, height, clAppWorkSpace);
    int x = 0;
    for (TBitmap* picture : Pictures) {
      // Copied to the top edge, so the background shows below a picture lower than the highest
      // one.
      win::BitBlt(sheet->Canvas()->Handle(), x, 0, picture->Width(), picture->Height(), picture->Canvas()->Handle(), 0,
                  0, win::SRCCOPY);
      x += picture->Width() + 8;
    }
    return sheet;
  }
};

TEST_F(Golden, GradientSideBarWithCaption) {
  TXEVMenuItem* parent = FileMenu();
  TXEVSubMenu* submenu = parent->SubMenuDetails();
  submenu->SetEnabled(true);
  submenu->SetBarEnabled(true);
  submenu->SetBarWidth(20);
  submenu->SetBarColor(clNavy);
  submenu->BarAsGradient()->SetActive(true);
  submenu->BarAsGradient()->SetFadeToColor(clAqua);
  submenu->SetBarCaption("XEV Menus");
  submenu->SetBarFontColor(clWhite);
  submenu->SetBarFontSize(10);
  const auto popup = PaintPopup(parent, SelectedAt(1));
  EXPECT_TRUE(xevtest::MatchesGolden("render_gradient_bar", popup->Handle()));
}

TEST_F(Golden, TiledBarAndCentredBackground) {
  TXEVMenuItem* parent = FileMenu();
  TXEVSubMenu* submenu = parent->SubMenuDetails();
  submenu->SetEnabled(true);
  submenu->SetBarEnabled(true);
  auto tile = SolidBitmap(8, 8, clMaroon);
  tile->Canvas()->Brush()->SetColor(clRed);
  // Red squares at the top left and bottom right of the maroon tile make a chequered pattern of
  // 4-pixel squares, in which a shifted or cut tile shows.
  tile->Canvas()->FillRect(Rect(0, 0, 4, 4));
  tile->Canvas()->FillRect(Rect(4, 4, 8, 8));
  submenu->SetBarBackground(tile.get());
  submenu->SetBarCaption("Tiles");
  submenu->SetBarFontColor(clYellow);
  submenu->SetColor(clInfoBk);
  auto picture = SolidBitmap(40, 40, clFuchsia);
  picture->Canvas()->Brush()->SetColor(clSilver);
  // Leaves a fuchsia frame 4 pixels wide. Fuchsia is the transparent colour set below, so the
  // submenu's clInfoBk shows there.
  picture->Canvas()->FillRect(Rect(4, 4, 36, 36));
  picture->Canvas()->Brush()->SetColor(clTeal);
  picture->Canvas()->FillRect(Rect(12, 12, 28, 28));
  submenu->SetBackground(picture.get());
  submenu->SetBackgroundType(btCenter);
  submenu->SetTransparentColor(clFuchsia);
  // Replaces the highlight colours from SetUp, so that the selected entry is told by its raised
  // edge and blue text.
  fPopup->SetSelectedColor(clNone);
  fPopup->SetSelectType(selRaised);
  fPopup->SelectedFont()->SetColor(clBlue);
  const auto popup = PaintPopup(parent, SelectedAt(2));
  EXPECT_TRUE(xevtest::MatchesGolden("render_tiled_bar_background", popup->Handle()));
}

TEST_F(Golden, ImagesInTheirStates) {
  fPopup->SetImages(NewImages(4));
  TXEVMenuItem* parent = NewSubmenu({});
  Add(parent, "&Cut", ShortCut('X', TShiftState{ssCtrl}))->SetImageIndex(0);
  Add(parent, "C&opy", ShortCut('C', TShiftState{ssCtrl}))->SetImageIndex(1);
  TXEVMenuItem* checked = Add(parent, "&Word wrap");
  // Both indexes are set, and the callback below reports this entry, index 2, as checked.
  checked->SetImageIndex(2);
  checked->SetCheckedIndex(3);
  Add(parent, "&Paste", ShortCut('V', TShiftState{ssCtrl}))->SetImageIndex(0);
  Add(parent, "&Delete", ShortCut(win::VK_DELETE, TShiftState{}));
  // The return type is spelled out because the default case returns a plain int, and deduction
  // needs the same type from every return.
  const auto popup = PaintPopup(parent, [](TXEVMenuItem* Item) -> win::UINT {
    switch (Item->MenuIndex()) {
      case 1:
        return win::ODS_SELECTED;
      case 2:
        return win::ODS_CHECKED;
      case 3:
      // Two disabled entries: index 3 has an image, index 4 has none.
      case 4:
        return win::ODS_DISABLED;
      default:
        return 0;
    }
  });
  EXPECT_TRUE(xevtest::MatchesGolden("render_images", popup->Handle()));
}

TEST_F(Golden, CaptionedDividers) {
  TXEVMenuItem* parent = NewSubmenu({});
  fPopup->DividerFont()->SetName("Small Fonts");
  fPopup->DividerFont()->SetSize(7);
  fPopup->DividerFont()->SetColor(clGray);
  Add(parent, "Undo", ShortCut('Z', TShiftState{ssCtrl}));
  // Three dividers follow in this menu: one with a caption, one with "-" and one with an empty
  // caption.
  Add(parent, "Clipboard")->SetDivider(true);
  Add(parent, "Cut", ShortCut('X', TShiftState{ssCtrl}));
  Add(parent, "Copy", ShortCut('C', TShiftState{ssCtrl}));
  Add(parent, "-")->SetDivider(true);
  Add(parent, "Select all");
  Add(parent, "")->SetDivider(true);
  Add(parent, "Find...");
  const auto popup = PaintPopup(parent);
  EXPECT_TRUE(xevtest::MatchesGolden("render_dividers", popup->Handle()));
}

TEST_F(Golden, SelectionStyles) {
  TXEVMenuItem* parent = FileMenu();
  // Owns the three bitmaps until SideBySide, which takes bare pointers, has copied them.
  std::vector<std::unique_ptr<TBitmap>> pictures;
  for (TXEVSelectType type : {selNormal, selRaised, selSunken}) {
    // The same entries are painted again for each style, so the three pictures differ in the
    // selection alone.
    fPopup->SetSelectType(type);
    fPopup->SetSelectedColor(type == selNormal ? clHighlight : clNone);
    fPopup->SelectedFont()->SetColor(type == selNormal ? clHighlightText : clNavy);
    pictures.push_back(PaintPopup(parent, SelectedAt(2)));
  }
  const auto sheet = SideBySide({pictures[0].get(), pictures[1].get(), pictures[2].get()});
  EXPECT_TRUE(xevtest::MatchesGolden("render_selection_styles", sheet->Handle()));
}

TEST_F(Golden, BitmapEntryWithCaptionOnTop) {
  TXEVMenuItem* parent = NewSubmenu({"Before"});
  auto picture = SolidBitmap(90, 30, clYellow);
  // Six stripes of 15 pixels cover the whole width of 90, the last from 75 to 90, so no yellow
  // remains.
  for (int i = 0; i < 6; ++i) {
    picture->Canvas()->Brush()->SetColor(i % 2 ? clLime : clAqua);
    picture->Canvas()->FillRect(Rect(i * 15, 0, i * 15 + 15, 30));
  }
  TXEVMenuItem* plain = Add(parent, "Plain bitmap");
  // Both entries get the same picture; they differ in their captions and in SetCaptionOnTop.
  plain->AsBitmapItem()->SetBitmap(picture.get());
  TXEVMenuItem* onTop = Add(parent, "&Caption on top");
  onTop->AsBitmapItem()->SetBitmap(picture.get());
  onTop->AsBitmapItem()->SetCaptionOnTop(true);
  Add(parent, "After");
  const auto popup = PaintPopup(parent);
  EXPECT_TRUE(xevtest::MatchesGolden("render_bitmap_item", popup->Handle()));
}

TEST_F(Golden, MenuBar) {
  auto* bar = new TXEVMainMenu(fForm);
  bar->SetSelectType(selSunken);
  bar->SetSelectedColor(clNone);
  bar->MenuFont()->SetColor(clRed);  // not used on the bar: entries show in the menu text colour
  bar->SetImages(NewImages(1));
  const char* captions[] = {"&File", "&Edit", "&View", "&Help"};
  std::vector<TXEVMenuItem*> entries;
  for (const char* caption : captions) entries.push_back(Add(bar->Items(), caption));
  entries[1]->SetImageIndex(0);  // a bar shows no images
  Add(entries[0], "child");
  int width = 0;
  std::vector<win::MEASUREITEMSTRUCT> sizes;
  // All entries are measured before any is drawn, since the strip's width is the sum of theirs.
  for (TXEVMenuItem* entry : entries) {
    sizes.push_back(Measure(entry));
    width += static_cast<int>(sizes.back().itemWidth) + 2 * AverageCharWidth();
  }
  // The extra 40 columns stay in the menu colour to the right of the last entry.
  auto strip = SolidBitmap(width + 40, win::GetSystemMetrics(win::SM_CYMENU), clMenu);
  int x = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Must be the same sum as in the measuring loop, or the entries would no longer fit the strip
    // as laid out.
    const int w = static_cast<int>(sizes[i].itemWidth) + 2 * AverageCharWidth();
    // Edit is drawn selected, Help disabled, File and View in the normal state.
    const win::UINT state = i == 1 ? win::ODS_SELECTED : i == 3 ? win::ODS_DISABLED : 0u;
    Draw(entries[i], strip->Canvas()->Handle(), {x, 0, x + w, strip->Height()}, state);
    x += w;
  }
  EXPECT_TRUE(xevtest::MatchesGolden("render_menu_bar", strip->Handle()));
}

}  // namespace

// Measuring entries: every rule of the width and the height, computed against the platform's own
// text metrics on the screen's context.
#include "RenderFixture.h"

#include <functional>
#include <string>

namespace {

using namespace rendertest;

// Text extents as the measurement takes them: on the screen's context in a given font.
class ScreenText {
 public:
  // The canvas borrows the context and does not own it, so the constructor and destructor pair
  // GetDC(nullptr) with ReleaseDC themselves.
  ScreenText() : fDC(win::GetDC(nullptr)) { fCanvas.SetHandle(fDC); }
  ~ScreenText() {
    // Detach the handle before the context is released: fCanvas is destroyed only after this body
    // and must not still hold a released context then.
    fCanvas.SetHandle(nullptr);
    win::ReleaseDC(nullptr, fDC);
  }
  int Width(TFont* Font, const String& Text) {
    // The font is set on each call, so a result does not depend on which font an earlier call
    // used.
    fCanvas.SetFont(Font);
    return fCanvas.TextWidth(Text);
  }
  int Height(TFont* Font, const String& Text) {
    fCanvas.SetFont(Font);
    return fCanvas.TextHeight(Text);
  }

 private:
  win::HDC fDC;
  TCanvas fCanvas;
};

// The helpers are public because the case tables reach them through a plain Measure&, which
// protected access from a derived test class would not allow. The class name hides the fixture's
// Measure function, hence the qualified RenderTest::Measure in the calls below.
class Measure : public RenderTest {
 public:
  void SetUp() override {
    RenderTest::SetUp();
    // Three fonts of clearly different widths: the selected one the widest.
    fPopup->SelectedFont()->SetName("Arial");
    // A negative height asks for the character height without internal leading, so the sizes
    // compare directly: 16 bold here against 10 and 11 below.
    fPopup->SelectedFont()->SetHeight(-16);
    fPopup->SelectedFont()->SetStyle(TFontStyles{fsBold});
    fPopup->DividerFont()->SetName("Courier New");
    fPopup->DividerFont()->SetHeight(-10);
    fPopup->MenuFont()->SetHeight(-11);
  }
  TFont* Selected() { return fPopup->SelectedFont(); }
  // The height of a caption over the three fonts.
  int CaptionHeight(const String& Text) {
    // The height is the largest over all three fonts, whichever of them is the measuring font for
    // the width.
    int height = 0;
    for (TFont* font : {fPopup->SelectedFont(), fPopup->DividerFont(), fPopup->MenuFont()})
      height = std::max(height, fText.Height(font, Text));
    return height;
  }
  // The figures one measurement gives: the reported size and the kept MeasuredWidth.
  struct Figures {
    int Width;
    int Height;
    // Read from the entry after measuring; unlike Width it also contains the width of a "W".
    int MeasuredWidth;
  };
  Figures Of(TXEVMenuItem* Item) {
    const win::MEASUREITEMSTRUCT measure = RenderTest::Measure(Item);
    // The kept height has to equal the reported one, so it is checked here for every measured
    // entry and Figures needs no field for it.
    EXPECT_EQ(Item->MeasuredHeight(), measure.itemHeight);
    return {static_cast<int>(measure.itemWidth), static_cast<int>(measure.itemHeight), Item->MeasuredWidth()};
  }
  // The figures a computed width and height give: reported width + 2, MeasuredWidth + "W" + 2.
  Figures From(TFont* Font, int Width, int Height) {
    // Font must be the measuring font, since its "W" enters the kept width. With a width of 50, a
    // height of 4, a "W" of 15 and a system menu height of 20, the result is 52, 20 and 67.
    return {Width + 2, std::max(Height, win::GetSystemMetrics(win::SM_CYMENU)), fText.Width(Font, "W") + Width + 2};
  }
  static void ExpectFigures(const Figures& Actual, const Figures& Expected) {
    EXPECT_EQ(Actual.Width, Expected.Width);
    EXPECT_EQ(Actual.Height, Expected.Height);
    EXPECT_EQ(Actual.MeasuredWidth, Expected.MeasuredWidth);
  }

  // Each test gets its own fixture object, so the screen's context is held for the length of one
  // test.
  ScreenText fText;
};

// Every case builds a submenu of its own, but all of them hang on the same fPopup, so settings
// made on the popup carry over to the cases after it.
TEST_F(Measure, PopupEntriesOverTheRules) {
  struct Case {
    const char* name;
    // Builds the submenu and returns the entry to measure.
    std::function<TXEVMenuItem*(Measure&)> build;
    // The computed width and height, in the widest (selected) font.
    std::function<std::pair<int, int>(Measure&, ScreenText&)> expected;
  };
  const TShortCut longShortCut = ShortCut(win::VK_F12, TShiftState{ssCtrl, ssShift, ssAlt});
  const Case cases[] = {
      {"plain caption: W column, caption and tab", [](Measure& t) { return t.Add(t.NewSubmenu({}), "Open"); },
       [](Measure& t, ScreenText& s) {
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "Open\t"), t.CaptionHeight("Open")};
       }},
      {"empty caption measures as W", [](Measure& t) { return t.Add(t.NewSubmenu({}), ""); },
       [](Measure& t, ScreenText& s) {
         // The "W" counts twice: once as the column at the left and once in place of the missing
         // caption, which also takes its height from "W".
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "W\t"), t.CaptionHeight("W")};
       }},
      {"ampersand measured as a character", [](Measure& t) { return t.Add(t.NewSubmenu({}), "&Save"); },
       [](Measure& t, ScreenText& s) {
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "&Save\t"), t.CaptionHeight("&Save")};
       }},
      {"entry with children adds a tab for the arrow",
       [](Measure& t) {
         TXEVMenuItem* item = t.Add(t.NewSubmenu({}), "More");
         // One child is enough to make the entry open a submenu; the tab for the arrow comes on
         // top of the one that follows the caption.
         t.Add(item, "child");
         return item;
       },
       [](Measure& t, ScreenText& s) {
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "More\t") + s.Width(t.Selected(), "\t"),
                          t.CaptionHeight("More")};
       }},
      {"widest shortcut of the submenu, hidden entries included",
       [longShortCut](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         TXEVMenuItem* item = t.Add(parent, "Cut", ShortCut('X', TShiftState{ssCtrl}));
         // This shortcut is wider than the measured entry's own Ctrl+X, so the expected width only
         // comes out if the hidden sibling is taken into account.
         t.Add(parent, "Hidden", longShortCut)->SetVisible(false);
         return item;
       },
       [longShortCut](Measure& t, ScreenText& s) {
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "Cut\t") +
                              s.Width(t.Selected(), ShortCutToText(longShortCut)),
                          t.CaptionHeight("Cut")};
       }},
      {"bar with both switches adds its width",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         parent->SubMenuDetails()->SetEnabled(true);
         parent->SubMenuDetails()->SetBarEnabled(true);
         parent->SubMenuDetails()->SetBarWidth(22);
         return t.Add(parent, "Bar");
       },
       [](Measure& t, ScreenText& s) {
         // The bar's 22 pixels are added to the "W" column and do not replace it.
         return std::pair{22 + s.Width(t.Selected(), "W") + s.Width(t.Selected(), "Bar\t"), t.CaptionHeight("Bar")};
       }},
      {"bar switched on without the master switch adds nothing",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         // SetEnabled is deliberately not called: the bar's own switch has no effect on the width
         // without it.
         parent->SubMenuDetails()->SetBarEnabled(true);
         return t.Add(parent, "Bar");
       },
       [](Measure& t, ScreenText& s) {
         return std::pair{s.Width(t.Selected(), "W") + s.Width(t.Selected(), "Bar\t"), t.CaptionHeight("Bar")};
       }},
      {"bar width beyond its range counts as 40",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         parent->SubMenuDetails()->SetEnabled(true);
         parent->SubMenuDetails()->SetBarEnabled(true);
         // 200 lies outside the range, and the expected width counts 40 in its place, neither 200
         // nor nothing.
         parent->SubMenuDetails()->SetBarWidth(200);
         return t.Add(parent, "Bar");
       },
       [](Measure& t, ScreenText& s) {
         return std::pair{40 + s.Width(t.Selected(), "W") + s.Width(t.Selected(), "Bar\t"), t.CaptionHeight("Bar")};
       }},
      {"entry without an image in a submenu with one: image column, text height",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         // The list stays on fPopup for the later cases. They still expect the "W" column, because
         // no entry of their submenus has an image index.
         t.fPopup->SetImages(t.NewImages(2, 24));
         t.Add(parent, "Image")->SetImageIndex(0);
         return t.Add(parent, "Plain");
       },
       [](Measure& t, ScreenText& s) {
         // One sibling with an image gives the whole submenu an image column of 24 + 4 = 28
         // pixels, which replaces the "W" column. The height stays that of the text, as this entry
         // has no image itself.
         return std::pair{24 + 4 + s.Width(t.Selected(), "Plain\t"), t.CaptionHeight("Plain")};
       }},
      {"entry with an image: image column and image height + 3",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         t.fPopup->SetImages(t.NewImages(2, 24));
         t.Add(parent, "Plain");
         TXEVMenuItem* item = t.Add(parent, "Image");
         // Only the checked image is set and the entry is not checked; it still counts as an entry
         // with an image, for the column as well as for the height of 24 + 3 = 27.
         item->SetCheckedIndex(1);
         return item;
       },
       [](Measure& t, ScreenText& s) {
         return std::pair{24 + 4 + s.Width(t.Selected(), "Image\t"), 24 + 3};
       }},
      {"bitmap entry: bitmap size instead of the caption's",
       [](Measure& t) {
         TXEVMenuItem* parent = t.NewSubmenu({});
         TXEVMenuItem* item = t.Add(parent, "A caption far wider than the bitmap", ShortCut('B', TShiftState{ssCtrl}));
         // This local bitmap is gone before the entry is measured, so the case relies on the entry
         // keeping the picture's size beyond SetBitmap.
         auto bitmap = SolidBitmap(30, 40, clRed);
         item->AsBitmapItem()->SetBitmap(bitmap.get());
         return item;
       },
       [](Measure& t, ScreenText& s) {
         // The bitmap's 30 pixels replace the caption together with its tab, while the shortcut is
         // still added. The height is the bitmap's 40, without the 3 pixels an image gets.
         return std::pair{s.Width(t.Selected(), "W") + 30 +
                              s.Width(t.Selected(), ShortCutToText(ShortCut('B', TShiftState{ssCtrl}))),
                          40};
       }},
      {"short bitmap entry is raised to the menu height",
       [](Measure& t) {
         TXEVMenuItem* item = t.Add(t.NewSubmenu({}), "x");
         auto bitmap = SolidBitmap(8, 4, clRed);
         item->AsBitmapItem()->SetBitmap(bitmap.get());
         return item;
       },
       [](Measure& t, ScreenText& s) {
         // The 4 is the height before the minimum is applied; From raises it to the system's menu
         // height.
         return std::pair{s.Width(t.Selected(), "W") + 8, 4};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXEVMenuItem* item = c.build(*this);
    const auto [width, height] = c.expected(*this, fText);
    ExpectFigures(Of(item), From(Selected(), width, height));
  }
}

// Of two fonts giving the caption the same width the earlier in the order SelectedFont,
// DividerFont, MenuFont is the measuring font: its "W" and tab widths enter the size.
TEST_F(Measure, EqualWidthsKeepTheEarlierFont) {
  struct Order {
    const char* name;
    TFont* earlier;
    TFont* later;
    // The third font, made so small that it cannot become the measuring font.
    TFont* narrow;
  };
  const Order orders[] = {
      {"selected before divider", fPopup->SelectedFont(), fPopup->DividerFont(), fPopup->MenuFont()},
      {"divider before menu", fPopup->DividerFont(), fPopup->MenuFont(), fPopup->SelectedFont()},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    for (TFont* font : {order.earlier, order.later, order.narrow}) {
      // SetUp gave the fonts different faces and styles. With both made equal, only the heights
      // set below tell the fonts apart, and the second order sets all three again.
      font->SetName("Arial");
      font->SetStyle(TFontStyles{});
    }
    order.earlier->SetHeight(-11);
    order.later->SetHeight(-12);
    order.narrow->SetHeight(-5);
    // A caption that both fonts give the same width, while their "W" differs.
    String caption;
    // Widths are whole pixels, so a narrow character can come out equal at heights 11 and 12.
    // Which one does depends on the font rendering, hence the search.
    for (const char* candidate : {" ", "i", "l", "j", "t", "f", "!", "|", ".", ",", "ii", "il", "ll", "  ", "i i"}) {
      if (fText.Width(order.earlier, candidate) == fText.Width(order.later, candidate) &&
          fText.Width(order.earlier, candidate) > fText.Width(order.narrow, candidate)) {
        caption = candidate;
        break;
      }
    }
    ASSERT_FALSE(caption.empty()) << "no caption of equal widths in the two fonts";
    // If the "W" widths were equal too, choosing the wrong font would not show in the figures.
    ASSERT_NE(fText.Width(order.earlier, "W"), fText.Width(order.later, "W"));
    TXEVMenuItem* item = Add(NewSubmenu({}), caption);
    const int width = fText.Width(order.earlier, "W") + fText.Width(order.earlier, caption + "\t");
    // The height still covers all three fonts, so the taller later font can decide it although the
    // earlier one decides the width.
    ExpectFigures(Of(item), From(order.earlier, width, CaptionHeight(caption)));
  }
}

TEST_F(Measure, MenuBarEntriesTakeTheCaptionAlone) {
  auto* bar = new TXEVMainMenu(fForm);
  // The bar has fonts of its own; they are matched to the popup's so that Selected() and
  // CaptionHeight also give the bar's expected figures.
  bar->SelectedFont()->Assign(fPopup->SelectedFont());
  bar->DividerFont()->Assign(fPopup->DividerFont());
  bar->MenuFont()->Assign(fPopup->MenuFont());
  // Images, bar, shortcut and child are all present, each of which would widen a submenu entry, so
  // the caption's bare width shows that they are left out here.
  bar->SetImages(NewImages(1, 24));
  bar->Items()->SubMenuDetails()->SetEnabled(true);
  bar->Items()->SubMenuDetails()->SetBarEnabled(true);
  TXEVMenuItem* file = Add(bar->Items(), "&File", ShortCut('F', TShiftState{ssCtrl}));
  Add(file, "child");
  TXEVMenuItem* picture = Add(bar->Items(), "Pic");
  picture->SetImageIndex(0);
  TXEVMenuItem* wide = Add(bar->Items(), "A caption wider than the bitmap");
  auto bitmap = SolidBitmap(30, 12, clRed);
  wide->AsBitmapItem()->SetBitmap(bitmap.get());

  // No image column, bar, tab, arrow or shortcut: the widest caption width.
  ExpectFigures(Of(file), From(Selected(), fText.Width(Selected(), "&File"), CaptionHeight("&File")));
  // An image on the bar still raises the height.
  ExpectFigures(Of(picture), From(Selected(), fText.Width(Selected(), "Pic"), 24 + 3));
  // A bitmap entry on the bar is as wide as the wider of its bitmap and its caption.
  ExpectFigures(Of(wide), From(Selected(), fText.Width(Selected(), "A caption wider than the bitmap"), 12));
  bitmap->SetWidth(400);
  // Assigned again after the resize, so that the entry measures the 400 pixels, now wider than the
  // caption.
  wide->AsBitmapItem()->SetBitmap(bitmap.get());
  ExpectFigures(Of(wide), From(Selected(), 400, 12));
}

TEST_F(Measure, SubmenuSizeAddsUpTheMeasuredEntries) {
  TXEVMenuItem* parent = NewSubmenu({"Short", "A much longer caption", "Mid"});
  int height = 0;
  int widest = 0;
  for (int i = 0; i < parent->Count(); ++i) {
    // The entries have to be measured before GetSubSize is called, as it adds up what those
    // measurements left in them.
    const Figures figures = Of(parent->Items(i));
    height += figures.Height;
    // Takes off the 2 pixels the report adds. For a computed width of 100 and a "W" of 15, the
    // entry reports 102 and the submenu's width is 100 + 15 + 22 = 137.
    widest = std::max(widest, figures.Width - 2);
  }
  const TPoint size = parent->GetSubSize();
  EXPECT_EQ(size.x, widest + fText.Width(Selected(), "W") + 22);
  EXPECT_EQ(size.y, height);
}

TEST_F(Measure, RefusesARequestWithoutStructureOrMenu) {
  TXEVMenuItem* item = Add(NewSubmenu({}), "x");
  // The last parameter of WM_MEASUREITEM points to the MEASUREITEMSTRUCT; zero means the request
  // comes without one.
  TMessage message{win::WM_MEASUREITEM, 0, 0, 0};
  TWMMeasureItem record(message);
  EXPECT_THROW(item->MeasureMenuItem(record), EInvalidOperation);
  // Created with an owner but added to no menu, so there are no menu fonts to measure it with.
  auto* loose = new TXEVMenuItem(fForm);
  EXPECT_THROW(RenderTest::Measure(loose), EInvalidOperation);
}

}  // namespace

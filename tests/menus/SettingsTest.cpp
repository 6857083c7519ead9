/*
 * Checks the settings objects of a menu item: their initial values, and what each setter does to
 * the cached side bar and to listeners. A table drives the submenu settings: each row makes one
 * change, then looks at whether the global BarBitmapOwner was cleared and how often OnChange
 * fired, with the item loading or not. The bitmap settings are tested on their own, without an
 * item.
 */
#include <functional>

#include "MenuFixture.h"

namespace {

// The table below leans on these values: its "unchanged" rows write clNavy, btTiled and a false
// Enabled, which count as unchanged only while they are the defaults.
TEST_F(MenuTest, NewSubMenuSettings) {
  TXEVSubMenu* s = NewItem()->SubMenuDetails();
  EXPECT_FALSE(s->Enabled());
  EXPECT_FALSE(s->BarEnabled());
  EXPECT_EQ(s->BarWidth(), 15);
  EXPECT_EQ(s->BarColor(), vcl::clNavy);
  EXPECT_EQ(s->BarFontname(), "Arial");
  EXPECT_EQ(s->BarFontSize(), 8);
  EXPECT_EQ(s->BarFontColor(), vcl::clWindowText);
  EXPECT_EQ(s->Color(), vcl::clMenu);
  EXPECT_EQ(s->BackgroundType(), btTiled);
  EXPECT_EQ(s->TransparentColor(), vcl::clNone);
  EXPECT_EQ(s->BarCaption(), "");
  EXPECT_TRUE(s->Background()->Empty());
  EXPECT_TRUE(s->BarBackground()->Empty());
  EXPECT_FALSE(s->BarAsGradient()->Active());
  EXPECT_EQ(s->BarAsGradient()->ColorCount(), 32);
  EXPECT_EQ(s->BarAsGradient()->FadeToColor(), vcl::clBlack);
  EXPECT_EQ(s->BarAsGradient()->SubMenu(), s);
}

struct SubMenuCase {
  const char* name;
  std::function<void(TXEVSubMenu*)> change;
  bool loading;
  bool dropsCache;  // BarBitmapOwner cleared
  int signals;      // OnChange calls
};

// The suffix tells apart rows that share a name and differ only in the loading flag.
void PrintTo(const SubMenuCase& c, std::ostream* os) { *os << c.name << (c.loading ? " (loading)" : ""); }

class SubMenuSignals : public MenuTest, public ::testing::WithParamInterface<SubMenuCase> {};

// The item is made to own the cached bar, one change is applied, and the owner and the signal
// count are compared with the row.
TEST_P(SubMenuSignals, CacheAndSignal) {
  const SubMenuCase& c = GetParam();
  TXEVMenuItem* item = NewItem();
  TXEVSubMenu* settings = item->SubMenuDetails();
  int signals = 0;
  settings->OnChange = [&](vcl::TObject* Sender) {
    EXPECT_EQ(Sender, settings);
    ++signals;
  };
  if (c.loading) item->SetLoading(true);
  // Set directly before the change, so nothing but the change can have cleared it when it is
  // checked.
  BarBitmapOwner = item;
  c.change(settings);
  EXPECT_EQ(BarBitmapOwner == nullptr, c.dropsCache);
  EXPECT_EQ(signals, c.signals);
  // The handler refers to locals of this test, so it is detached before they go out of scope.
  settings->OnChange = nullptr;
}

// One 3 by 2 bitmap, made on the first call and shared by all rows that need a picture; it lives
// until the process ends.
vcl::TBitmap* Picture() {
  static vcl::TBitmap* picture = [] {
    auto* b = new vcl::TBitmap();
    b->SetSize(3, 2);
    return b;
  }();
  return picture;
}

// The setters do not follow one pattern. Writing the same BarColor does nothing, yet writing the
// same Enabled clears the cache and signals. Loading silences most rows, but BackgroundType still
// signals, and Enabled, BarBackground and the gradient's ColorCount still clear the cache.
// BarBackground signals twice for one write.
INSTANTIATE_TEST_SUITE_P(
    Setters, SubMenuSignals,
    ::testing::Values(
        SubMenuCase{"BarColor", [](TXEVSubMenu* s) { s->SetBarColor(vcl::clBlue); }, false, true, 1},
        SubMenuCase{"BarColor unchanged", [](TXEVSubMenu* s) { s->SetBarColor(vcl::clNavy); }, false, false, 0},
        SubMenuCase{"BarColor", [](TXEVSubMenu* s) { s->SetBarColor(vcl::clBlue); }, true, false, 0},
        SubMenuCase{"BarCaption", [](TXEVSubMenu* s) { s->SetBarCaption("Bar"); }, false, true, 1},
        SubMenuCase{"BarFontname", [](TXEVSubMenu* s) { s->SetBarFontname("Tahoma"); }, false, true, 1},
        SubMenuCase{"BarFontSize", [](TXEVSubMenu* s) { s->SetBarFontSize(9); }, true, false, 0},
        SubMenuCase{"BarFontColor", [](TXEVSubMenu* s) { s->SetBarFontColor(vcl::clBlue); }, false, true, 1},
        SubMenuCase{"BarWidth out of range", [](TXEVSubMenu* s) { s->SetBarWidth(99); }, false, true, 1},
        SubMenuCase{"Enabled unchanged", [](TXEVSubMenu* s) { s->SetEnabled(false); }, false, true, 1},
        SubMenuCase{"Enabled", [](TXEVSubMenu* s) { s->SetEnabled(true); }, true, true, 0},
        SubMenuCase{"BarEnabled", [](TXEVSubMenu* s) { s->SetBarEnabled(true); }, false, false, 1},
        SubMenuCase{"Color", [](TXEVSubMenu* s) { s->SetColor(vcl::clBlue); }, false, false, 1},
        SubMenuCase{"Color", [](TXEVSubMenu* s) { s->SetColor(vcl::clBlue); }, true, false, 0},
        SubMenuCase{"TransparentColor", [](TXEVSubMenu* s) { s->SetTransparentColor(vcl::clBlue); }, false, false, 1},
        SubMenuCase{"BackgroundType", [](TXEVSubMenu* s) { s->SetBackgroundType(btCenter); }, true, false, 1},
        SubMenuCase{"BackgroundType unchanged", [](TXEVSubMenu* s) { s->SetBackgroundType(btTiled); }, false, false, 0},
        SubMenuCase{"Background", [](TXEVSubMenu* s) { s->SetBackground(Picture()); }, false, true, 1},
        SubMenuCase{"Background, the owned one", [](TXEVSubMenu* s) { s->SetBackground(s->Background()); }, false,
                    false, 0},
        SubMenuCase{"BarBackground", [](TXEVSubMenu* s) { s->SetBarBackground(Picture()); }, false, true, 2},
        SubMenuCase{"BarBackground", [](TXEVSubMenu* s) { s->SetBarBackground(Picture()); }, true, true, 0},
        SubMenuCase{"BarAsGradient.Active", [](TXEVSubMenu* s) { s->BarAsGradient()->SetActive(false); }, false, true,
                    1},
        SubMenuCase{"BarAsGradient.ColorCount", [](TXEVSubMenu* s) { s->BarAsGradient()->SetColorCount(8); }, true,
                    true, 0}));

// The loading rows above show these two setters staying silent; here the values must be stored all
// the same.
TEST_F(MenuTest, SubMenuSettingsStoreWhileLoading) {
  TXEVMenuItem* item = NewItem();
  item->SetLoading(true);
  item->SubMenuDetails()->SetBarColor(vcl::clBlue);
  item->SubMenuDetails()->SetColor(vcl::clRed);
  EXPECT_EQ(item->SubMenuDetails()->BarColor(), vcl::clBlue);
  EXPECT_EQ(item->SubMenuDetails()->Color(), vcl::clRed);
}

TEST_F(MenuTest, BitmapItem) {
  TXEVBitmapItem settings(nullptr);
  int signals = 0;
  settings.OnChange = [&](vcl::TObject*) { ++signals; };
  EXPECT_EQ(settings.TransparentColor(), vcl::clNone);
  EXPECT_FALSE(settings.CaptionOnTop());
  settings.SetTransparentColor(vcl::clNone);  // stored and signalled even when unchanged
  settings.SetCaptionOnTop(true);
  EXPECT_EQ(signals, 2);

  EXPECT_FALSE(settings.HasBitmap());
  // Both sides must be above zero to count as a bitmap: 0 by 5 and 5 by 0 do not, 1 by 1 does.
  // Going from empty to filled on one object also shows that the answer follows the latest
  // picture.
  for (auto [w, h, has] : {std::tuple{0, 5, false}, {5, 0, false}, {1, 1, true}, {16, 16, true}}) {
    vcl::TBitmap picture;
    picture.SetSize(w, h);
    settings.SetBitmap(&picture);
    EXPECT_EQ(settings.HasBitmap(), has) << w << "x" << h;
  }
  // Two signals came from the setters above, so at least one more must come from the four bitmaps;
  // the exact number is left open.
  EXPECT_GE(signals, 3);
}

}  // namespace

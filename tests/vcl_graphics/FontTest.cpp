/*
 * Checks the properties of a font, its change event and the GDI font made from them. The handle is
 * made on demand, kept while the properties that shape it stay the same and remade after they
 * change, so the tests read it back with GetObjectA and compare it with the properties. Counts of
 * GDI objects show who owns a handle: one taken over with SetHandle is deleted with the font.
 */
#include <gtest/gtest.h>
#include <vcl/Graphics.h>
#include <win/WinGdi.h>

#include <cstring>
#include <functional>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

TEST(Font, DefaultsAreTheClassLibrarysFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_TRUE(font.Style().Empty());
  EXPECT_EQ(font.Charset(), win::DEFAULT_CHARSET);
}

TEST(Font, SizeAndHeightConvertAt96Dpi) {
  struct Case {
    // The height is the size times 96 / 72, rounded and negated: size 8 gives 10.67 and so -11,
    // size 10 gives 13.33 and so -13. Going back, 11 * 72 / 96 is 8.25, which rounds to 8 again.
    int size, height;
  } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {24, -32}};
  for (const Case& c : cases) {
    TFont font;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.size;
    font.SetHeight(c.height);
    EXPECT_EQ(font.Size(), c.size) << c.height;
  }
}

TEST(Font, EveryChangeFiresOnChangeAndAnUnchangedValueDoesNot) {
  // Every value here differs from the default of a new font; otherwise the first call would count
  // as no change and fire nothing.
  std::function<void(TFont&)> changes[] = {
      [](TFont& f) { f.SetName("Arial"); },   [](TFont& f) { f.SetHeight(-20); },
      [](TFont& f) { f.SetSize(20); },        [](TFont& f) { f.SetColor(clRed); },
      [](TFont& f) { f.SetStyle({fsBold}); }, [](TFont& f) { f.SetCharset(win::SYMBOL_CHARSET); },
      [](TFont& f) { f.SetPitch(fpFixed); },
  };
  for (auto& change : changes) {
    // A fresh font for each change keeps one setter from altering what the next one starts with.
    TFont font;
    int fired = 0;
    font.OnChange = [&](TObject* Sender) {
      EXPECT_EQ(Sender, &font);
      ++fired;
    };
    change(font);
    EXPECT_EQ(fired, 1);
    change(font);
    EXPECT_EQ(fired, 1) << "setting the same value again";
  }
}

TEST(Font, HandleIsRemadeFromTheNewPropertiesAfterAChange) {
  TFont font;
  // The count is taken before the first call of Handle(), so the font's own object is the one
  // extra at the end.
  int before = test::GdiObjects();
  win::LOGFONTA log{};
  ASSERT_EQ(win::GetObjectA(font.Handle(), sizeof log, &log), static_cast<int>(sizeof log));
  EXPECT_EQ(log.lfHeight, -11);
  EXPECT_STREQ(log.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(font.Handle(), font.Handle()) << "made once";

  // Two changes in a row are followed by one request for the handle, which must show both of them.
  font.SetStyle({fsBold, fsItalic});
  font.SetName("Arial");
  ASSERT_EQ(win::GetObjectA(font.Handle(), sizeof log, &log), static_cast<int>(sizeof log));
  EXPECT_EQ(log.lfWeight, win::FW_BOLD);
  EXPECT_EQ(log.lfItalic, 1);
  EXPECT_STREQ(log.lfFaceName, "Arial");
  EXPECT_EQ(test::GdiObjects(), before + 1) << "the old font is deleted";
}

TEST(Font, SetHandleTakesOverTheFontAndReadsItsProperties) {
  win::LOGFONTA log{};
  log.lfHeight = -17;
  log.lfWeight = win::FW_BOLD;
  log.lfEscapement = 900;
  log.lfCharSet = win::SYMBOL_CHARSET;
  std::strcpy(log.lfFaceName, "Arial");
  win::HFONT handle = win::CreateFontIndirectA(&log);
  // The handle already exists when the count is taken, so its deletion along with the font brings
  // the count to one less.
  int before = test::GdiObjects();
  {
    TFont font;
    int fired = 0;
    font.OnChange = [&](TObject*) { ++fired; };
    font.SetHandle(handle);
    // Several properties change with the new handle, yet the event fires once for the whole step.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(font.Handle(), handle);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Height(), -17);
    EXPECT_TRUE(font.Style().Contains(fsBold));
    EXPECT_EQ(font.Charset(), win::SYMBOL_CHARSET);
  }
  EXPECT_EQ(test::GdiObjects(), before - 1) << "the font owns the handle it took over";
}

TEST(Font, AssignCopiesEveryPropertyAndFiresOnce) {
  TFont source;
  source.SetName("Courier New");
  source.SetHeight(-15);
  source.SetColor(clNavy);
  source.SetStyle({fsUnderline, fsStrikeOut});
  source.SetPitch(fpFixed);
  TFont dest;
  int fired = 0;
  dest.OnChange = [&](TObject*) { ++fired; };
  dest.Assign(&source);
  // The source differs from a default font in five properties, but the copy reports a single
  // change.
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(dest.Name(), "Courier New");
  EXPECT_EQ(dest.Height(), -15);
  EXPECT_EQ(dest.Color(), clNavy);
  EXPECT_EQ(dest.Style(), (TFontStyles{fsUnderline, fsStrikeOut}));
  EXPECT_EQ(dest.Pitch(), fpFixed);
  // A brush is an object of another class with no font properties to copy, so assigning it raises
  // an exception.
  TBrush brush;
  EXPECT_THROW(dest.Assign(&brush), EConvertError);
}

// The same properties keep a handle made from them (the colour is no part of the GDI font);
// one taken over by SetHandle may hold more than the properties say and is made anew.
TEST(Font, AssignOfTheSameFontKeepsAMadeHandleAndStillFires) {
  // The source differs from a default font in its colour only, so the handle made by the target
  // still fits after the assignment.
  TFont source;
  source.SetColor(clNavy);
  TFont dest;
  const win::HFONT made = dest.Handle();
  const int before = test::GdiObjects();
  int fired = 0;
  dest.OnChange = [&](TObject*) { ++fired; };
  dest.Assign(&source);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(dest.Color(), clNavy);
  EXPECT_EQ(dest.Handle(), made);
  EXPECT_EQ(test::GdiObjects(), before);

  // The height is part of the GDI font, so this time the kept handle no longer fits and must be
  // remade.
  source.SetHeight(-20);
  dest.Assign(&source);
  EXPECT_EQ(fired, 2);
  win::LOGFONTA log{};
  ASSERT_EQ(win::GetObjectA(dest.Handle(), sizeof log, &log), static_cast<int>(sizeof log));
  EXPECT_EQ(log.lfHeight, -20);

  // This font agrees with the source in height, character set and face and differs in its
  // rotation, given in tenths of a degree. Comparing those properties alone would wrongly keep the
  // rotated handle.
  win::LOGFONTA rotated{};
  rotated.lfHeight = -20;
  rotated.lfEscapement = 900;
  rotated.lfCharSet = win::DEFAULT_CHARSET;
  std::strcpy(rotated.lfFaceName, "MS Sans Serif");
  dest.SetHandle(win::CreateFontIndirectA(&rotated));
  dest.Assign(&source);
  ASSERT_EQ(win::GetObjectA(dest.Handle(), sizeof log, &log), static_cast<int>(sizeof log));
  EXPECT_EQ(log.lfEscapement, 0) << "a taken-over handle is not kept";
}

// The face name field holds 32 characters including the closing zero, so 31 of the 60 letters
// remain. The font must end the text itself for the comparison to stop there.
TEST(Font, AFaceNameLongerThanLogfontHoldsIsCut) {
  TFont font;
  font.SetName(std::string(60, 'x'));
  win::LOGFONTA log{};
  win::GetObjectA(font.Handle(), sizeof log, &log);
  EXPECT_EQ(std::string(log.lfFaceName), std::string(31, 'x'));
}

}  // namespace
}  // namespace vcl

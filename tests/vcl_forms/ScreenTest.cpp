// The screen object: cursors by number and the installed fonts.
#include <gtest/gtest.h>

#include <vcl/Forms.h>
#include <vcl/SysUtils.h>
#include <win/WinUser.h>

#include "FormsFixture.h"

using namespace vcl;

namespace {

using ScreenObject = FreshApplication;

TEST_F(ScreenObject, StandardCursorNumbersGiveTheSystemCursors) {
  struct Case {
    TCursor number;
    win::LPCSTR id;
  };
  const Case cases[] = {{crDefault, win::IDC_ARROW},   {crArrow, win::IDC_ARROW},    {crCross, win::IDC_CROSS},
                        {crIBeam, win::IDC_IBEAM},     {crHourGlass, win::IDC_WAIT}, {crHandPoint, win::IDC_HAND},
                        {crSizeAll, win::IDC_SIZEALL}, {crSizeNS, win::IDC_SIZENS},  {crNo, win::IDC_NO}};
  for (const Case& c : cases) {
    // For system cursors LoadCursorA hands out the same shared handle on repeated calls, so
    // comparing handles is enough.
    EXPECT_EQ(Screen->Cursors(c.number), win::LoadCursorA(nullptr, c.id)) << c.number;
    EXPECT_NE(Screen->Cursors(c.number), nullptr) << c.number;
  }
  EXPECT_NE(Screen->Cursors(crIBeam), Screen->Cursors(crArrow));
  EXPECT_EQ(Screen->Cursors(crNone), nullptr);
  // The number 42 is looked up before and after a cursor is stored under it: first it falls back
  // to the default cursor, then it gives the stored one.
  EXPECT_EQ(Screen->Cursors(42), Screen->Cursors(crDefault)) << "a number without a cursor";

  win::HCURSOR mine = win::LoadCursorA(nullptr, win::IDC_HELP);
  Screen->SetCursors(42, mine);
  EXPECT_EQ(Screen->Cursors(42), mine);
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(win::GetCursor(), Screen->Cursors(crHourGlass));
}

TEST_F(ScreenObject, FontsAreTheInstalledFacesSortedOnce) {
  TStrings* fonts = Screen->Fonts();
  ASSERT_GT(fonts->Count(), 0);
  // Strictly less, not less or equal, so this proves the order and also that no face appears
  // twice. CompareText ignores case, so names differing only in case would fail too.
  for (int i = 1; i < fonts->Count(); ++i) EXPECT_LT(CompareText(fonts->Strings(i - 1), fonts->Strings(i)), 0);
  EXPECT_GE(fonts->IndexOf("DejaVu Sans"), 0) << "the face the platform renders with";
}

}  // namespace

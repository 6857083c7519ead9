// Fonts and text: metrics and their flags, extents against ink, rotation, DrawTextExA.
#include <gtest/gtest.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <cstring>
#include <string>

#include "GdiFixture.h"

using namespace win;
using xevtest::MemoryCanvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

HFONT MakeFont(const char* face, LONG height, LONG escapement = 0, LONG weight = FW_NORMAL) {
  LOGFONTA log{};
  log.lfHeight = height;
  log.lfEscapement = escapement;
  log.lfOrientation = escapement;
  log.lfWeight = weight;
  std::strncpy(log.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&log);
}

// Selects a font for the scope of a test and frees it afterwards.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : m_dc(dc), m_font(font), m_old(SelectObject(dc, font)) {}
  ~SelectedFont() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_font);
  }

 private:
  HDC m_dc;
  HFONT m_font;
  HGDIOBJ m_old;
};

TEXTMETRICA Metrics(HDC dc) {
  TEXTMETRICA tm{};
  EXPECT_TRUE(GetTextMetricsA(dc, &tm));
  return tm;
}

}  // namespace

TEST(Fonts, HeightsFollowWindowsSignConvention) {
  MemoryCanvas canvas(4, 4);
  {
    SelectedFont f(canvas.dc(), MakeFont("Arial", -20));
    const TEXTMETRICA tm = Metrics(canvas.dc());
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);  // character height
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  }
  {
    SelectedFont f(canvas.dc(), MakeFont("Arial", 20, 0, FW_BOLD));
    const TEXTMETRICA tm = Metrics(canvas.dc());
    EXPECT_NEAR(tm.tmHeight, 20, 1);  // cell height
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
  }
}

TEST(Fonts, TrueTypeFlagReflectsTheFaceActuallyUsed) {
  MemoryCanvas canvas(4, 4);
  for (const char* face : {"Arial", "MS Sans Serif", "Times New Roman", "Courier New"}) {
    SelectedFont f(canvas.dc(), MakeFont(face, -12));
    const BYTE flags = Metrics(canvas.dc()).tmPitchAndFamily;
    EXPECT_TRUE(flags & TMPF_TRUETYPE) << face;
    EXPECT_TRUE(flags & TMPF_VECTOR) << face;
  }
  SelectedFont mono(canvas.dc(), MakeFont("Courier New", -12));
  EXPECT_FALSE(Metrics(canvas.dc()).tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
}

TEST(Fonts, SmallFontsIsABitmapFaceWhenOneIsInstalled) {
  MemoryCanvas canvas(4, 4);
  SelectedFont f(canvas.dc(), MakeFont("Small Fonts", -9));
  const bool trueType = Metrics(canvas.dc()).tmPitchAndFamily & TMPF_TRUETYPE;
  // Which way this goes depends on the machine's fonts; the flag must match the face.
  const bool bitmapFaceInstalled = std::system("fc-list :scalable=false | grep -q .") == 0;
  EXPECT_EQ(trueType, !bitmapFaceInstalled);
}

TEST(Fonts, LongFaceNamesAreCutSafely) {
  LOGFONTA log{};
  log.lfHeight = -12;
  std::memset(log.lfFaceName, 'A', sizeof log.lfFaceName);  // no terminator at all
  const HFONT font = CreateFontIndirectA(&log);
  ASSERT_NE(font, nullptr);
  LOGFONTA back{};
  ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
  MemoryCanvas canvas(4, 4);
  SelectedFont f(canvas.dc(), font);
  EXPECT_GT(Metrics(canvas.dc()).tmHeight, 0);
}

TEST(Text, ExtentBoundsTheInkOfTextOut) {
  MemoryCanvas canvas(200, 40);
  SelectedFont f(canvas.dc(), MakeFont("MS Sans Serif", -11));
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "Hello World", 11, &size));
  SIZE shorter{};
  GetTextExtentPoint32A(canvas.dc(), "Hello", 5, &shorter);
  EXPECT_GT(size.cx, shorter.cx);
  EXPECT_EQ(size.cy, Metrics(canvas.dc()).tmHeight);
  SetBkMode(canvas.dc(), TRANSPARENT);
  ASSERT_TRUE(TextOutA(canvas.dc(), 10, 5, "Hello World", 11));
  const RECT ink = canvas.Ink(kWhite);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + size.cx);
  EXPECT_GT(ink.right, 10 + size.cx - 4);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + size.cy);
}

TEST(Text, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  MemoryCanvas canvas(60, 30);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  SetBkColor(canvas.dc(), RGB(0, 0, 255));
  SIZE size{};
  GetTextExtentPoint32A(canvas.dc(), "ab", 2, &size);
  TextOutA(canvas.dc(), 3, 4, "ab", 2);
  const RECT ink = canvas.Ink(kWhite);
  EXPECT_EQ(ink.left, 3);
  EXPECT_EQ(ink.top, 4);
  EXPECT_EQ(ink.right, 3 + size.cx);
  EXPECT_EQ(ink.bottom, 4 + size.cy);
  EXPECT_EQ(canvas.At(3, 4), RGB(0, 0, 255));
}

TEST(Text, EscapementOf900WritesUpwardFromTheReferencePoint) {
  MemoryCanvas canvas(40, 120);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -14, 900, FW_BOLD));
  SetBkMode(canvas.dc(), TRANSPARENT);
  const TEXTMETRICA tm = Metrics(canvas.dc());
  SIZE size{};
  GetTextExtentPoint32A(canvas.dc(), "Sidebar", 7, &size);
  ASSERT_TRUE(TextOutA(canvas.dc(), 5, 110, "Sidebar", 7));
  const RECT ink = canvas.Ink(kWhite);
  EXPECT_LE(ink.bottom, 110);         // nothing below the reference point
  EXPECT_GE(ink.top, 110 - size.cx);  // runs up by the text's length
  EXPECT_LT(ink.top, 110 - size.cx + 6);
  EXPECT_GE(ink.left, 5);  // the cell lies right of the reference point
  EXPECT_LE(ink.right, 5 + tm.tmHeight);
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left) / 2);  // taller than wide
}

TEST(Text, SameDrawingGivesIdenticalPixels) {
  std::vector<COLORREF> first;
  for (int run = 0; run < 2; ++run) {
    MemoryCanvas canvas(80, 20);
    SelectedFont f(canvas.dc(), MakeFont("Arial", -13));
    TextOutA(canvas.dc(), 1, 1, "Repeat &me", 10);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) pixels.push_back(canvas.At(x, y));
    if (run == 0)
      first = pixels;
    else
      EXPECT_EQ(pixels, first);
  }
}

TEST(DrawText, CalcRectAlignmentAndPrefixes) {
  MemoryCanvas canvas(120, 40);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  SIZE ab{};
  GetTextExtentPoint32A(canvas.dc(), "A&B", 3, &ab);
  SIZE plain{};
  GetTextExtentPoint32A(canvas.dc(), "AB", 2, &plain);
  RECT calc{10, 10, 10, 10};
  char text[] = "A&&B";
  EXPECT_EQ(DrawTextExA(canvas.dc(), text, -1, &calc, DT_SINGLELINE | DT_CALCRECT, nullptr), plain.cy);
  EXPECT_EQ(calc.right - calc.left, ab.cx);  // "&&" shows one ampersand
  char marked[] = "&AB";
  calc = RECT{0, 0, 0, 0};
  DrawTextExA(canvas.dc(), marked, -1, &calc, DT_CALCRECT, nullptr);
  EXPECT_EQ(calc.right, plain.cx);
  char two[] = "AB\nAB";
  calc = RECT{0, 0, 0, 0};
  EXPECT_EQ(DrawTextExA(canvas.dc(), two, -1, &calc, DT_CALCRECT, nullptr), 2 * plain.cy);

  // Centred on a single line; the mark underlines "A" one pixel below the baseline.
  RECT box{0, 0, 120, 40};
  SetBkMode(canvas.dc(), TRANSPARENT);
  DrawTextExA(canvas.dc(), marked, -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER, nullptr);
  const RECT ink = canvas.Ink(kWhite);
  EXPECT_NEAR((ink.left + ink.right) / 2, 60, 2);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 20, 3);
  const int left = (120 - plain.cx) / 2;
  const int underline = (40 - plain.cy) / 2 + Metrics(canvas.dc()).tmAscent + 1;
  EXPECT_NE(canvas.At(left + 1, underline), kWhite);
  EXPECT_EQ(canvas.At(left + plain.cx - 1, underline), kWhite);  // "B" is not underlined
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  MemoryCanvas canvas(60, 20);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  char text[] = "WWWWWWWW";
  RECT box{0, 0, 10, 20};
  DrawTextExA(canvas.dc(), text, -1, &box, DT_SINGLELINE, nullptr);
  EXPECT_LE(canvas.Ink(kWhite).right, 10);
  DrawTextExA(canvas.dc(), text, -1, &box, DT_SINGLELINE | DT_NOCLIP, nullptr);
  EXPECT_GT(canvas.Ink(kWhite).right, 10);
}

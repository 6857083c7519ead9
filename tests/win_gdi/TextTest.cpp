// Fonts and text: metrics and their flags, extents against ink, rotation, DrawTextExA.
#include <gtest/gtest.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GdiFixture.h"

using namespace win;
using xevtest::MakeFont;
using xevtest::MemoryCanvas;

namespace {

// Draws text into memory bitmaps and compares the painted pixels with what the measuring calls
// report. Expected text widths come from GetTextExtentPoint32A at run time, not from fixed
// numbers, so the tests do not depend on exact glyph widths. SelectedFont keeps a font selected
// for one scope and must be declared after its canvas, so that it is destroyed while the context
// still exists. Table tests that draw repeatedly on one canvas refill it with white first, because
// Ink and the pixel checks cannot tell old ink from new.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Selects a font for the scope of a test and frees it afterwards.
class SelectedFont {
 public:
  // Takes ownership of the font: the caller must not delete it. The font it replaces is kept for
  // the destructor.
  SelectedFont(HDC dc, HFONT font) : m_dc(dc), m_font(font), m_old(SelectObject(dc, font)) {}
  ~SelectedFont() {
    // The old font goes back first, since an object that is still selected cannot be deleted.
    SelectObject(m_dc, m_old);
    DeleteObject(m_font);
  }

 private:
  HDC m_dc;
  HFONT m_font;
  HGDIOBJ m_old;
};

// Uses EXPECT_TRUE because the ASSERT macros return from the function without a value and so only
// work in void functions. If the call fails, the test is marked as failed and goes on with the
// metrics the caller gets.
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
    // A negative lfHeight asks for the character height, which is the cell height less the
    // internal leading.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);  // character height
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  }
  {
    SelectedFont f(canvas.dc(), MakeFont("Arial", 20, 0, FW_BOLD));
    const TEXTMETRICA tm = Metrics(canvas.dc());
    // A positive lfHeight asks for the whole cell, leading included; one pixel of difference is
    // allowed.
    EXPECT_NEAR(tm.tmHeight, 20, 1);  // cell height
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
  }
}

TEST(Fonts, TrueTypeFlagMarksExactlyTheScalableFaces) {
  struct Case {
    const char* face;
    LONG height;
    LONG escapement;
    bool scalable;
    BYTE family;
  };
  const Case cases[] = {
      {"Arial", -12, 0, true, FF_SWISS},           {"MS Sans Serif", -12, 0, true, FF_SWISS},
      {"Times New Roman", -12, 0, true, FF_ROMAN}, {"Courier New", -12, 0, true, FF_MODERN},
      {"Small Fonts", -9, 0, false, FF_SWISS},     {"Small Fonts", 14, 0, false, FF_SWISS},
      {"Small Fonts", -9, 900, false, FF_SWISS},  // bitmap strikes turn by quarter turns
      {"Small Fonts", -9, 450, true, FF_SWISS},   // other angles take the scalable fallback
  };
  MemoryCanvas canvas(4, 4);
  for (const Case& c : cases) {
    SelectedFont f(canvas.dc(), MakeFont(c.face, c.height, c.escapement));
    const BYTE flags = Metrics(canvas.dc()).tmPitchAndFamily;
    const std::string label =
        std::string(c.face) + " " + std::to_string(c.height) + " @" + std::to_string(c.escapement);
    // Both flags must agree with the table: a scalable face carries TMPF_TRUETYPE and TMPF_VECTOR,
    // a bitmap strike neither.
    EXPECT_EQ((flags & TMPF_TRUETYPE) != 0, c.scalable) << label;
    EXPECT_EQ((flags & TMPF_VECTOR) != 0, c.scalable) << label;
    // The high four bits hold the family, the low four the pitch and technology flags, so the mask
    // compares the family alone.
    EXPECT_EQ(flags & 0xF0, c.family) << label;
  }
  SelectedFont mono(canvas.dc(), MakeFont("Courier New", -12));
  EXPECT_FALSE(Metrics(canvas.dc()).tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
  // Selected on top of the previous font. Destructors run in reverse order, so this one puts
  // "Courier New" back before that font restores the original; in the other order a font would be
  // deleted while selected.
  SelectedFont small(canvas.dc(), MakeFont("Small Fonts", -9));
  EXPECT_TRUE(Metrics(canvas.dc()).tmPitchAndFamily & TMPF_FIXED_PITCH);  // a proportional face
}

// "Small Fonts" comes in the bitmap face's fixed sizes: each height takes the nearest
// strike, a negative height measured against the em, a positive one against the cell.
TEST(Fonts, SmallFontsTakesTheNearestStrike) {
  MemoryCanvas canvas(4, 4);
  // The metrics are returned by value, so they outlive the font, which is freed when the lambda
  // ends.
  const auto metricsFor = [&](LONG height) {
    SelectedFont f(canvas.dc(), MakeFont("Small Fonts", height));
    return Metrics(canvas.dc());
  };
  constexpr LONG kLow = 4;
  constexpr LONG kHigh = 30;
  std::map<LONG, LONG> emFor;    // asked character height -> strike em
  std::map<LONG, LONG> cellFor;  // asked cell height -> strike cell
  std::set<LONG> ems;
  std::set<LONG> cells;
  for (LONG h = kLow; h <= kHigh; ++h) {
    const TEXTMETRICA byEm = metricsFor(-h);
    // Stops the test here, because a scalable fallback would follow every height exactly and the
    // strike checks below would mean nothing.
    ASSERT_FALSE(byEm.tmPitchAndFamily & TMPF_TRUETYPE) << "no bitmap face for Small Fonts (xfonts-75dpi)";
    EXPECT_EQ(byEm.tmHeight, byEm.tmAscent + byEm.tmDescent);
    EXPECT_GT(byEm.tmAscent, 0);
    EXPECT_GE(byEm.tmInternalLeading, 0);
    // The em is the cell height less the internal leading, the same measure a negative lfHeight
    // asks for.
    emFor[h] = byEm.tmHeight - byEm.tmInternalLeading;
    ems.insert(emFor[h]);
    cellFor[h] = metricsFor(h).tmHeight;
    cells.insert(cellFor[h]);
  }
  // Fixed sizes: several strikes, but far fewer than the heights asked for.
  EXPECT_GE(ems.size(), 3u);
  // 27 heights are asked for, and (30 - 4) / 2 allows fewer than 13 different sizes.
  EXPECT_LT(ems.size(), static_cast<std::size_t>(kHigh - kLow) / 2);
  // Returns the size closest to the wanted one. The set runs in ascending order and the comparison
  // is strict, so with sizes 8 and 10 a request for 9 gives 8.
  const auto nearest = [](const std::set<LONG>& sizes, LONG want) {
    LONG best = *sizes.begin();
    for (LONG s : sizes)
      if (std::abs(s - want) < std::abs(best - want)) best = s;  // ascending: ties keep the smaller
    return best;
  };
  // Needs its own loop: the nearest strike can only be worked out once the first loop has
  // collected all the sizes.
  for (LONG h = kLow; h <= kHigh; ++h) {
    EXPECT_EQ(emFor[h], nearest(ems, h)) << "lfHeight " << -h;
    EXPECT_EQ(cellFor[h], nearest(cells, h)) << "lfHeight " << h;
  }
  for (LONG em : ems) {
    // Strikes outside the heights asked for are skipped: they have no entry in the map, and
    // operator[] would add one holding 0.
    if (em >= kLow && em <= kHigh) {
      EXPECT_EQ(emFor[em], em) << "a strike's own em is an exact hit";
    }
  }
  const TEXTMETRICA byDefault = metricsFor(0);
  // A height of 0 takes the default size, which is expected to match a request for 12.
  EXPECT_EQ(byDefault.tmHeight - byDefault.tmInternalLeading, nearest(ems, 12));
}

// With no bitmap face installed, "Small Fonts" is the scalable fallback and says so. The
// child process sees fontconfig's TrueType directories only.
TEST(Fonts, SmallFontsFallsBackToAScalableFaceWithoutABitmapFace) {
  // This style starts the test program afresh for the child instead of only forking, so font data
  // already loaded in this process is not carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string config = testing::TempDir() + "xev-truetype-only.conf";
  {
    // The inner scope closes the file, and so writes it out, before the child reads it.
    std::ofstream out(config);
    out << "<fontconfig><dir>/usr/share/fonts/truetype</dir></fontconfig>\n";
  }
  // The variable is set before the child creates its first font, as the font setup must find it
  // there. The child reports through its exit code: 0 only if the metrics were read, the face is
  // TrueType and the em is exactly 9.
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        MemoryCanvas canvas(4, 4);
        SelectedFont f(canvas.dc(), MakeFont("Small Fonts", -9));
        TEXTMETRICA tm{};
        const bool ok = GetTextMetricsA(canvas.dc(), &tm) && (tm.tmPitchAndFamily & TMPF_TRUETYPE) &&
                        tm.tmHeight - tm.tmInternalLeading == 9;  // scalable: the exact em
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  std::remove(config.c_str());
}

TEST(Fonts, LongFaceNamesAreCutSafely) {
  LOGFONTA log{};
  log.lfHeight = -12;
  std::memset(log.lfFaceName, 'A', sizeof log.lfFaceName);  // no terminator at all
  const HFONT font = CreateFontIndirectA(&log);
  ASSERT_NE(font, nullptr);
  LOGFONTA back{};
  ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
  // The field holds 32 characters, so a name that fills it is cut to 31 and a terminator.
  EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
  MemoryCanvas canvas(4, 4);
  // From here the guard owns the font and deletes it at the end of the test.
  SelectedFont f(canvas.dc(), font);
  EXPECT_GT(Metrics(canvas.dc()).tmHeight, 0);
}

TEST(Text, ExtentBoundsTheInkOfTextOut) {
  struct Case {
    const char* face;
    LONG height;
  };
  for (const Case& c : {Case{"MS Sans Serif", -11}, Case{"Small Fonts", -9}, Case{"Small Fonts", -12}}) {
    const std::string label = std::string(c.face) + " " + std::to_string(c.height);
    MemoryCanvas canvas(200, 40);
    SelectedFont f(canvas.dc(), MakeFont(c.face, c.height));
    const TEXTMETRICA tm = Metrics(canvas.dc());
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "Hello World", 11, &size)) << label;
    SIZE shorter{};
    GetTextExtentPoint32A(canvas.dc(), "Hello", 5, &shorter);
    EXPECT_GT(size.cx, shorter.cx) << label;
    EXPECT_EQ(size.cy, tm.tmHeight) << label;
    // Loose bounds that hold for different faces: more than half the average width for each of the
    // 11 characters, and no more than the widest character for each.
    EXPECT_GT(size.cx, 11 * tm.tmAveCharWidth / 2) << label;
    EXPECT_LE(size.cx, 11 * tm.tmMaxCharWidth) << label;
    SetBkMode(canvas.dc(), TRANSPARENT);
    ASSERT_TRUE(TextOutA(canvas.dc(), 10, 5, "Hello World", 11)) << label;
    const RECT ink = canvas.Ink(kWhite);
    EXPECT_GE(ink.left, 10) << label;
    EXPECT_LE(ink.right, 10 + size.cx) << label;
    // The ink must end within the last four pixels of the extent, so an extent much wider than the
    // text fails as well.
    EXPECT_GT(ink.right, 10 + size.cx - 4) << label;
    EXPECT_GE(ink.top, 5) << label;
    EXPECT_LE(ink.bottom, 5 + size.cy) << label;
    // Real glyphs: the capitals reach most of the em, and the strokes are more than dots.
    const LONG em = tm.tmHeight - tm.tmInternalLeading;
    // For an em of 12 the ink must be at least 8 rows high.
    EXPECT_GE(ink.bottom - ink.top, em * 2 / 3) << label;
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) inked += canvas.At(x, y) != kWhite;
    // That is more than 44 pixels, an average of four for each character, the space included.
    EXPECT_GT(inked, 4 * 11) << label;
  }
}

// A bitmap face turns pixel for pixel: its text at a quarter turn is exactly the upright
// text's pixels turned about the reference point.
TEST(Text, SmallFontsTurnsByQuarterTurnsExactly) {
  using Pixels = std::set<std::pair<int, int>>;
  // Draws the text on a fresh canvas and returns its pixels as offsets from the reference point,
  // so drawings made at different places can be compared as sets.
  const auto draw = [](LONG escapement, int x, int y) {
    MemoryCanvas canvas(120, 120);
    SelectedFont f(canvas.dc(), MakeFont("Small Fonts", -9, escapement));
    SetBkMode(canvas.dc(), TRANSPARENT);
    EXPECT_TRUE(TextOutA(canvas.dc(), x, y, "Rotate gy", 9));
    Pixels pixels;
    for (int py = 0; py < canvas.height(); ++py)
      for (int px = 0; px < canvas.width(); ++px)
        if (canvas.At(px, py) != kWhite) pixels.insert({px - x, py - y});  // relative to the reference point
    return pixels;
  };
  const Pixels upright = draw(0, 10, 10);
  // Guards the comparison below: if nothing were drawn, the empty sets would match at every angle.
  ASSERT_GT(upright.size(), 20u);
  struct Case {
    LONG escapement;
    int x, y;
    std::pair<int, int> (*turn)(int a, int b);  // an upright pixel's offset to the turned one's
  };
  // Each reference point leaves room on the side the text turns to: at 900 it runs upward and so
  // starts near the bottom, at 1800 it runs left from the lower right, and at 2700 it runs down
  // from the top right.
  const Case cases[] = {
      {900, 10, 110,
       [](int a, int b) {
         // The -1 is there because a pixel covers a square, not a point: (0, 0) turns into the
         // pixel just above the reference point, (0, -1), and (3, 2) goes to (2, -4).
         return std::pair{b, -a - 1};
       }},
      {1800, 110, 110,
       [](int a, int b) {
         // Half a turn reverses both axes, each with the one-pixel shift: (3, 2) goes to (-4, -3).
         return std::pair{-a - 1, -b - 1};
       }},
      {2700, 110, 10,
       [](int a, int b) {
         return std::pair{-b - 1, a};
       }},
      {-900, 110, 10,
       [](int a, int b) {
         // -900 is the same angle as 2700, so the mapping is the same: (3, 2) goes to (-3, 3).
         return std::pair{-b - 1, a};
       }},
  };
  for (const Case& c : cases) {
    Pixels expected;
    for (const auto& [a, b] : upright) expected.insert(c.turn(a, b));
    EXPECT_EQ(draw(c.escapement, c.x, c.y), expected) << "escapement " << c.escapement;
  }
}

TEST(Text, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  MemoryCanvas canvas(60, 30);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  // No background mode is set: the test relies on OPAQUE being the default. Blue differs from the
  // white canvas, so Ink measures the whole filled cell and not just the letters.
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
  // The extent is taken along the writing direction even for a turned font, so size.cx is compared
  // with the vertical run of the ink below.
  GetTextExtentPoint32A(canvas.dc(), "Sidebar", 7, &size);
  ASSERT_TRUE(TextOutA(canvas.dc(), 5, 110, "Sidebar", 7));
  const RECT ink = canvas.Ink(kWhite);
  EXPECT_LE(ink.bottom, 110);         // nothing below the reference point
  EXPECT_GE(ink.top, 110 - size.cx);  // runs up by the text's length
  // The top may miss the full length by less than 6 pixels, which leaves room for the blank edge
  // of the last letter.
  EXPECT_LT(ink.top, 110 - size.cx + 6);
  EXPECT_GE(ink.left, 5);  // the cell lies right of the reference point
  EXPECT_LE(ink.right, 5 + tm.tmHeight);
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left) / 2);  // taller than wide
}

TEST(Text, SameDrawingGivesIdenticalPixels) {
  std::vector<COLORREF> first;
  for (int run = 0; run < 2; ++run) {
    // Canvas and font are made anew in each run, so the result must not depend on anything left
    // over from the first drawing.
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
  // GetTextExtentPoint32A gives ampersands no special meaning, so "A&B" measures what DrawTextExA
  // should show for "A&&B".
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
  // A single "&" only marks the next letter and takes no width, so "&AB" is as wide as "AB".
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
  // The tolerance is needed because the cell is what gets centred, and the ink does not fill it
  // evenly above and below.
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 20, 3);
  const int left = (120 - plain.cx) / 2;
  // The row is the top of the centred cell plus the ascent, plus one for the gap under the
  // baseline.
  const int underline = (40 - plain.cy) / 2 + Metrics(canvas.dc()).tmAscent + 1;
  EXPECT_NE(canvas.At(left + 1, underline), kWhite);
  EXPECT_EQ(canvas.At(left + plain.cx - 1, underline), kWhite);  // "B" is not underlined
}

// Which character carries the underline, as Windows draws it: of several marks the last.
TEST(DrawText, UnderlinesTheMarkWindowsUnderlines) {
  struct Case {
    const char* text;
    UINT format;
    const char* shown;
    int underlined;  // index in `shown`, -1 for none
  };
  // A doubled "&" is a literal character and no mark: in "&A&&B" the mark on "A" therefore stays
  // the last one. In "&&A&B" the shown text starts with the literal "&", which puts "B" at index
  // 2. An "&" at the very end marks nothing and is not shown.
  const Case cases[] = {
      {"&AB&CD", 0, "ABCD", 2},   {"A&BC&D", 0, "ABCD", 3},         {"&A&B&C", 0, "ABC", 2},
      {"&A&&B", 0, "A&B", 0},     {"&&A&B", 0, "&AB", 2},           {"AB&", 0, "AB", -1},
      {"&AB", DT_HIDEPREFIX, "AB", -1}, {"&AB", DT_NOPREFIX, "&AB", -1},
  };
  MemoryCanvas canvas(120, 30);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  SetBkMode(canvas.dc(), TRANSPARENT);
  // The text is drawn at the top of a rectangle that starts at 0, so the underline row follows
  // from the ascent alone.
  const int row = Metrics(canvas.dc()).tmAscent + 1;
  const auto width = [&](const std::string& s) {
    SIZE size{};
    GetTextExtentPoint32A(canvas.dc(), s.data(), static_cast<int>(s.size()), &size);
    return static_cast<int>(size.cx);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this an underline from an earlier case would still be in the row that is read below.
    canvas.Fill(kWhite);
    RECT box{0, 0, 120, 30};
    DrawTextA(canvas.dc(), c.text, -1, &box, DT_SINGLELINE | c.format);
    RECT calc{0, 0, 0, 0};
    DrawTextA(canvas.dc(), c.text, -1, &calc, DT_SINGLELINE | DT_CALCRECT | c.format);
    EXPECT_EQ(calc.right, width(c.shown));
    std::string underline;  // the underline row: '_' inked, '.' not, over the text's width
    for (int x = 0; x < width(c.shown); ++x) underline += canvas.At(x, row) != kWhite ? '_' : '.';
    std::string expected(underline.size(), '.');
    if (c.underlined >= 0) {
      // The underline runs from the width of the text before the marked character to the width of
      // the text including it: for index 2 of "ABCD", from width("AB") to width("ABC").
      const int from = width(std::string(c.shown, static_cast<std::size_t>(c.underlined)));
      const int to = width(std::string(c.shown, static_cast<std::size_t>(c.underlined) + 1));
      expected.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from),
                       static_cast<std::size_t>(to - from), '_');
    }
    // Comparing the whole row also catches a second underline, or one that is too long or too
    // short.
    EXPECT_EQ(underline, expected);
  }
}

// Each of "\r\n", "\n\r", "\n" and "\r" is one break, in the drawing as in DT_CALCRECT; a
// break at the end of the text starts no line.
TEST(DrawText, LineBreaksAsWindowsCountsThem) {
  struct Case {
    const char* text;
    int lines;
    int lastText;  // the last line that holds text
  };
  const Case cases[] = {{"AB\r\nCD", 2, 1},   {"AB\nCD", 2, 1},   {"AB\rCD", 2, 1},
                        {"AB\n\rCD", 2, 1},   {"AB\r\n\r\nCD", 3, 2}, {"AB\r\rCD", 3, 2},
                        {"AB\r\n", 1, 0},     {"AB\r\n\r\n", 2, 0}, {"\nAB", 2, 1},
                        {"A\n\r\nB", 3, 2}};
  MemoryCanvas canvas(60, 80);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  SetBkMode(canvas.dc(), TRANSPARENT);
  const int lineHeight = Metrics(canvas.dc()).tmHeight;
  SIZE ab{}, cd{};
  GetTextExtentPoint32A(canvas.dc(), "AB", 2, &ab);
  GetTextExtentPoint32A(canvas.dc(), "CD", 2, &cd);
  const LONG widest = std::max(ab.cx, cd.cx);
  for (const Case& c : cases) {
    // PrintToString writes the control characters as escapes, which keeps the cases apart in a
    // failure message.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    RECT calc{0, 0, 0, 0};
    EXPECT_EQ(DrawTextA(canvas.dc(), c.text, -1, &calc, DT_CALCRECT), c.lines * lineHeight);
    EXPECT_EQ(calc.bottom, c.lines * lineHeight);
    EXPECT_LE(calc.right, widest) << "a break takes no width";
    canvas.Fill(kWhite);
    RECT box{0, 0, 60, 80};
    EXPECT_EQ(DrawTextA(canvas.dc(), c.text, -1, &box, 0), c.lines * lineHeight);
    const RECT ink = canvas.Ink(kWhite);
    // Ink has to end inside the last line that holds text: for lastText 1, below the first line
    // height and no lower than the second. A miscounted break would move it out of that band.
    EXPECT_GT(ink.bottom, c.lastText * lineHeight);
    EXPECT_LE(ink.bottom, (c.lastText + 1) * lineHeight);
    EXPECT_LE(ink.right, widest) << "a break draws nothing";
  }
}

// The margins of DRAWTEXTPARAMS are pixels, as Windows takes them; right-aligned text keeps
// the right one, centred text centres between the two.
TEST(DrawText, MarginsNarrowTheRectangleOnTheirSides) {
  struct Case {
    UINT align;
    int left, right;
    int shift;  // of the ink against the text drawn without margins
  };
  // Left-aligned text moves by the left margin and right-aligned text back by the right one.
  // Centred text moves by half their difference: (0 - 10) / 2 is -5 and (2 - 4) / 2 is -1.
  const Case cases[] = {{DT_LEFT, 10, 0, 10}, {DT_LEFT, 2, 3, 2},    {DT_RIGHT, 0, 5, -5},
                        {DT_RIGHT, 2, 3, -3}, {DT_CENTER, 0, 10, -5}, {DT_CENTER, 2, 4, -1}};
  MemoryCanvas canvas(240, 20);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  SetBkMode(canvas.dc(), TRANSPARENT);
  SIZE size{};
  GetTextExtentPoint32A(canvas.dc(), "ABCD", 4, &size);
  char text[] = "ABCD";
  // Refills the canvas on each call, so the two calls compared below can run in either order.
  const auto inkLeft = [&](UINT align, DRAWTEXTPARAMS* params) {
    canvas.Fill(kWhite);
    RECT box{20, 0, 220, 20};
    DrawTextExA(canvas.dc(), text, -1, &box, DT_SINGLELINE | align, params);
    return canvas.Ink(kWhite).left;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "align " << c.align << " margins " << c.left << ", " << c.right);
    DRAWTEXTPARAMS params{sizeof(DRAWTEXTPARAMS), 0, c.left, c.right, 0};
    // Null parameters give the drawing without margins; subtracting it cancels the box position
    // and the blank edge of the first letter.
    EXPECT_EQ(inkLeft(c.align, &params) - inkLeft(c.align, nullptr), c.shift);
    EXPECT_EQ(params.uiLengthDrawn, 4u);
    RECT calc{20, 0, 20, 0};
    DrawTextExA(canvas.dc(), text, -1, &calc, DT_SINGLELINE | DT_CALCRECT | c.align, &params);
    // The calculated width includes both margins, whatever the alignment.
    EXPECT_EQ(calc.right - calc.left, c.left + size.cx + c.right);
  }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  MemoryCanvas canvas(60, 20);
  SelectedFont f(canvas.dc(), MakeFont("Arial", -12));
  char text[] = "WWWWWWWW";
  RECT box{0, 0, 10, 20};
  DrawTextExA(canvas.dc(), text, -1, &box, DT_SINGLELINE, nullptr);
  EXPECT_LE(canvas.Ink(kWhite).right, 10);
  DrawTextExA(canvas.dc(), text, -1, &box, DT_SINGLELINE | DT_NOCLIP, nullptr);
  // The canvas is not refilled: the first drawing was shown to stay within 10 pixels, so ink
  // beyond that comes from the DT_NOCLIP call.
  EXPECT_GT(canvas.Ink(kWhite).right, 10);
}

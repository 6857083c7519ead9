// DrawTextExA: lines, alignment, tabs, margins and mnemonic marks on top of PaintText.
#include <win/WinUserDraw.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Font.h"
#include "Prefix.h"
#include "TextPainter.h"

namespace win {

using namespace detail;

namespace {

// One output line. `underline` is an index into this line's text, or -1 for no mark, and `width`
// is measured only after tabs are expanded.
struct Line {
  std::string text;
  int underline = -1;
  int width = 0;
};

// Tabs become spaces up to the next stop; stops are every `tab` pixels from the line start.
void ExpandTabs(Line& line, RealizedFont& font, int tab) {
  std::string out;
  int underline = -1;
  // At least 1, as it divides below.
  const int space = std::max(1, font.GlyphFor(' ').advance);
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    // Spaces added earlier shift the marked character, so its index is taken again from the
    // output.
    if (static_cast<int>(i) == line.underline) underline = static_cast<int>(out.size());
    if (line.text[i] != '\t') {
      out += line.text[i];
      continue;
    }
    const int x = font.TextWidth(out.data(), static_cast<int>(out.size()));
    // Always a later stop, even for text that ends exactly on one. With stops every 40, text 50
    // wide and spaces of 4, the next stop is 80 and (30 + 3) / 4 gives 8 spaces. Rounding up may
    // pass the stop by less than one space.
    const int next = (x / tab + 1) * tab;
    out.append(static_cast<std::size_t>(std::max(1, (next - x + space - 1) / space)), ' ');
  }
  line.text = out;
  line.underline = underline;
}

std::vector<Line> SplitLines(const PrefixedText& text, bool single) {
  // Starting with one line makes empty text count as one line high.
  std::vector<Line> lines(1);
  for (std::size_t i = 0; i < text.text.size(); ++i) {
    const char c = text.text[i];
    if (!single && (c == '\n' || c == '\r')) {
      // CR LF and LF CR are one break each; a break that ends the text starts no line.
      const char pair = c == '\r' ? '\n' : '\r';
      if (i + 1 < text.text.size() && text.text[i + 1] == pair) ++i;
      if (i + 1 < text.text.size()) lines.emplace_back();
      continue;
    }
    // Turns the index in the whole text into one in the line: in "ab\ncd" a mark at 4 becomes 1 on
    // the second line.
    if (static_cast<int>(i) == text.underline) lines.back().underline = static_cast<int>(lines.back().text.size());
    lines.back().text += c;
  }
  return lines;
}

}  // namespace

int WINAPI DrawTextExA(HDC dc, LPSTR text, int length, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params) {
  RealizedFont* font = SelectedFont(dc);
  // Null text is accepted only with length 0, which also keeps a negative length from measuring a
  // null pointer.
  if (!font || !rect || (!text && length != 0)) return 0;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  const TEXTMETRICA& tm = font->Metrics();
  const int ave = std::max<int>(1, tm.tmAveCharWidth);
  const int leftMargin = params ? params->iLeftMargin : 0;
  const int rightMargin = params ? params->iRightMargin : 0;
  // The tab length is counted in average character widths, 8 unless the parameters give a positive
  // one.
  const int tab = (params && params->iTabLength > 0 ? params->iTabLength : 8) * ave;

  const PrefixedText prefixed =
      (format & DT_NOPREFIX) ? PrefixedText{std::string(text, length), -1} : StripPrefix(text, length);
  std::vector<Line> lines = SplitLines(prefixed, format & DT_SINGLELINE);
  int widest = 0;
  for (Line& line : lines) {
    // Expansion comes before measuring because it changes the width used for alignment and for
    // DT_CALCRECT.
    if (format & DT_EXPANDTABS) ExpandTabs(line, *font, tab);
    if (format & DT_HIDEPREFIX) line.underline = -1;
    line.width = font->TextWidth(line.text.data(), static_cast<int>(line.text.size()));
    widest = std::max(widest, line.width);
  }
  const int height = static_cast<int>(lines.size()) * tm.tmHeight;
  if (params) params->uiLengthDrawn = static_cast<UINT>(length);

  // Measuring only: right and bottom are set, nothing is painted. Left 10, margins 2 and 3 and a
  // widest line of 50 give right 65.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + leftMargin + widest + rightMargin;
    rect->bottom = rect->top + height;
    return height;
  }

  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = rect->top + (rect->bottom - rect->top - height) / 2;
    else if (format & DT_BOTTOM)
      top = rect->bottom - height;
  }
  const int left = rect->left + leftMargin;
  const int right = rect->right - rightMargin;
  // Zero stands for no saved level, so the clip and the restore are both skipped.
  const int saved = (format & DT_NOCLIP) ? 0 : SaveDC(dc);
  if (saved) IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const int x = (format & DT_CENTER)  ? left + (right - left - line.width) / 2
                  : (format & DT_RIGHT) ? right - line.width
                                        : left;
    PaintText(dc, x, top + static_cast<int>(i) * tm.tmHeight, line.text.data(), static_cast<int>(line.text.size()),
              TA_LEFT | TA_TOP, line.underline);
  }
  if (saved) RestoreDC(dc, saved);
  // Aligned single lines return the distance from the rectangle's top to the text's bottom: 22 +
  // 16 - 10 = 28 in the case above.
  return (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top + height - rect->top : height;
}

int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  // DrawTextExA only writes to the text with DT_MODIFYSTRING, which is not provided.
  return DrawTextExA(dc, const_cast<LPSTR>(text), length, rect, format, nullptr);
}

}  // namespace win

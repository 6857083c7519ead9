#pragma once
// A LOGFONTA realised as a FreeType face at a pixel size and angle, with its text metrics
// and a glyph cache. Realised fonts are shared by every HFONT that comes to the same face,
// size and angle, and live as long as the process.
#include <win/WinGdi.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win::detail {

struct Glyph {
  int advance = 0;  // along the baseline, in whole pixels
  // The ink relative to the pen position on the baseline (y grows downward here).
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // 0..255 per pixel, `width` per row
};

class RealizedFont {
 public:
  // Null when no face can be opened.
  static RealizedFont* For(const LOGFONTA& log);
  ~RealizedFont();

  const TEXTMETRICA& Metrics() const { return m_metrics; }
  // Glyphs are rotated by the font's escapement; their advances are not.
  const Glyph& GlyphFor(unsigned char c);
  int TextWidth(const char* text, int length);
  int Escapement() const { return m_escapement; }
  int UnderlineOffset() const { return m_underlineOffset; }  // below the baseline
  int StrokeThickness() const { return m_stroke; }
  int StrikeOffset() const { return m_strikeOffset; }  // above the baseline

 private:
  struct Face;
  RealizedFont(std::unique_ptr<Face> face, const LOGFONTA& log, bool antialias);

  std::unique_ptr<Face> m_face;
  TEXTMETRICA m_metrics{};
  int m_escapement = 0;
  bool m_antialias = false;
  int m_underlineOffset = 1;
  int m_strikeOffset = 1;
  int m_stroke = 1;
  std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

// The font file a LOGFONTA's face name, weight and slant come to, after the substitution
// table of WinGdi.h; `index` is the face within the file.
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
};
FontFile MatchFontFile(const LOGFONTA& log);

bool TextAntialiasing();

}  // namespace win::detail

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

struct FT_LibraryRec_;

namespace win::detail {

struct FontObject;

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
  // The same for a font object's description, kept in the object.
  static RealizedFont* For(FontObject& font);
  ~RealizedFont();

  const TEXTMETRICA& Metrics() const { return m_metrics; }
  // Glyphs are rotated by the font's escapement (a bitmap face's pixels by nearest
  // neighbour, exact at quarter turns); their advances are not.
  const Glyph& GlyphFor(unsigned char c);
  int TextWidth(const char* text, int length);
  int Escapement() const { return m_escapement; }
  int UnderlineOffset() const { return m_underlineOffset; }  // below the baseline
  int StrokeThickness() const { return m_stroke; }
  int StrikeOffset() const { return m_strikeOffset; }  // above the baseline

 private:
  struct Face;
  // The face, size and angle for a description, found through font matching.
  static RealizedFont* Match(FT_LibraryRec_* library, const LOGFONTA& log);
  // `strike` is the fixed size to select in a bitmap face.
  RealizedFont(std::unique_ptr<Face> face, int strike, const LOGFONTA& log, bool antialias);

  std::unique_ptr<Face> m_face;
  TEXTMETRICA m_metrics{};
  int m_escapement = 0;
  bool m_antialias = false;
  int m_underlineOffset = 1;
  int m_strikeOffset = 1;
  int m_stroke = 1;
  std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

// A font file and the face within it.
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
};
// The files a LOGFONTA's face name, weight, slant and escapement come to, after the
// substitution table of WinGdi.h: one scalable face, or the strikes of a bitmap face (one
// file per pixel size, smallest first), among which RealizedFont takes the nearest to the
// asked height. Empty when fontconfig finds nothing.
std::vector<FontFile> MatchFontFiles(const LOGFONTA& log);

}  // namespace win::detail

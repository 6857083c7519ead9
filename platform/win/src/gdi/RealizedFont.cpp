// FreeType behind RealizedFont: sizing by Windows' rules, metrics, glyph rendering.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Font.h"
#include "GdiObjects.h"

namespace win::detail {

namespace {

// lfHeight 0 asks for the default size: a character height of 12 pixels.
constexpr int kDefaultEm = 12;
bool g_antialias = false;

FT_Library Library() {
  static struct Holder {
    FT_Library library = nullptr;
    Holder() {
      if (FT_Init_FreeType(&library)) library = nullptr;
    }
    ~Holder() {
      if (library) FT_Done_FreeType(library);
    }
  } holder;
  return holder.library;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Windows-1252 for the bytes 0x80..0x9F; Latin-1 elsewhere.
FT_ULong ToUnicode(unsigned char c) {
  static constexpr std::uint16_t k80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (c >= 0x80 && c < 0xA0) return k80[c - 0x80];
  return c;
}

// Exact sine and cosine at the right angles, so that upright and vertical text is sharp.
void SinCos(int tenths, double* s, double* c) {
  const int a = ((tenths % 3600) + 3600) % 3600;
  static constexpr double kExact[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  if (a % 900 == 0) {
    *s = kExact[a / 900][0];
    *c = kExact[a / 900][1];
    return;
  }
  const double r = a * M_PI / 1800.0;
  *s = std::sin(r);
  *c = std::cos(r);
}

struct StrikeSize {
  int em;    // pixels per em
  int cell;  // ascent plus descent
};

// The fixed sizes of a font file; none for a scalable face. Each file is opened once.
const std::vector<StrikeSize>& StrikeSizes(FT_Library library, const FontFile& file) {
  static std::map<std::pair<std::string, int>, std::vector<StrikeSize>> cache;
  const auto [it, added] = cache.try_emplace({file.path, file.index});
  FT_Face face = nullptr;
  if (added && FT_New_Face(library, file.path.c_str(), file.index, &face) == 0) {
    if (!FT_IS_SCALABLE(face))
      for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const FT_Bitmap_Size& size = face->available_sizes[i];
        it->second.push_back(
            StrikeSize{size.y_ppem ? static_cast<int>((size.y_ppem + 32) >> 6) : size.height, size.height});
      }
    FT_Done_Face(face);
  }
  return it->second;
}

struct StrikeChoice {
  std::size_t file;
  int strike;
};

// The strike nearest to a LOGFONTA height among the files' fixed sizes: a character height
// (negative) against the strike's em, a cell height (positive) against its ascent plus
// descent, 0 as the default character height. Of two as near, the smaller, so that the text
// keeps within the asked height. None when the files are scalable.
std::optional<StrikeChoice> NearestStrike(FT_Library library, const std::vector<FontFile>& files, LONG height) {
  const int want = height < 0 ? -height : height > 0 ? height : kDefaultEm;
  std::optional<StrikeChoice> best;
  std::pair<int, int> bestRank;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::vector<StrikeSize>& sizes = StrikeSizes(library, files[f]);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const int measure = height > 0 ? sizes[i].cell : sizes[i].em;
      const std::pair<int, int> rank{std::abs(measure - want), measure};
      if (!best || rank < bestRank) {
        best = StrikeChoice{f, static_cast<int>(i)};
        bestRank = rank;
      }
    }
  }
  return best;
}

// A bitmap glyph turned by `tenths` of a degree about the pen position, by nearest neighbour:
// each target pixel takes the source pixel under its centre, which is exact at quarter turns.
void RotateBitmapGlyph(Glyph* glyph, int tenths) {
  if (glyph->width == 0 || glyph->rows == 0) return;
  double s = 0;
  double c = 1;
  SinCos(tenths, &s, &c);
  // Along the text (u) and down across it (d), as the painter lays out the run.
  const double ux = c, uy = -s, dx = s, dy = c;
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (const double a : {glyph->left, glyph->left + glyph->width})
    for (const double b : {glyph->top, glyph->top + glyph->rows}) {
      const double x = a * ux + b * dx;
      const double y = a * uy + b * dy;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  Glyph turned;
  turned.advance = glyph->advance;
  turned.left = static_cast<int>(std::floor(minX + 1e-9));
  turned.top = static_cast<int>(std::floor(minY + 1e-9));
  turned.width = static_cast<int>(std::ceil(maxX - 1e-9)) - turned.left;
  turned.rows = static_cast<int>(std::ceil(maxY - 1e-9)) - turned.top;
  turned.coverage.assign(static_cast<std::size_t>(turned.width) * turned.rows, 0);
  for (int row = 0; row < turned.rows; ++row)
    for (int col = 0; col < turned.width; ++col) {
      const double x = turned.left + col + 0.5;
      const double y = turned.top + row + 0.5;
      const int sc = static_cast<int>(std::floor(x * ux + y * uy - glyph->left));
      const int sr = static_cast<int>(std::floor(x * dx + y * dy - glyph->top));
      if (sc >= 0 && sc < glyph->width && sr >= 0 && sr < glyph->rows)
        turned.coverage[static_cast<std::size_t>(row) * turned.width + col] =
            glyph->coverage[static_cast<std::size_t>(sr) * glyph->width + sc];
    }
  *glyph = std::move(turned);
}

}  // namespace

struct RealizedFont::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

RealizedFont* RealizedFont::For(const LOGFONTA& log) {
  // The library first, so that it outlives the cache of faces made from it.
  FT_Library library = Library();
  if (!library) return nullptr;
  // Every text call realizes the font selected in its context: once a description has been
  // matched to a face, the answer is looked up by the description's bytes alone.
  std::string description(reinterpret_cast<const char*>(&log), sizeof log);
  description += g_antialias ? '1' : '0';
  static std::unordered_map<std::string, RealizedFont*> realized;
  if (auto it = realized.find(description); it != realized.end()) return it->second;
  RealizedFont* font = Match(library, log);
  if (font) realized.emplace(std::move(description), font);
  return font;
}

RealizedFont* RealizedFont::For(FontObject& font) {
  RealizedFont*& realized = font.realized[g_antialias ? 1 : 0];
  if (!realized) realized = For(font.log);
  return realized;
}

RealizedFont* RealizedFont::Match(FT_Library library, const LOGFONTA& log) {
  const std::vector<FontFile> files = MatchFontFiles(log);
  if (files.empty()) return nullptr;
  const FontFile* file = &files.front();
  int strike = 0;
  if (const std::optional<StrikeChoice> choice = NearestStrike(library, files, log.lfHeight)) {
    file = &files[choice->file];
    strike = choice->strike;
  }
  const auto key = std::make_tuple(file->path, file->index, strike, log.lfHeight, log.lfWeight, log.lfItalic,
                                   log.lfEscapement, g_antialias, log.lfUnderline, log.lfStrikeOut, log.lfCharSet);
  static std::map<decltype(key), std::unique_ptr<RealizedFont>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  if (FT_New_Face(library, file->path.c_str(), file->index, &face->face)) return nullptr;
  std::unique_ptr<RealizedFont> font(new RealizedFont(std::move(face), strike, log, g_antialias));
  font->m_metrics.tmPitchAndFamily |= file->family.find("Serif") != std::string::npos  ? FF_ROMAN
                                      : file->family.find("Mono") != std::string::npos ? FF_MODERN
                                                                                       : FF_SWISS;
  return cache.emplace(key, std::move(font)).first->second.get();
}

RealizedFont::~RealizedFont() = default;

RealizedFont::RealizedFont(std::unique_ptr<Face> holder, int strike, const LOGFONTA& log, bool antialias)
    : m_face(std::move(holder)), m_escapement(log.lfEscapement), m_antialias(antialias) {
  FT_Face face = m_face->face;
  TEXTMETRICA& tm = m_metrics;
  const bool scalable = FT_IS_SCALABLE(face);
  if (scalable) {
    const TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double upem = face->units_per_EM;
    const double winAscent = os2 ? os2->usWinAscent : face->ascender;
    const double winDescent = os2 ? os2->usWinDescent : -face->descender;
    // Negative heights are the character (em) height, positive ones the cell height.
    const int em = log.lfHeight < 0   ? -log.lfHeight
                   : log.lfHeight > 0 ? std::max(1, Round(log.lfHeight * upem / (winAscent + winDescent)))
                                      : kDefaultEm;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em));
    const double scale = em / upem;
    tm.tmAscent = Round(winAscent * scale);
    tm.tmDescent = Round(winDescent * scale);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = tm.tmHeight - em;
    const double lineGap = face->height - (face->ascender - face->descender);
    tm.tmExternalLeading =
        std::max(0, Round((lineGap - (winAscent + winDescent - (face->ascender - face->descender))) * scale));
    tm.tmAveCharWidth = os2 && os2->xAvgCharWidth ? Round(os2->xAvgCharWidth * scale) : 0;
    tm.tmMaxCharWidth = Round((face->bbox.xMax - face->bbox.xMin) * scale);
    m_underlineOffset = std::max(1, Round(-face->underline_position * scale));
    m_stroke = std::max(1, Round(face->underline_thickness * scale));
    m_strikeOffset = os2 ? Round(os2->yStrikeoutPosition * scale) : tm.tmAscent / 3;
    if (FT_IS_SFNT(face)) tm.tmPitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
  } else {
    // A bitmap face in the strike NearestStrike chose: its metrics are the strike's own.
    if (strike >= 0 && strike < face->num_fixed_sizes) FT_Select_Size(face, strike);
    tm.tmAscent = static_cast<LONG>(face->size->metrics.ascender >> 6);
    tm.tmDescent = static_cast<LONG>(-face->size->metrics.descender >> 6);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - face->size->metrics.y_ppem);
    tm.tmMaxCharWidth = static_cast<LONG>(face->size->metrics.max_advance >> 6);
    m_strikeOffset = tm.tmAscent / 3;
  }
  if (tm.tmAveCharWidth == 0) tm.tmAveCharWidth = GlyphFor('x').advance;
  if (!FT_IS_FIXED_WIDTH(face)) tm.tmPitchAndFamily |= TMPF_FIXED_PITCH;
  tm.tmWeight = log.lfWeight == FW_DONTCARE ? FW_NORMAL : log.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = log.lfItalic ? 1 : 0;
  tm.tmUnderlined = log.lfUnderline ? 1 : 0;
  tm.tmStruckOut = log.lfStrikeOut ? 1 : 0;
  tm.tmCharSet = log.lfCharSet;
}

const Glyph& RealizedFont::GlyphFor(unsigned char c) {
  if (m_glyphs[c]) return *m_glyphs[c];
  FT_Face face = m_face->face;
  auto glyph = std::make_unique<Glyph>();
  const FT_UInt index = FT_Get_Char_Index(face, ToUnicode(c));
  const FT_Int32 flags = m_antialias ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
  FT_Set_Transform(face, nullptr, nullptr);
  if (FT_Load_Glyph(face, index, flags) == 0) {
    glyph->advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    bool loaded = true;
    if (m_escapement % 3600 != 0 && FT_IS_SCALABLE(face)) {
      double s = 0;
      double co = 1;
      SinCos(m_escapement, &s, &co);
      FT_Matrix m{static_cast<FT_Fixed>(std::lround(co * 65536)), static_cast<FT_Fixed>(std::lround(-s * 65536)),
                  static_cast<FT_Fixed>(std::lround(s * 65536)), static_cast<FT_Fixed>(std::lround(co * 65536))};
      FT_Set_Transform(face, &m, nullptr);
      loaded = FT_Load_Glyph(face, index, flags) == 0;
      FT_Set_Transform(face, nullptr, nullptr);
    }
    // Control characters take room but leave no ink.
    if (loaded && c >= 0x20 &&
        FT_Render_Glyph(face->glyph, m_antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
      const FT_Bitmap& b = face->glyph->bitmap;
      glyph->left = face->glyph->bitmap_left;
      glyph->top = -face->glyph->bitmap_top;
      glyph->width = static_cast<int>(b.width);
      glyph->rows = static_cast<int>(b.rows);
      glyph->coverage.resize(static_cast<std::size_t>(glyph->width) * glyph->rows);
      for (int y = 0; y < glyph->rows; ++y) {
        const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
        for (int x = 0; x < glyph->width; ++x) {
          const bool mono = b.pixel_mode == FT_PIXEL_MODE_MONO;
          glyph->coverage[static_cast<std::size_t>(y) * glyph->width + x] =
              mono ? (((row[x / 8] >> (7 - x % 8)) & 1) ? 255 : 0) : row[x];
        }
      }
      // FreeType transforms outlines only: a bitmap face's pixels are turned here.
      if (m_escapement % 3600 != 0 && !FT_IS_SCALABLE(face)) RotateBitmapGlyph(glyph.get(), m_escapement);
    }
  }
  m_glyphs[c] = std::move(glyph);
  return *m_glyphs[c];
}

int RealizedFont::TextWidth(const char* text, int length) {
  int width = 0;
  for (int i = 0; i < length; ++i) width += GlyphFor(static_cast<unsigned char>(text[i])).advance;
  return width;
}

}  // namespace win::detail

namespace win::xev {

bool SetTextAntialiasing(bool enabled) {
  const bool previous = detail::g_antialias;
  detail::g_antialias = enabled;
  return previous;
}

}  // namespace win::xev

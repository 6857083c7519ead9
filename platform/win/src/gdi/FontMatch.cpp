// Face names to font files: the substitution table, then fontconfig.
#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "Font.h"

namespace win::detail {

namespace {

constexpr const char* kSmallFonts = "Small Fonts";
constexpr const char* kSmallFontsFallback = "DejaVu Sans";
// The bitmap family "Small Fonts" prefers: a proportional sans serif, like Windows' own.
constexpr const char* kSmallFontsFamily = "Helvetica";

struct Substitution {
  const char* name;
  const char* face;
};

constexpr Substitution kSubstitutions[] = {
    {"Arial", "Liberation Sans"},     {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// Our own configurations, freed at exit: fontconfig's pieces of them would otherwise show
// as leaks in the sanitizer build.
struct ConfigHolder {
  FcConfig* config;
  ~ConfigHolder() {
    if (config) FcConfigDestroy(config);
  }
};

FcConfig* Config() {
  static const ConfigHolder holder{FcInitLoadConfigAndFonts()};
  return holder.config;
}

// The system's configuration plus one rule that takes bitmap faces in: distributions often
// reject them (Debian's 70-no-bitmaps.conf), and an accepting rule wins over a rejecting one.
// Used only to find the faces of "Small Fonts", so that no other face name comes to a bitmap
// face; the system's configuration itself stays as it is.
FcConfig* BitmapConfig() {
  static const ConfigHolder holder{[] {
    FcConfig* config = FcInitLoadConfig();
    constexpr const char* kAcceptBitmaps =
        "<fontconfig><selectfont><acceptfont><pattern>"
        "<patelt name=\"scalable\"><bool>false</bool></patelt>"
        "</pattern></acceptfont></selectfont></fontconfig>";
    if (config && (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kAcceptBitmaps), FcTrue) ||
                   !FcConfigBuildFonts(config))) {
      FcConfigDestroy(config);
      config = nullptr;
    }
    return config;
  }()};
  return holder.config;
}

std::string String(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

int Integer(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

// Calls `visit` with every bitmap (non-scalable) face that fontconfig, accepting them, knows,
// optionally of one family only.
template <class Visit>
void ForEachBitmapFace(const char* family, Visit visit) {
  FcConfig* config = BitmapConfig();
  if (!config) return;
  FcPattern* pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcFalse, nullptr);
  if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_SPACING, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_PIXEL_SIZE,
                                          FC_CHARSET, nullptr);
  if (FcFontSet* set = FcFontList(config, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) visit(set->fonts[i]);
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
}

// The bitmap family for "Small Fonts": Helvetica when installed, else the first proportional
// bitmap family by name, else the first bitmap family by name; empty when there is none.
// Sorted for a choice that does not depend on the order of fontconfig's cache.
std::string BitmapFamily() {
  bool preferred = false;
  std::string proportional;
  std::string any;
  ForEachBitmapFace(nullptr, [&](FcPattern* face) {
    const std::string name = String(face, FC_FAMILY);
    if (name.empty()) return;
    if (name == kSmallFontsFamily) preferred = true;
    if (Integer(face, FC_SPACING, FC_PROPORTIONAL) == FC_PROPORTIONAL && (proportional.empty() || name < proportional))
      proportional = name;
    if (any.empty() || name < any) any = name;
  });
  return preferred ? kSmallFontsFamily : !proportional.empty() ? proportional : any;
}

// The strikes of `family` in the weight and slant nearest to the asked ones: one file per
// pixel size (of several, the one covering the most characters), smallest first.
std::vector<FontFile> BitmapStrikes(const std::string& family, int weight, bool italic) {
  // Weight distance, slant mismatch, pixel size, -coverage, path: sorted, the best style
  // comes first and within it each size's best file.
  using Rank = std::tuple<int, int, int, int, std::string>;
  std::vector<std::pair<Rank, FontFile>> candidates;
  const int fcWeight = FcWeightFromOpenType(weight);
  ForEachBitmapFace(family.c_str(), [&](FcPattern* face) {
    double pixels = 0;
    if (FcPatternGetDouble(face, FC_PIXEL_SIZE, 0, &pixels) != FcResultMatch) return;
    FcCharSet* charset = nullptr;
    const int coverage = FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) == FcResultMatch
                             ? static_cast<int>(FcCharSetCount(charset))
                             : 0;
    const bool slanted = Integer(face, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    FontFile file{String(face, FC_FILE), Integer(face, FC_INDEX, 0), String(face, FC_FAMILY)};
    Rank rank{std::abs(Integer(face, FC_WEIGHT, fcWeight) - fcWeight), slanted == italic ? 0 : 1,
              static_cast<int>(std::lround(pixels)), -coverage, file.path};
    candidates.emplace_back(std::move(rank), std::move(file));
  });
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<FontFile> strikes;
  int lastSize = -1;
  for (const auto& [rank, file] : candidates) {
    const Rank& best = candidates.front().first;
    if (std::get<0>(rank) != std::get<0>(best) || std::get<1>(rank) != std::get<1>(best)) break;
    if (std::get<2>(rank) == lastSize) continue;
    lastSize = std::get<2>(rank);
    strikes.push_back(file);
  }
  return strikes;
}

std::string Substitute(const char* name) {
  if (strcasecmp(name, kSmallFonts) == 0) return kSmallFontsFallback;
  for (const Substitution& s : kSubstitutions)
    if (strcasecmp(name, s.name) == 0) return s.face;
  return *name ? name : "Liberation Sans";
}

FontFile MatchScalable(const std::string& family, int weight, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(Config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(Config(), pattern, &result);
  FontFile file;
  if (match) {
    file.path = String(match, FC_FILE);
    file.index = Integer(match, FC_INDEX, 0);
    file.family = String(match, FC_FAMILY);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::vector<FontFile> MatchFontFiles(const LOGFONTA& log) {
  // lfFaceName need not be terminated: read at most its 31 characters.
  char name[LF_FACESIZE] = {};
  std::memcpy(name, log.lfFaceName, LF_FACESIZE - 1);
  const int weight = log.lfWeight == FW_DONTCARE ? FW_NORMAL : log.lfWeight;
  const bool italic = log.lfItalic != 0;
  // Bitmap strikes turn only by quarter turns; other angles take the scalable fallback.
  const bool bitmapOk = log.lfEscapement % 900 == 0;
  const bool small = strcasecmp(name, kSmallFonts) == 0;
  const std::string family = Substitute(name);
  const std::string key =
      (small && bitmapOk ? std::string("\n") : family) + '\n' + std::to_string(weight) + (italic ? "i" : "");

  static std::map<std::string, std::vector<FontFile>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::vector<FontFile> files;
  if (small && bitmapOk) {
    static const std::string bitmapFamily = BitmapFamily();
    if (!bitmapFamily.empty()) files = BitmapStrikes(bitmapFamily, weight, italic);
  }
  if (files.empty()) {
    FontFile file = MatchScalable(family, weight, italic);
    if (!file.path.empty()) files.push_back(std::move(file));
  }
  return cache.emplace(key, std::move(files)).first->second;
}

}  // namespace win::detail

// Face names to font files: the substitution table, then fontconfig.
#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <cstring>
#include <map>

#include "Font.h"

namespace win::detail {

namespace {

constexpr const char* kSmallFonts = "Small Fonts";
constexpr const char* kSmallFontsFallback = "DejaVu Sans";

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

// Our own configuration, freed at exit: fontconfig's pieces of it would otherwise show
// as leaks in the sanitizer build.
FcConfig* Config() {
  static const struct Holder {
    FcConfig* config = FcInitLoadConfigAndFonts();
    ~Holder() { FcConfigDestroy(config); }
  } holder;
  return holder.config;
}

std::string String(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

// The first bitmap (non-scalable) family installed, or the documented fallback.
std::string BitmapFamily() {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcFalse, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(Config(), pattern, objects);
  std::string family = kSmallFontsFallback;
  if (set && set->nfont > 0) {
    // Sorted for a choice that does not depend on the order of fontconfig's cache.
    std::string best;
    for (int i = 0; i < set->nfont; ++i) {
      const std::string name = String(set->fonts[i], FC_FAMILY);
      if (!name.empty() && (best.empty() || name < best)) best = name;
    }
    if (!best.empty()) family = best;
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return family;
}

std::string Substitute(const char* name) {
  if (strcasecmp(name, kSmallFonts) == 0) {
    static const std::string family = BitmapFamily();
    return family;
  }
  for (const Substitution& s : kSubstitutions)
    if (strcasecmp(name, s.name) == 0) return s.face;
  return *name ? name : "Liberation Sans";
}

}  // namespace

FontFile MatchFontFile(const LOGFONTA& log) {
  // lfFaceName need not be terminated: read at most its 31 characters.
  char name[LF_FACESIZE] = {};
  std::memcpy(name, log.lfFaceName, LF_FACESIZE - 1);
  const std::string family = Substitute(name);
  const int weight = log.lfWeight == FW_DONTCARE ? FW_NORMAL : log.lfWeight;
  const std::string key = family + '\n' + std::to_string(weight) + (log.lfItalic ? "i" : "");

  static std::map<std::string, FontFile> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, log.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(Config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(Config(), pattern, &result);
  FontFile file;
  if (match) {
    file.path = String(match, FC_FILE);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    file.family = String(match, FC_FAMILY);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  cache.emplace(key, file);
  return file;
}

}  // namespace win::detail

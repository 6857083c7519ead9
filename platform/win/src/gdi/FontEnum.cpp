// Font enumeration over the faces fontconfig knows.
#include <win/WinGdi.h>

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace win {

int WINAPI EnumFontFamiliesExA(HDC, LOGFONTA* font, FONTENUMPROCA proc, LPARAM lParam, DWORD) {
  if (!proc) return 0;
  // A configuration of our own, freed here: fontconfig's default one would stay behind as a leak.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  // An empty pattern matches every font; the family name filter is applied in the loop.
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
  std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, FC_SCALABLE, nullptr),
                                                                      &FcObjectSetDestroy);
  std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(
      config && pattern && objects ? FcFontList(config.get(), pattern.get(), objects.get()) : nullptr,
      &FcFontSetDestroy);
  // Without a face name, all families are reported.
  const std::string wanted = font && font->lfFaceName[0] ? font->lfFaceName : "";
  std::set<std::string> reported;
  // Stays 1 when nothing matches; otherwise it is the callback's last answer, and a 0 ends the
  // loop.
  int result = 1;
  for (int i = 0; set && i < set->nfont && result; ++i) {
    FcChar8* family = nullptr;
    // Only a font's first family name is looked at.
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family) continue;
    const std::string name(reinterpret_cast<const char*>(family));
    if (!wanted.empty() && strcasecmp(name.c_str(), wanted.c_str()) != 0) continue;
    // A family can turn up in several list entries; the first one decides whether it is reported
    // as scalable.
    if (!reported.insert(name).second) continue;
    FcBool scalable = FcFalse;
    FcPatternGetBool(set->fonts[i], FC_SCALABLE, 0, &scalable);
    LOGFONTA face{};
    face.lfCharSet = ANSI_CHARSET;
    // Longer names are cut to 31 characters, and the zeroed structure supplies the terminator.
    std::strncpy(face.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    TEXTMETRICA metrics{};
    metrics.tmCharSet = ANSI_CHARSET;
    // Apart from character set and pitch, the metrics stay zero, so a callback cannot read sizes
    // from them.
    if (scalable) metrics.tmPitchAndFamily = TMPF_TRUETYPE;
    result = proc(&face, &metrics, scalable ? TRUETYPE_FONTTYPE : 0, lParam);
  }
  return result;
}

}  // namespace win

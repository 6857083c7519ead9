/*
 * Packs a key code and its modifiers into one TShortCut, with the key in the low byte and the
 * modifiers as bits above it, and converts that value to and from text. Both text directions rest
 * on KeyName, so a key without a name there can be neither written nor read.
 */
#include <vcl/ShortCuts.h>

#include <string_view>

#include <vcl/SysUtils.h>

namespace vcl {
namespace {

struct TKeyName {
  Word Key;
  const char* Name;
};

// Virtual-key codes by number, so that the class library does not depend on the window layer here.
constexpr TKeyName SpecialKeys[] = {
    {0x08, "BkSp"},  {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},     {0x20, "Space"},
    {0x21, "PgUp"},  {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"},    {0x25, "Left"},
    {0x26, "Up"},    {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},     {0x2E, "Del"},
    {0x6A, "Num *"}, {0x6B, "Num +"}, {0x6D, "Num -"}, {0x6E, "Num Del"}, {0x6F, "Num /"},
};

String KeyName(Word Key) {
  if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) return String(1, static_cast<char>(Key));
  if (Key >= 0x60 && Key <= 0x69) return String("Num ") + static_cast<char>('0' + Key - 0x60);
  // F1 is 0x70, so 0x75 gives 0x75 - 0x70 + 1 = 6, or F6.
  if (Key >= 0x70 && Key <= 0x87) return String("F").append(IntToStr(Key - 0x70 + 1));
  for (const TKeyName& k : SpecialKeys)
    if (k.Key == Key) return k.Name;
  return String();
}

struct TModifier {
  const char* Prefix;
  TShortCut Bit;
};
constexpr TModifier Modifiers[] = {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}};

}  // namespace

TShortCut ShortCut(Word Key, TShiftState Shift) {
  if (Key & 0xFF00) return 0;
  TShortCut result = Key;
  if (Shift.Contains(ssShift)) result |= scShift;
  if (Shift.Contains(ssCtrl)) result |= scCtrl;
  if (Shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift) {
  Key = ShortCut & 0xFF;
  Shift = TShiftState();
  if (ShortCut & scShift) Shift.Include(ssShift);
  if (ShortCut & scCtrl) Shift.Include(ssCtrl);
  if (ShortCut & scAlt) Shift.Include(ssAlt);
}

String ShortCutToText(TShortCut ShortCut) {
  String name = KeyName(ShortCut & 0xFF);
  if (name.empty()) return String();
  String text;
  for (const TModifier& m : Modifiers)
    if (ShortCut & m.Bit) text += m.Prefix;
  return text + name;
}

TShortCut TextToShortCut(const String& Text) {
  std::string_view rest = Text;
  TShortCut shift = 0;
  // Repeats until a pass finds no prefix, so modifiers may come in any order: for Alt+Shift+F1 the
  // first pass strips Alt+ and the second Shift+.
  for (bool found = true; found;) {
    found = false;
    for (const TModifier& m : Modifiers) {
      std::string_view prefix = m.Prefix;
      if (rest.size() > prefix.size() && SameText(rest.substr(0, prefix.size()), prefix)) {
        shift |= m.Bit;
        rest.remove_prefix(prefix.size());
        found = true;
      }
    }
  }
  // An empty rest would equal the empty name of an unnamed key such as 0x0A and be taken for that
  // key.
  if (rest.empty()) return 0;
  for (Word key = 0x08; key <= 0xFF; ++key)
    if (SameText(KeyName(key), rest)) return static_cast<TShortCut>(key | shift);
  return 0;
}

}  // namespace vcl

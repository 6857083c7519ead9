#pragma once
// Keyboard shortcuts and shift states.
//
// A TShortCut holds a virtual-key code in its low byte and the modifiers scShift (0x2000), scCtrl
// (0x4000) and scAlt (0x8000). As text it is the modifiers "Shift+", "Ctrl+", "Alt+" in that order,
// then the key's name from this table:
//
//   0x08 BkSp   0x09 Tab    0x0D Enter  0x1B Esc    0x20 Space  0x21 PgUp   0x22 PgDn   0x23 End
//   0x24 Home   0x25 Left   0x26 Up     0x27 Right  0x28 Down   0x2D Ins    0x2E Del
//   0x30..0x39  the digits "0".."9"     0x41..0x5A  the letters "A".."Z"
//   0x60..0x69  "Num 0".."Num 9"        0x6A Num *  0x6B Num +  0x6D Num -  0x6E Num Del  0x6F Num /
//   0x70..0x87  "F1".."F24"
//
// A key outside the table has no text, so its shortcut's text is empty. Reading text accepts the
// modifiers in any order and any case; text that names no key gives 0.
#include <cstdint>

#include <vcl/Sets.h>
#include <vcl/System.h>

namespace vcl {

using TShortCut = std::uint16_t;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift);
String ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(const String& Text);

}  // namespace vcl

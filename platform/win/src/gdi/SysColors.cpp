/*
 * Answers system colour queries from one fixed table, either as a colour value or as a solid brush
 * of that colour. Both lookups share the table and its bounds, so a colour and its brush agree for
 * each index.
 */
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <array>

#include "GdiObjects.h"

namespace win {

namespace {

// Position is the COLOR_* index, so entries can't be reordered or dropped; slot 25 is a filler
// that keeps COLOR_HOTLIGHT at 26.
constexpr COLORREF kClassicScheme[] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25: unused
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};
// Signed, so that a negative index compares correctly against it; 31 entries make 0..30 valid.
constexpr int kCount = static_cast<int>(std::size(kClassicScheme));

}  // namespace

// An index out of range gives 0, which is also black: 31 and COLOR_WINDOWTEXT (8) return the same
// value.
DWORD WINAPI GetSysColor(int index) { return index >= 0 && index < kCount ? kClassicScheme[index] : 0; }

HBRUSH WINAPI GetSysColorBrush(int index) {
  // Built whole on the first call, whatever its index; later calls hand out the same handles, so
  // callers share each brush.
  static const std::array<HBRUSH, kCount> brushes = [] {
    std::array<HBRUSH, kCount> made{};
    for (int i = 0; i < kCount; ++i)
      made[i] = static_cast<HBRUSH>(
          detail::AddStockObject(detail::GdiObject{detail::BrushObject{LOGBRUSH{BS_SOLID, kClassicScheme[i], 0}}}));
    return made;
  }();
  // Unlike the 0 from GetSysColor, null here can't be mistaken for black, which has a brush of its
  // own.
  return index >= 0 && index < kCount ? brushes[index] : nullptr;
}

}  // namespace win

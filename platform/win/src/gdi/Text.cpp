// Font objects and the text calls of GDI32.

#include "DeviceContext.h"
#include "Font.h"
#include "GdiObjects.h"
#include "TextPainter.h"

namespace win {

using namespace detail;

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  FontObject object{*font};
  // A face name fills at most 31 characters; a longer one is cut there.
  object.log.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(AddGdiObject(GdiObject{object}));
}

BOOL WINAPI GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  RealizedFont* font = SelectedFont(dc);
  if (!font || !metrics) return FALSE;
  *metrics = font->Metrics();
  return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
  RealizedFont* font = SelectedFont(dc);
  if (!font || !size || length < 0 || (!text && length > 0)) return FALSE;
  *size = SIZE{font->TextWidth(text, length), font->Metrics().tmHeight};
  return TRUE;
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  const DeviceContext* c = FindDC(dc);
  if (!c) return FALSE;
  return PaintText(dc, x, y, text, length, c->state.textAlign);
}

}  // namespace win

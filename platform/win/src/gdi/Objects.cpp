// Object creation for brushes and pens, stock objects, and the calls common to all kinds.
#include <algorithm>
#include <cstring>

#include "GdiObjects.h"
#include "HandleTable.h"

namespace win {

using namespace detail;

namespace {

// Keeps the three colour bytes and drops whatever the top byte of the COLORREF holds: 0x02112233
// is stored as 0x00112233.
GdiObject MakeBrush(UINT style, COLORREF color) {
  return GdiObject{BrushObject{LOGBRUSH{style, color & 0x00FFFFFF, 0}}};
}

GdiObject MakePen(UINT style, int width, COLORREF color) {
  return GdiObject{PenObject{LOGPEN{style, POINT{width, 0}, color & 0x00FFFFFF}}};
}

// The log starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so the face name stays
// terminated even when it is cut.
GdiObject MakeFont(LONG height, LONG weight, const char* face) {
  FontObject font;
  font.log.lfHeight = height;
  font.log.lfWeight = weight;
  std::strncpy(font.log.lfFaceName, face, LF_FACESIZE - 1);
  return GdiObject{font};
}

// A null buffer asks for the size needed, a buffer that is too small is left alone and gives 0,
// and otherwise the whole structure is copied, never a part of it.
template <class T>
int CopyOut(const T& value, int size, LPVOID buffer) {
  if (!buffer) return sizeof(T);
  if (size < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(buffer, &value, sizeof(T));
  return sizeof(T);
}

}  // namespace

HGDIOBJ WINAPI GetStockObject(int index) {
  // The position in this array is the stock index, so the null entries must keep their places. The
  // whole list is built on the first call, whatever index that call asks for, and later calls hand
  // out the same handles.
  static const HGDIOBJ objects[] = {
      AddStockObject(MakeBrush(BS_SOLID, RGB(255, 255, 255))),
      AddStockObject(MakeBrush(BS_SOLID, RGB(192, 192, 192))),
      AddStockObject(MakeBrush(BS_SOLID, RGB(128, 128, 128))),
      AddStockObject(MakeBrush(BS_SOLID, RGB(64, 64, 64))),
      AddStockObject(MakeBrush(BS_SOLID, RGB(0, 0, 0))),
      AddStockObject(MakeBrush(BS_NULL, 0)),
      AddStockObject(MakePen(PS_SOLID, 1, RGB(255, 255, 255))),
      AddStockObject(MakePen(PS_SOLID, 1, RGB(0, 0, 0))),
      AddStockObject(MakePen(PS_NULL, 1, 0)),
      nullptr,  // 9: unused
      nullptr,  // 10: OEM_FIXED_FONT, not provided
      nullptr,  // 11: ANSI_FIXED_FONT, not provided
      nullptr,  // 12: ANSI_VAR_FONT, not provided
      AddStockObject(MakeFont(16, FW_BOLD, "System")),
      nullptr,  // 14: DEVICE_DEFAULT_FONT, not provided
      nullptr,  // 15: DEFAULT_PALETTE, not provided
      nullptr,  // 16: SYSTEM_FIXED_FONT, not provided
      AddStockObject(MakeFont(-11, FW_NORMAL, "MS Sans Serif")),
  };
  if (index < 0 || index >= static_cast<int>(std::size(objects))) return nullptr;
  return objects[index];
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return static_cast<HBRUSH>(AddGdiObject(MakeBrush(BS_SOLID, color))); }

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
  // Hatched and pattern brushes are not provided.
  if (!brush || (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL)) return nullptr;
  return static_cast<HBRUSH>(AddGdiObject(MakeBrush(brush->lbStyle, brush->lbColor)));
}

// A width of 0 or less is raised to 1, so LineTo has at least one pixel to paint for a solid pen
// made here.
HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  return static_cast<HPEN>(AddGdiObject(MakePen(style, std::max(width, 1), color)));
}

// A stock object reports success but stays in the table. That test comes before the selection
// count, so deleting a stock object succeeds even while a context holds it; any other selected
// object is refused and stays alive.
BOOL WINAPI DeleteObject(HGDIOBJ object) {
  GdiObject* gdi = FindGdiObject(object);
  if (!gdi) return FALSE;
  if (gdi->stock) return TRUE;
  if (gdi->selections > 0) return FALSE;
  return RemoveGdiObject(object) ? TRUE : FALSE;
}

DWORD WINAPI GetObjectType(HGDIOBJ object) {
  if (const GdiObject* gdi = FindGdiObject(object)) return gdi->Type();
  return 0;
}

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  const GdiObject* gdi = FindGdiObject(object);
  if (!gdi || size < 0) return 0;
  if (const auto* bitmap = std::get_if<BitmapObject>(&gdi->data)) {
    const int w = bitmap->surface.width;
    // Row bytes are rounded up to whole 16-bit words for mono bitmaps: 17 pixels give (17 + 15) /
    // 16 * 2 = 4 bytes. Colour rows take 4 bytes a pixel. The bits pointer is null, so callers get
    // the shape but no access to the pixels.
    BITMAP info{0,
                w,
                bitmap->surface.height,
                bitmap->mono ? (w + 15) / 16 * 2 : w * 4,
                1,
                static_cast<WORD>(bitmap->mono ? 1 : 32),
                nullptr};
    return CopyOut(info, size, buffer);
  }
  if (const auto* brush = std::get_if<BrushObject>(&gdi->data)) return CopyOut(brush->log, size, buffer);
  if (const auto* pen = std::get_if<PenObject>(&gdi->data)) return CopyOut(pen->log, size, buffer);
  // The three other kinds have returned by now, so the variant must hold a font and std::get
  // cannot throw.
  return CopyOut(std::get<FontObject>(gdi->data).log, size, buffer);
}

}  // namespace win

#pragma once
// The GDI object table: bitmaps, brushes, pens and fonts behind HBITMAP, HBRUSH, HPEN and
// HFONT. Live objects count as GDI objects (GetGuiResources); stock objects do not.
#include <win/WinGdi.h>

#include <variant>

#include "Surface.h"

namespace win::detail {

struct BitmapObject {
  Surface surface;
  // 1-bit bitmaps keep their pixels as 0x000000 (bit 0) and 0xFFFFFF (bit 1).
  bool mono = false;
};

struct BrushObject {
  LOGBRUSH log{};
};

struct PenObject {
  LOGPEN log{};
};

class RealizedFont;

struct FontObject {
  LOGFONTA log{};
  // The face the description comes to, per text antialiasing mode (off, on): found on the
  // first text call that needs it, as the description never changes.
  RealizedFont* realized[2] = {nullptr, nullptr};
};

struct GdiObject {
  std::variant<BitmapObject, BrushObject, PenObject, FontObject> data;
  bool stock = false;
  // Contexts (and their saved states) holding the object; it cannot be deleted meanwhile.
  int selections = 0;

  UINT Type() const;
};

// The live object behind a handle, or null for a stale or foreign value.
GdiObject* FindGdiObject(HGDIOBJ handle);
template <class T>
T* FindGdi(HGDIOBJ handle) {
  GdiObject* object = FindGdiObject(handle);
  return object ? std::get_if<T>(&object->data) : nullptr;
}

HGDIOBJ AddGdiObject(GdiObject object);
HBITMAP AddBitmap(BitmapObject bitmap);
// Frees the object; false for a stale handle.
bool RemoveGdiObject(HGDIOBJ handle);
// The selection count of an object grows while a context or a saved state holds it.
void RetainGdiObject(HGDIOBJ handle);
void ReleaseGdiObject(HGDIOBJ handle);

// Menu entries carry only the low 16 bits of a bitmap handle: the live bitmap with those
// bits, or 0 when there is none.
HBITMAP FindBitmapByLowWord(WORD low);

// A stock object: shared, never counted, never deleted.
HGDIOBJ AddStockObject(GdiObject object);
// The 1 x 1 monochrome bitmap every new memory context holds.
HBITMAP DefaultBitmap();

// Bitmap size limits: larger requests fail.
constexpr int kMaxBitmapSide = 16384;
constexpr long long kMaxBitmapBytes = 256LL * 1024 * 1024;

}  // namespace win::detail

/*
 * Keeps a single table, built on first use, that maps handle values to bitmap, brush, pen and font
 * objects. Adding moves an object into the table, and selecting and releasing raise and lower its
 * selection count. Removal checks neither that count nor the stock flag, so a caller such as
 * DeleteObject has to test both first.
 */
#include "GdiObjects.h"

#include "HandleTable.h"
#include "ResourceCounts.h"

namespace win::detail {

namespace {

HandleTable<GdiObject>& Table() {
  static HandleTable<GdiObject> table(kGdiObject, &GetResourceCounts().gdi);
  return table;
}

std::uintptr_t Value(HGDIOBJ handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

// Indexed by the variant's active alternative, so this order must match the one in
// GdiObject::data: a PenObject has index 2 and gives OBJ_PEN.
UINT GdiObject::Type() const {
  static constexpr UINT kTypes[] = {OBJ_BITMAP, OBJ_BRUSH, OBJ_PEN, OBJ_FONT};
  return kTypes[data.index()];
}

GdiObject* FindGdiObject(HGDIOBJ handle) { return Table().Find(Value(handle)); }

HGDIOBJ AddGdiObject(GdiObject object) {
  return reinterpret_cast<HGDIOBJ>(Table().Add(std::make_unique<GdiObject>(std::move(object))));
}

HBITMAP AddBitmap(BitmapObject bitmap) { return static_cast<HBITMAP>(AddGdiObject(GdiObject{std::move(bitmap)})); }

bool RemoveGdiObject(HGDIOBJ handle) { return Table().Remove(Value(handle)) != nullptr; }

void RetainGdiObject(HGDIOBJ handle) {
  if (GdiObject* object = FindGdiObject(handle)) ++object->selections;
}

// A stale handle is ignored, and the count stops at 0 rather than going negative.
void ReleaseGdiObject(HGDIOBJ handle) {
  if (GdiObject* object = FindGdiObject(handle); object && object->selections > 0) --object->selections;
}

HBITMAP FindBitmapByLowWord(WORD low) {
  std::uintptr_t value = 0;
  GdiObject* object = Table().FindByLowWord(low, &value);
  if (!object || !std::holds_alternative<BitmapObject>(object->data)) return nullptr;
  return reinterpret_cast<HBITMAP>(value);
}

HGDIOBJ AddStockObject(GdiObject object) {
  object.stock = true;
  HGDIOBJ handle = AddGdiObject(std::move(object));
  // Stock objects belong to the system, not to the process: they stay out of its count.
  if (handle) --GetResourceCounts().gdi;
  return handle;
}

HBITMAP DefaultBitmap() {
  static const HBITMAP bitmap = static_cast<HBITMAP>(AddStockObject(GdiObject{BitmapObject{Surface(1, 1), true}}));
  return bitmap;
}

}  // namespace win::detail

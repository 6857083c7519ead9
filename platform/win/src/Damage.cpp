#include "Damage.h"

#include <algorithm>
#include <utility>

namespace win::detail {

namespace {

bool IsEmptyRect(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Side by side with the same rows, or one above the other with the same columns.
bool LineUp(const RECT& a, const RECT& b) {
  const bool sameRows = a.top == b.top && a.bottom == b.bottom && a.left <= b.right && b.left <= a.right;
  const bool sameColumns = a.left == b.left && a.right == b.right && a.top <= b.bottom && b.top <= a.bottom;
  return sameRows || sameColumns;
}

RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

void DamageList::Add(const RECT& r) {
  if (IsEmptyRect(r)) return;
  RECT grown = r;
  // A merge can make the rectangle meet others it did not meet before: repeat until none does.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < fRects.size(); ++i) {
      if (!Overlap(fRects[i], grown) && !LineUp(fRects[i], grown)) continue;
      grown = Union(grown, fRects[i]);
      fRects[i] = fRects.back();
      fRects.pop_back();
      merged = true;
      break;
    }
  }
  fRects.push_back(grown);
  if (fRects.size() <= kMaxRects) return;
  RECT all = fRects.front();
  for (const RECT& each : fRects) all = Union(all, each);
  fRects.assign(1, all);
}

void DamageList::Add(const DamageList& other) {
  for (const RECT& r : other.fRects) Add(r);
}

std::vector<RECT> DamageList::Take() { return std::exchange(fRects, {}); }

}  // namespace win::detail

#pragma once
// A set of changed rectangles: what a presenter copies out and what the screen composes
// again. Rectangles are kept apart unless they meet or line up exactly, so a hover that
// changes two entries is two small rectangles (or one, when they touch), never a box around
// the popup.
#include <win/WinDef.h>

#include <vector>

namespace win::detail {

class DamageList {
 public:
  // Rectangles that overlap the new one, or that make an exact rectangle with it, are merged
  // into it; past kMaxRects everything becomes one bounding box. Empty rectangles are ignored.
  void Add(const RECT& r);
  void Add(const DamageList& other);
  bool Empty() const { return fRects.empty(); }
  const std::vector<RECT>& Rects() const { return fRects; }
  std::vector<RECT> Take();
  void Clear() { fRects.clear(); }

  static constexpr std::size_t kMaxRects = 32;

 private:
  std::vector<RECT> fRects;  // never overlapping
};

}  // namespace win::detail

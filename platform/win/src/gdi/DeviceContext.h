#pragma once
// Device contexts: the state a drawing call reads (selected objects, colours, modes, the
// current position, clipping) and the surface it paints on.
#include <win/WinGdi.h>

#include <vector>

#include "Surface.h"

namespace win::detail {

struct DcState {
  HGDIOBJ bitmap = nullptr;  // memory contexts only
  HGDIOBJ brush = nullptr;
  HGDIOBJ pen = nullptr;
  HGDIOBJ font = nullptr;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  POINT position{0, 0};
  POINT viewportOrg{0, 0};
  // In device coordinates (before the surface origin), like Windows' clip regions.
  bool hasClip = false;
  RECT clip{0, 0, 0, 0};
};

struct DeviceContext {
  DcState state;
  std::vector<DcState> saved;
  // Set for contexts on a surface owned elsewhere (windows, the screen); null for memory
  // contexts, which paint on their selected bitmap.
  Surface* external = nullptr;
  POINT origin{0, 0};
  RECT surfaceClip{0, 0, 0, 0};
  // Parts of `surfaceClip` that stay untouched (surface coordinates): the children of a
  // window with WS_CLIPCHILDREN.
  std::vector<RECT> surfaceHoles;
  SIZE deviceSize{1024, 768};
  // Run before every drawing or reading call resolves the context: the screen's contexts
  // compose what changed on the screen first.
  void (*prepare)() = nullptr;

  bool IsMemory() const { return external == nullptr; }
};

DeviceContext* FindDC(HDC dc);

// Where a context paints, resolved for one drawing call: pixel (x, y) in logical
// coordinates is surface pixel (x + dx, y + dy), visible inside `clip` and outside `holes`
// (surface coordinates).
struct DrawTarget {
  Surface* surface = nullptr;
  bool mono = false;
  RECT clip{0, 0, 0, 0};
  int dx = 0;
  int dy = 0;
  const std::vector<RECT>* holes = nullptr;

  bool Contains(int sx, int sy) const {
    if (sx < clip.left || sx >= clip.right || sy < clip.top || sy >= clip.bottom) return false;
    if (holes)
      for (const RECT& h : *holes)
        if (sx >= h.left && sx < h.right && sy >= h.top && sy < h.bottom) return false;
    return true;
  }
  // Calls `span(left, right)` for the visible runs of row `sy` within [left, right).
  template <typename F>
  void ForEachSpan(int sy, int left, int right, F&& span) const {
    if (!holes || holes->empty()) {
      if (left < right) span(left, right);
      return;
    }
    while (left < right) {
      int end = right;
      bool covered = false;
      for (const RECT& h : *holes) {
        if (sy < h.top || sy >= h.bottom || h.right <= left || h.left >= end) continue;
        if (h.left <= left) {
          covered = true;
          left = h.right;
          break;
        }
        end = h.left;
      }
      if (covered) continue;
      span(left, end);
      left = end;
    }
  }
  std::uint32_t Solid(COLORREF c) const;
  // Records that a drawing call changed `r` (surface coordinates; cut to the clip here).
  void Damage(const RECT& r) const;
};

// False for an invalid context.
bool ResolveTarget(HDC dc, DeviceContext** context, DrawTarget* target);

RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);

}  // namespace win::detail

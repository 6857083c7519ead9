#pragma once
// Live object counts behind GetGuiResources: GDI objects (bitmaps, brushes, pens, fonts,
// device contexts) and USER objects (windows, menus, hooks, accelerator tables). The
// handle tables keep them (pass these to their constructors).
#include <cstddef>

namespace win::detail {

struct ResourceCounts {
  std::size_t gdi = 0;
  std::size_t user = 0;
};

ResourceCounts& GetResourceCounts();

}  // namespace win::detail

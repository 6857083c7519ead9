/*
 * Holds the process-wide resource counts and menu bridge, each built on first use and handed out
 * by reference, so that all callers share one object. GetGuiResources reads those counts and
 * ignores the process handle.
 */
#include <win/WinBase.h>

#include "MenuBridge.h"
#include "ResourceCounts.h"

namespace win {

namespace detail {

ResourceCounts& GetResourceCounts() {
  static ResourceCounts counts;
  return counts;
}

MenuBridge& GetMenuBridge() {
  static MenuBridge bridge;
  return bridge;
}

}  // namespace detail

DWORD WINAPI GetGuiResources(HANDLE, DWORD flags) {
  const detail::ResourceCounts& counts = detail::GetResourceCounts();
  switch (flags) {
    case GR_GDIOBJECTS:
      return static_cast<DWORD>(counts.gdi);
    case GR_USEROBJECTS:
      return static_cast<DWORD>(counts.user);
    default:
      return 0;
  }
}

HANDLE WINAPI GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)); }

}  // namespace win

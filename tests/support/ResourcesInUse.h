#pragma once
// What a long run must give back: the platform's GDI and USER object counts and the program's
// heap (HeapCount.h), taken together so that a test compares them in one expectation.
#include <win/WinBase.h>

#include <cstddef>
#include <ostream>

#include "HeapCount.h"

struct Resources {
  win::DWORD gdi;
  win::DWORD user;
  std::size_t heap;
  bool operator==(const Resources&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const Resources& R) {
  return Out << "{GDI " << R.gdi << ", USER " << R.user << ", heap " << R.heap << "}";
}

inline Resources InUse() {
  const win::HANDLE process = win::GetCurrentProcess();
  return {win::GetGuiResources(process, win::GR_GDIOBJECTS), win::GetGuiResources(process, win::GR_USEROBJECTS),
          HeapInUse()};
}

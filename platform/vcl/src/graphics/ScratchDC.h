#pragma once
// A memory context holding one bitmap for the length of a scope.
#include <win/WinGdi.h>

#include <vcl/System.h>

namespace vcl::graphics {

class ScratchDC {
 public:
  explicit ScratchDC(win::HBITMAP Bitmap) : FDC(win::CreateCompatibleDC(nullptr)) {
    if (!FDC) OutOfResources();
    FOld = win::SelectObject(FDC, Bitmap);
    if (!FOld) {
      win::DeleteDC(FDC);
      throw EInvalidGraphic("Bitmap cannot be selected: it is in use by another device context");
    }
  }
  ~ScratchDC() {
    win::SelectObject(FDC, FOld);
    win::DeleteDC(FDC);
  }
  ScratchDC(const ScratchDC&) = delete;
  ScratchDC& operator=(const ScratchDC&) = delete;
  operator win::HDC() const { return FDC; }

 private:
  win::HDC FDC;
  win::HGDIOBJ FOld;
};

}  // namespace vcl::graphics

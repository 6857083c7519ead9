#pragma once
// How a drawing tool replaces its GDI object.
#include <win/WinGdi.h>

namespace vcl::graphics {

// The old object is deleted only after the listeners have heard of the change, so that a canvas
// has taken it out of its context first (Windows refuses to delete a selected object).
template <class H, class F>
void ReplaceToolHandle(H& Handle, H NewHandle, F Notify) {
  H old = Handle;
  Handle = NewHandle;
  Notify();
  if (old && old != NewHandle) win::DeleteObject(old);
}

}  // namespace vcl::graphics

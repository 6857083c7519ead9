/*
 * Counts the GDI objects of the current process and passes bytes between tests and bitmaps through
 * memory streams.
 */
#pragma once
// Small helpers shared by the graphics tests.
#include <vcl/Graphics.h>
#include <vcl/Streams.h>
#include <win/WinBase.h>

#include <cstdint>
#include <vector>

#include "SolidBitmap.h"

namespace vcl::test {

using xevtest::SolidBitmap;

inline int GdiObjects() { return static_cast<int>(win::GetGuiResources(win::GetCurrentProcess(), win::GR_GDIOBJECTS)); }

inline std::vector<std::uint8_t> Bytes(TMemoryStream& Stream) { return Stream.Bytes(); }

inline void LoadBytes(TBitmap& Bitmap, const std::vector<std::uint8_t>& Data) {
  TMemoryStream stream;
  stream.WriteBuffer(Data.data(), static_cast<Longint>(Data.size()));
  // Writing leaves the position at the end of the stream, so loading without this step would find
  // no data.
  stream.SetPosition(0);
  Bitmap.LoadFromStream(stream);
}

}  // namespace vcl::test

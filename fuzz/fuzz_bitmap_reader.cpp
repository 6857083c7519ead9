// Feeds arbitrary bytes to the bitmap reader: it must load them or raise EInvalidGraphic, never
// crash, hang or leak; a loaded bitmap must also survive being written again.
#include <vcl/Graphics.h>
#include <vcl/Streams.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TMemoryStream input;
  input.WriteBuffer(data, static_cast<vcl::Longint>(size));
  input.SetPosition(0);
  vcl::TBitmap bitmap;
  try {
    bitmap.LoadFromStream(input);
  } catch (const vcl::EInvalidGraphic&) {
    return 0;
  }
  vcl::TMemoryStream output;
  bitmap.SaveToStream(output);
  return 0;
}

// PNG images in memory through libpng's simplified interface.
#include <win/Png.h>

#include <png.h>

#include <cstring>

#include "GdiObjects.h"

namespace win::xev {

namespace {

// Frees libpng's state however the call ends.
struct ImageGuard {
  // Not owned: the png_image must be declared before its guard, so that it is still alive when the
  // destructor runs.
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

// Blends each channel with white by its alpha; adding 127 before the division rounds to nearest.
// Alpha 255 keeps the colour, alpha 0 gives 255, and black at alpha 128 gives (0 + 255 * 127 +
// 127) / 255 = 127.
std::uint32_t OverWhite(const png_byte* bgra) {
  std::uint32_t alpha = bgra[3];
  auto mix = [alpha](std::uint32_t c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
  return (mix(bgra[2]) << 16) | (mix(bgra[1]) << 8) | mix(bgra[0]);
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// Works on a local buffer and moves it to *png at the end, so a failure leaves the caller's vector
// as it was.
bool EncodePng(const PngImage& image, bool gray, std::vector<std::uint8_t>* png, std::string* error) {
  if (image.width <= 0 || image.height <= 0) return Fail(error, "an empty image has no PNG form");
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return Fail(error, "the pixels do not match the image's size");
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width);
  info.height = static_cast<png_uint_32>(image.height);
  info.format = gray ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
  ImageGuard guard{&info};
  const std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(info.format);
  std::vector<png_byte> samples(image.pixels.size() * channels);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t c = image.pixels[i];
    if (gray) {
      // Gray output has just two levels: black stays 0 and any other colour becomes 255, with the
      // top byte ignored.
      samples[i] = (c & 0xFFFFFF) ? 255 : 0;
    } else {
      samples[3 * i] = static_cast<png_byte>(c >> 16);
      samples[3 * i + 1] = static_cast<png_byte>(c >> 8);
      samples[3 * i + 2] = static_cast<png_byte>(c);
    }
  }
  png_alloc_size_t size = 0;
  // A first pass measures the encoded size without storing anything; the second writes into a
  // buffer of that size.
  if (!png_image_write_get_memory_size(info, size, 0, samples.data(), 0, nullptr)) return Fail(error, info.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&info, out.data(), &size, 0, samples.data(), 0, nullptr))
    return Fail(error, info.message);
  // The write call sets size to the number of bytes it produced, so the vector is cut to that
  // length.
  out.resize(size);
  *png = std::move(out);
  return true;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, PngImage* image, std::string* error) {
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&info};
  if (!data || !png_image_begin_read_from_memory(&info, data, size)) return Fail(error, info.message);
  // The header has been read but no pixels, so an oversized image is refused before any buffer is
  // allocated for it.
  if (info.width > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      info.height > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      static_cast<long long>(info.width) * info.height * 4 > detail::kMaxBitmapBytes)
    return Fail(error, "PNG image too large");
  // Must be set after the begin call, which fills in the file's own format, and before
  // PNG_IMAGE_SIZE, which computes the buffer from it. Blue comes first, as OverWhite expects.
  info.format = PNG_FORMAT_BGRA;
  std::vector<png_byte> bgra(PNG_IMAGE_SIZE(info));
  if (!png_image_finish_read(&info, nullptr, bgra.data(), 0, nullptr)) return Fail(error, info.message);
  PngImage out;
  out.width = static_cast<int>(info.width);
  out.height = static_cast<int>(info.height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = OverWhite(&bgra[4 * i]);
  *image = std::move(out);
  return true;
}

}  // namespace win::xev

#include "PngFormat.h"

#include <png.h>

#include <cstring>
#include <string>

#include <vcl/Graphics.h>

namespace vcl::graphics {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw EInvalidGraphic("PNG image is not valid: " + what); }

// Frees libpng's state however the reading ends.
struct ImageGuard {
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

std::uint32_t OverWhite(const png_byte* bgra) {
  std::uint32_t alpha = bgra[3];
  auto mix = [alpha](std::uint32_t c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
  return (mix(bgra[2]) << 16) | (mix(bgra[1]) << 8) | mix(bgra[0]);
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> data) {
  return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

Raster ReadPng(std::span<const std::uint8_t> data) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) Fail(image.message);
  CheckRasterSize(image.width, image.height);
  image.format = PNG_FORMAT_BGRA;
  std::vector<png_byte> bgra(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bgra.data(), 0, nullptr)) Fail(image.message);
  Raster out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = OverWhite(&bgra[4 * i]);
  return out;
}

std::vector<std::uint8_t> WritePng(const Raster& raster) {
  if (raster.width == 0 || raster.height == 0) throw EInvalidGraphic("An empty bitmap has no PNG form");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(raster.width);
  image.height = static_cast<png_uint_32>(raster.height);
  image.format = raster.monochrome ? PNG_FORMAT_GRAY : PNG_FORMAT_RGB;
  std::size_t channels = PNG_IMAGE_PIXEL_CHANNELS(image.format);
  std::vector<png_byte> samples(raster.pixels.size() * channels);
  for (std::size_t i = 0; i < raster.pixels.size(); ++i) {
    std::uint32_t c = raster.pixels[i];
    if (raster.monochrome) {
      samples[i] = (c & 0xFFFFFF) ? 255 : 0;
    } else {
      samples[3 * i] = static_cast<png_byte>(c >> 16);
      samples[3 * i + 1] = static_cast<png_byte>(c >> 8);
      samples[3 * i + 2] = static_cast<png_byte>(c);
    }
  }
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, samples.data(), 0, nullptr))
    throw EInvalidGraphic(std::string("PNG image cannot be written: ") + image.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, samples.data(), 0, nullptr))
    throw EInvalidGraphic(std::string("PNG image cannot be written: ") + image.message);
  out.resize(size);
  png_image_free(&image);
  return out;
}

}  // namespace vcl::graphics

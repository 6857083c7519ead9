#include <win/Png.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "GdiObjects.h"

namespace win::xev {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void OnError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  std::string error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      row[x * 3] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadPng(const std::string& path, PngImage* image, std::string* error) {
  std::string message;
  auto fail = [&](std::string why) {
    if (error) *error = why;
    return false;
  };
  if (!image) return fail("no image to read into");
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail("cannot open " + path);
  png_byte signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8)) return fail("not a PNG file");
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail("out of memory");
  }
  // Declared before setjmp so that a longjmp out of libpng leaves them valid to free.
  PngImage result;
  std::vector<png_byte> all;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail("corrupt PNG data: " + message);
  }
  png_init_io(png, file.get());
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (width > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      height > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      static_cast<long long>(width) * height * 4 > detail::kMaxBitmapBytes) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail("PNG image too large");
  }
  // Every format comes to 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  result.width = static_cast<int>(width);
  result.height = static_cast<int>(height);
  result.pixels.resize(static_cast<std::size_t>(width) * height);
  all.resize(static_cast<std::size_t>(width) * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = all.data() + static_cast<std::size_t>(y) * width * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  for (std::size_t i = 0; i < result.pixels.size(); ++i)
    result.pixels[i] = (static_cast<std::uint32_t>(all[i * 4]) << 16) |
                       (static_cast<std::uint32_t>(all[i * 4 + 1]) << 8) | all[i * 4 + 2];
  *image = std::move(result);
  return true;
}

bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  const detail::BitmapObject* b = detail::FindGdi<detail::BitmapObject>(bitmap);
  return b && WritePng(path, b->surface.width, b->surface.height, b->surface.pixels);
}

}  // namespace win::xev

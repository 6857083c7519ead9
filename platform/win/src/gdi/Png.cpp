/*
 * Writes pixel arrays to PNG files and reads them back through libpng's row interface. WritePng
 * and ReadPng check their arguments, open the file and create the libpng structures, then hand a
 * state object to WriteRows or ReadRows, which do the work that may fail by longjmp. Control
 * returns to the outer function either way, so the structures are destroyed there in one place.
 * Pixels are 0x00RRGGBB values, row after row from the top.
 */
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

// libpng requires that an error handler does not return, hence the jump. The message is copied
// first, into the string the outer function passed when creating the structure.
void OnError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp back to the setjmp of the function running it. Each function
// with a setjmp below keeps everything it changes in a state object owned by its caller, and
// its only local is the pointer to that state, which never changes: nothing that libpng's
// longjmp could leave stale is read after it.

struct WriteState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t>* pixels = nullptr;
  std::vector<png_byte> row;
};

// False when libpng failed.
bool WriteRows(WriteState* s) {
  if (setjmp(png_jmpbuf(s->png))) return false;
  png_init_io(s->png, s->file);
  png_set_IHDR(s->png, s->info, s->width, s->height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(s->png, s->info);
  // The buffer belongs to the state, not to this function, because a longjmp out of png_write_row
  // would skip the destructor of a local vector.
  s->row.resize(static_cast<std::size_t>(s->width) * 3);
  for (int y = 0; y < s->height; ++y) {
    for (int x = 0; x < s->width; ++x) {
      // A pixel of 0x123456 becomes the bytes 0x12, 0x34, 0x56, the red, green, blue order that
      // PNG_COLOR_TYPE_RGB expects.
      const std::uint32_t p = (*s->pixels)[static_cast<std::size_t>(y) * s->width + x];
      s->row[x * 3] = static_cast<png_byte>(p >> 16);
      s->row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      s->row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(s->png, s->row.data());
  }
  png_write_end(s->png, nullptr);
  return true;
}

struct ReadState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  bool tooLarge = false;
  PngImage image;
  std::vector<png_byte> all;
  std::vector<png_bytep> rows;
};

// False when libpng failed or the image is over the bitmap limits (tooLarge).
bool ReadRows(ReadState* s) {
  if (setjmp(png_jmpbuf(s->png))) return false;
  png_init_io(s->png, s->file);
  // ReadPng has already consumed the 8 signature bytes from the file, so libpng must be told not
  // to look for them again.
  png_set_sig_bytes(s->png, 8);
  png_read_info(s->png, s->info);
  const png_uint_32 width = png_get_image_width(s->png, s->info);
  const png_uint_32 height = png_get_image_height(s->png, s->info);
  // Checked before the pixel buffers are allocated, as the header alone decides their size. The
  // product is taken as long long: 8192 x 8192 is exactly 256 MiB and passes, while 16384 x 16384
  // needs 1 GiB and fails although each side is within its limit.
  if (width > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      height > static_cast<png_uint_32>(detail::kMaxBitmapSide) ||
      static_cast<long long>(width) * height * 4 > detail::kMaxBitmapBytes) {
    s->tooLarge = true;
    return false;
  }
  // Every format comes to 8-bit RGBA.
  png_set_expand(s->png);
  png_set_strip_16(s->png);
  png_set_gray_to_rgb(s->png);
  // Adds an opaque alpha byte only where the image has none, so every pixel takes 4 bytes, which
  // the buffer size and row pointers below rely on.
  png_set_add_alpha(s->png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(s->png);
  // Has to follow all the transformations above and precede the reading, since it makes them take
  // effect.
  png_read_update_info(s->png, s->info);
  s->image.width = static_cast<int>(width);
  s->image.height = static_cast<int>(height);
  s->all.resize(static_cast<std::size_t>(width) * height * 4);
  s->rows.resize(height);
  // These pointers lead into all, so it must not be resized once they are set.
  for (png_uint_32 y = 0; y < height; ++y) s->rows[y] = s->all.data() + static_cast<std::size_t>(y) * width * 4;
  png_read_image(s->png, s->rows.data());
  return true;
}

}  // namespace

// Refuses empty sizes and a pixel count that differs from width times height before opening the
// file, so a bad call leaves an existing file untouched. Opening truncates it, so a later libpng
// failure does not bring the old contents back.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  std::string error;
  WriteState state;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
  state.info = state.png ? png_create_info_struct(state.png) : nullptr;
  state.file = file.get();
  state.width = width;
  state.height = height;
  state.pixels = &pixels;
  const bool written = state.info && WriteRows(&state);
  png_destroy_write_struct(&state.png, &state.info);
  return written;
}

// Fills *image only on success; every failure leaves it alone and puts a reason in *error when
// that is given.
bool ReadPng(const std::string& path, PngImage* image, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = why;
    return false;
  };
  if (!image) return fail("no image to read into");
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail("cannot open " + path);
  png_byte signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8)) return fail("not a PNG file");
  std::string message;
  ReadState state;
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &message, OnError, OnWarning);
  state.info = state.png ? png_create_info_struct(state.png) : nullptr;
  state.file = file.get();
  if (!state.info) {
    png_destroy_read_struct(&state.png, nullptr, nullptr);
    return fail("out of memory");
  }
  const bool read = ReadRows(&state);
  // The pixels live in state.all, outside libpng's structures, and so can still be read after
  // this.
  png_destroy_read_struct(&state.png, &state.info, nullptr);
  // ReadRows returns false for an oversized image too, so this test must come first to give the
  // right reason.
  if (state.tooLarge) return fail("PNG image too large");
  if (!read) return fail("corrupt PNG data: " + message);
  PngImage& result = state.image;
  result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
  // Packs the red, green and blue bytes and ignores the fourth, so transparency is dropped here,
  // whereas DecodePng blends it over white.
  for (std::size_t i = 0; i < result.pixels.size(); ++i)
    result.pixels[i] = (static_cast<std::uint32_t>(state.all[i * 4]) << 16) |
                       (static_cast<std::uint32_t>(state.all[i * 4 + 1]) << 8) | state.all[i * 4 + 2];
  *image = std::move(result);
  return true;
}

bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  const detail::BitmapObject* b = detail::FindGdi<detail::BitmapObject>(bitmap);
  return b && WritePng(path, b->surface.width, b->surface.height, b->surface.pixels);
}

}  // namespace win::xev

// The stored form of an image list's pictures: the "Bitmap" data of form files.
//
// The class library writes what the system's image lists store: a 28-byte header ("IL", version
// 0x0101, image count, capacity, growth, image width and height, background colour, flags, four
// overlay indexes), then the images as one BMP file laid out four images to a row, then, for a
// masked list, the masks as a 1-bit BMP file of the same layout (set pixels transparent). Real
// files carry a few bytes after the last BMP and a file-size field that counts the headers only;
// the extent of each BMP is taken from its pixel offset and its rows. The other library's form
// files hold "Li", the image count, width and height (32-bit each), then every image's BGRA pixels
// in turn, rows from the top; its pixels more than half transparent become transparent.
#include <vcl/Filer.h>
#include <vcl/ImgList.h>
#include <vcl/SysUtils.h>
#include <win/WinGdi.h>

#include <cstring>

#include "BmpFormat.h"
#include "Raster.h"

namespace vcl {
namespace {

constexpr Word kListVersion = 0x0101;
constexpr int kImagesPerRow = 4;
constexpr Word kMaskFlag = 0x0001;     // ILC_MASK
constexpr Word kColor24Flag = 0x0018;  // ILC_COLOR24
constexpr Cardinal kNoColor = 0xFFFFFFFF;
constexpr std::size_t kListHeaderSize = 28;
constexpr std::size_t kPortableHeaderSize = 14;

[[noreturn]] void Fail(const String& What) { throw EInvalidGraphic("Image list data is not valid: " + What); }

std::uint32_t U16(const std::vector<Byte>& Data, std::size_t At) { return Data[At] | (Data[At + 1] << 8); }
std::uint32_t U32(const std::vector<Byte>& Data, std::size_t At) { return U16(Data, At) | (U16(Data, At + 2) << 16); }

void Put16(std::vector<Byte>& Out, std::uint32_t Value) {
  Out.push_back(static_cast<Byte>(Value));
  Out.push_back(static_cast<Byte>(Value >> 8));
}
void Put32(std::vector<Byte>& Out, std::uint32_t Value) {
  Put16(Out, Value & 0xFFFF);
  Put16(Out, Value >> 16);
}

// The BMP file at At and the offset after it.
std::pair<graphics::Raster, std::size_t> ReadBmpAt(const std::vector<Byte>& Data, std::size_t At, const char* What) {
  if (Data.size() < At + 54) Fail(String("the ") + What + " ends early");
  if (U32(Data, At + 14) < 40) Fail(String("the ") + What + " has a core header");
  std::span<const Byte> rest(Data.data() + At, Data.size() - At);
  const std::uint32_t bits = U32(Data, At + 10);
  const long long width = static_cast<std::int32_t>(U32(Data, At + 18));
  const long long height = static_cast<std::int32_t>(U32(Data, At + 22));
  const std::uint32_t depth = U16(Data, At + 28);
  const long long stride = (width * depth + 31) / 32 * 4;
  const long long extent = bits + stride * (height < 0 ? -height : height);
  graphics::Raster raster = graphics::ReadBmp(rest);  // checks the headers and the rows
  return {std::move(raster), At + static_cast<std::size_t>(extent)};
}

std::unique_ptr<TBitmap> BitmapOf(const graphics::Raster& Raster) {
  std::vector<Byte> bmp = graphics::WriteBmp(Raster);
  TMemoryStream stream;
  stream.WriteBuffer(bmp.data(), static_cast<Longint>(bmp.size()));
  stream.SetPosition(0);
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromStream(stream);
  return bitmap;
}

graphics::Raster Cut(const graphics::Raster& From, int Left, int Top, int Width, int Height) {
  graphics::Raster part{Width, Height, From.monochrome, {}};
  part.pixels.reserve(static_cast<std::size_t>(Width) * Height);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      part.pixels.push_back(From.pixels[static_cast<std::size_t>(Top + y) * From.width + Left + x]);
  return part;
}

}  // namespace

void TCustomImageList::DefineProperties(TFiler* Filer) {
  TComponent::DefineProperties(Filer);
  Filer->DefineBinaryProperty("Bitmap", TStreamProc(this, &TCustomImageList::ReadData),
                              TStreamProc(this, &TCustomImageList::WriteData), Count() > 0);
}

void TCustomImageList::ReadData(TStream& Stream) {
  std::vector<Byte> data = Stream.ReadRest();
  if (data.size() >= 2 && data[0] == 'L' && data[1] == 'i') return ReadPortableData(data);
  if (data.size() < kListHeaderSize || data[0] != 'I' || data[1] != 'L') Fail("no IL or Li signature");
  if (U16(data, 2) != kListVersion) Fail(Format("unknown version $%s", IntToHex(U16(data, 2), 4)));
  const Integer count = static_cast<Integer>(U16(data, 4));
  const Integer width = static_cast<Integer>(U16(data, 10)), height = static_cast<Integer>(U16(data, 12));
  const bool masked = U16(data, 18) & kMaskFlag;
  auto [images, after] = ReadBmpAt(data, kListHeaderSize, "image strip");
  graphics::Raster masks;
  if (masked) masks = ReadBmpAt(data, after, "mask strip").first;
  if (width < 1 || height < 1) Fail(Format("image size %d x %d", width, height));
  const int columns = images.width / width;
  if (count > columns * (images.height / height))
    Fail(Format("%d images do not fit a %d x %d strip", count, images.width, images.height));
  if (masked && (masks.width < images.width || masks.height < images.height))
    Fail("the mask strip is smaller than the images");
  SetSize(width, height);
  Clear();
  for (Integer i = 0; i < count; ++i) {
    const int left = i % columns * width, top = i / columns * height;
    std::unique_ptr<TBitmap> picture = BitmapOf(Cut(images, left, top, width, height));
    std::unique_ptr<TBitmap> mask = masked ? BitmapOf(Cut(masks, left, top, width, height)) : nullptr;
    AddImages(picture.get(), mask.get(), clNone);
  }
}

void TCustomImageList::ReadPortableData(const std::vector<Byte>& Data) {
  if (Data.size() < kPortableHeaderSize) Fail("the header ends early");
  const std::uint32_t count = U32(Data, 2), width = U32(Data, 6), height = U32(Data, 10);
  if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide)
    Fail(Format("image size %d x %d", static_cast<Int64>(width), static_cast<Int64>(height)));
  const std::uint64_t pixels = std::uint64_t{width} * height;
  if (count > (Data.size() - kPortableHeaderSize) / (pixels * 4)) Fail("the pixels end early");
  SetSize(static_cast<Integer>(width), static_cast<Integer>(height));
  Clear();
  const Byte* p = Data.data() + kPortableHeaderSize;
  for (std::uint32_t i = 0; i < count; ++i) {
    graphics::Raster picture{static_cast<int>(width), static_cast<int>(height), false, {}};
    graphics::Raster mask{static_cast<int>(width), static_cast<int>(height), true, {}};
    for (std::uint64_t n = 0; n < pixels; ++n, p += 4) {
      picture.pixels.push_back((std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]);
      mask.pixels.push_back(p[3] < 0x80 ? 0xFFFFFF : 0);
    }
    std::unique_ptr<TBitmap> image = BitmapOf(picture), transparent = BitmapOf(mask);
    AddImages(image.get(), transparent.get(), clNone);
  }
}

void TCustomImageList::WriteData(TStream& Stream) {
  const Integer count = Count();
  const int rows = (count + kImagesPerRow - 1) / kImagesPerRow;
  TBitmap images, masks;
  masks.SetMonochrome(true);
  images.SetSize(kImagesPerRow * FWidth, rows * FHeight);
  masks.SetSize(kImagesPerRow * FWidth, rows * FHeight);
  for (Integer i = 0; i < count; ++i) {
    const int left = i % kImagesPerRow * FWidth, top = i / kImagesPerRow * FHeight;
    TImage& image = FImages[static_cast<std::size_t>(i)];
    win::BitBlt(images.Canvas()->Handle(), left, top, FWidth, FHeight, image.Picture->Canvas()->Handle(), 0, 0,
                win::SRCCOPY);
    win::BitBlt(masks.Canvas()->Handle(), left, top, FWidth, FHeight, image.Mask->Canvas()->Handle(), 0, 0,
                win::SRCCOPY);
  }
  std::vector<Byte> out;
  out.push_back('I');
  out.push_back('L');
  Put16(out, kListVersion);
  Put16(out, static_cast<std::uint32_t>(count));
  Put16(out, static_cast<std::uint32_t>(rows * kImagesPerRow));  // capacity
  Put16(out, kImagesPerRow);                                     // growth
  Put16(out, static_cast<std::uint32_t>(FWidth));
  Put16(out, static_cast<std::uint32_t>(FHeight));
  Put32(out, FBkColor == clNone ? kNoColor : ColorToRGB(FBkColor));
  Put16(out, kMaskFlag | kColor24Flag);
  for (int overlay = 0; overlay < 4; ++overlay) Put16(out, 0xFFFF);
  Stream.WriteBuffer(out.data(), static_cast<Longint>(out.size()));
  images.SaveToStream(Stream);
  masks.SaveToStream(Stream);
}

}  // namespace vcl

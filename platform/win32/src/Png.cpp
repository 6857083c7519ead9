// PNG through the Windows Imaging Component.
#include <wincodec.h>

#include <win/Png.h>
#include <win/WinGdi.h>

#include <fstream>
#include <iterator>

namespace win::xev {

namespace {

// Releases a COM interface however the call ends.
template <typename T>
struct Com {
  // Null until a call fills it, so the destructor skips a holder whose call failed or was not
  // reached. A holder must not be copied, as both copies would release the same reference.
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  // Lets the holder stand where an API wants an out parameter. What p held before is not released,
  // so a holder is filled once.
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

// COM stays initialised for the thread once asked for; the factory is made per call.
bool Factory(IWICImagingFactory** factory) {
  // The result is not tested: a thread already initialised in another mode gets an error here and
  // can still create objects. CoCreateInstance decides whether there is a factory.
  static const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)init;
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(factory)));
}

// Returns false so that a caller can report and leave in one statement; a null error drops the
// reason.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Blends one pixel, stored as blue, green, red, alpha, with white and gives 0xRRGGBB. Adding 127
// before the division rounds to the nearest value: black at alpha 128 gives (0 + 255 * 127 + 127)
// / 255 = 127 in each channel, alpha 255 keeps the colour and alpha 0 gives 255.
std::uint32_t OverWhite(const BYTE* bgra) {
  const std::uint32_t alpha = bgra[3];
  auto mix = [alpha](std::uint32_t c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
  return (mix(bgra[2]) << 16) | (mix(bgra[1]) << 8) | mix(bgra[0]);
}

// The largest picture a bitmap may hold, as the headless platform's limits.
constexpr UINT kMaxSide = 16384;
// Counted at four bytes a pixel: 8192 by 8192 is exactly 256 MiB and passes, while 16384 by 16384
// keeps to the side limit but would take 1 GiB.
constexpr unsigned long long kMaxBytes = 256ULL * 1024 * 1024;

}  // namespace

bool EncodePng(const PngImage& image, bool gray, std::vector<std::uint8_t>* png, std::string* error) {
  // The signs come first, since a negative side converted to an unsigned size would spoil the
  // count below.
  if (image.width <= 0 || image.height <= 0) return Fail(error, "an empty image has no PNG form");
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return Fail(error, "the pixels do not match the image's size");
  Com<IWICImagingFactory> factory;
  Com<IStream> stream;
  Com<IWICBitmapEncoder> encoder;
  Com<IWICBitmapFrameEncode> frame;
  // Each call uses an object made by an earlier one, and || stops at the first failure, so no null
  // interface is called. The encoder needs its stream before it can make a frame, and the frame
  // must be initialised before its size and format are set.
  if (!Factory(&factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
      FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(&frame, nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height))))
    return Fail(error, "the imaging component cannot make a PNG encoder");
  WICPixelFormatGUID format = gray ? GUID_WICPixelFormat8bppGray : GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetPixelFormat(&format))) return Fail(error, "the PNG encoder refuses the pixel format");
  const UINT channels = gray ? 1 : 3;
  // Rounds a row up to a multiple of 4 bytes: 5 colour pixels fill 15 bytes and get a stride of
  // 16, 5 gray ones get 8.
  const UINT stride = (static_cast<UINT>(image.width) * channels + 3) & ~3u;
  std::vector<BYTE> rows(static_cast<std::size_t>(stride) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      BYTE* out = &rows[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * channels];
      if (gray) {
        // Gray output has two levels only: 0x000001 already becomes 255, and bits above the low 24
        // do not count.
        out[0] = (c & 0xFFFFFF) ? 255 : 0;
      } else {
        // The format wants blue first, so 0x112233 is written as 33, 22, 11 in hexadecimal.
        out[0] = static_cast<BYTE>(c);
        out[1] = static_cast<BYTE>(c >> 8);
        out[2] = static_cast<BYTE>(c >> 16);
      }
    }
  // The frame is committed before the encoder; the stream holds a finished PNG only after both.
  if (FAILED(
          frame->WritePixels(static_cast<UINT>(image.height), stride, static_cast<UINT>(rows.size()), rows.data())) ||
      FAILED(frame->Commit()) || FAILED(encoder->Commit()))
    return Fail(error, "the PNG encoder failed");
  HGLOBAL memory = nullptr;
  if (FAILED(GetHGlobalFromStream(stream.p, &memory))) return Fail(error, "the PNG data cannot be read back");
  STATSTG stat{};
  // The memory block can be larger than the data written to it, so the length is taken from the
  // stream.
  stream->Stat(&stat, STATFLAG_NONAME);
  const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
  // Copied out here because the stream owns the block and frees it when its holder is released at
  // return.
  png->assign(bytes, bytes + stat.cbSize.QuadPart);
  GlobalUnlock(memory);
  return true;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, PngImage* image, std::string* error) {
  if (!data || size < 8) return Fail(error, "not a PNG file");
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  // The stream reads the caller's bytes in place, so they must outlive the decoder; the holders
  // let go of everything before the return.
  if (!Factory(&factory) || FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size))))
    return Fail(error, "the imaging component cannot read memory");
  GUID container{};
  // The component chooses a decoder by content, so a JPEG would open as well; the container check
  // turns it away.
  if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetContainerFormat(&container)) || container != GUID_ContainerFormatPng)
    return Fail(error, "not a PNG file");
  UINT width = 0, height = 0;
  if (FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)))
    return Fail(error, "corrupt PNG data");
  // Tested before the buffer is allocated, so a tiny file cannot claim a huge one. 4ULL keeps the
  // product in 64 bits, and the limits keep the stride and the buffer size below within a UINT.
  if (width > kMaxSide || height > kMaxSide || 4ULL * width * height > kMaxBytes)
    return Fail(error, "PNG image too large");
  std::vector<BYTE> bgra(static_cast<std::size_t>(width) * height * 4);
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(bgra.size()), bgra.data())))
    return Fail(error, "corrupt or truncated PNG data");
  // Filled after the last step that can report a failure, so *image keeps its old content when the
  // result is false.
  PngImage out;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = OverWhite(&bgra[4 * i]);
  *image = std::move(out);
  return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> png;
  // Encoding comes before the file is opened, so a refused image leaves an existing file as it
  // was.
  if (!EncodePng(PngImage{width, height, pixels}, false, &png)) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

bool ReadPng(const std::string& path, PngImage* image, std::string* error) {
  if (!image) return Fail(error, "no image to read into");
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // The message includes the path, so it is built here instead of going through Fail, which
    // takes fixed text.
    if (error) *error = "cannot open " + path;
    return false;
  }
  // An empty file gives no bytes and is refused by DecodePng as not a PNG.
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DecodePng(data.data(), data.size(), image, error);
}

bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  BITMAP info{};
  if (!GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
  BITMAPINFO request{};
  request.bmiHeader.biSize = sizeof request.bmiHeader;
  request.bmiHeader.biWidth = info.bmWidth;
  // A negative height asks for the top row first, the order EncodePng reads. At 32 bits a row
  // needs no padding, so the pixels fill the vector without gaps.
  request.bmiHeader.biHeight = -info.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 32;
  request.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.bmWidth) * info.bmHeight);
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &request, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  // Compared after the device context is released, so a failed read does not leak it.
  if (rows != info.bmHeight) return false;
  for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
  return WritePng(path, info.bmWidth, info.bmHeight, pixels);
}

}  // namespace win::xev

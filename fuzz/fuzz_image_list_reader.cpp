// Feeds arbitrary bytes to an image list as the "Bitmap" data of its form file, in both layouts
// it reads (the system's image-list stream and the other library's pixel rows): they must read
// or raise the library's exceptions, never crash, hang or leak; a list that read writes itself
// again and reads back with as many images.
#include <vcl/Filer.h>
#include <vcl/ImgList.h>
#include <vcl/Streams.h>

#include <cstddef>
#include <cstdint>

namespace {

// The binary form of "object L: TImageList  Bitmap = {data}  end".
void WriteForm(vcl::TStream& Out, const std::uint8_t* Data, std::size_t Size) {
  vcl::TWriter writer(Out);
  writer.WriteSignature();
  writer.WritePrefix({}, 0);
  writer.WriteStr("TImageList");
  writer.WriteStr("L");
  writer.WriteStr("Bitmap");
  writer.WriteBinary(Data, static_cast<vcl::Longint>(Size));
  writer.WriteListEnd();
  writer.WriteListEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TMemoryStream form;
  WriteForm(form, data, size);
  form.SetPosition(0);
  vcl::TImageList list(nullptr);
  try {
    vcl::TReader reader(form);
    reader.ReadRootComponent(&list);
  } catch (const vcl::Exception&) {
    if (list.Count() != 0) __builtin_trap();  // a failed read leaves the list as it was
    return 0;
  }
  vcl::TMemoryStream again;
  vcl::TWriter writer(again);
  writer.WriteRootComponent(&list);
  again.SetPosition(0);
  vcl::TImageList copy(nullptr);
  vcl::TReader reader(again);
  reader.ReadRootComponent(&copy);
  if (copy.Count() != list.Count()) __builtin_trap();
  return 0;
}

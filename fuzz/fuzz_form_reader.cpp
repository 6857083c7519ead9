// Feeds arbitrary bytes to the form-file readers: the text parser, the binary reader and the
// component reader must accept them or raise the library's exceptions (EParserError, EReadError
// and the errors of the classes being read), never crash, hang or leak.
#include <vcl/Classes.h>
#include <vcl/Filer.h>
#include <vcl/Streams.h>

#include <cstddef>
#include <cstdint>

namespace {

void ReadInto(vcl::TStream& Binary) {
  vcl::TComponent root(nullptr);
  vcl::TReader reader(Binary);
  // Unknown classes, properties and values are skipped, so that reading gets as far as it can.
  reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
  reader.ReadRootComponent(&root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TMemoryStream input;
  input.WriteBuffer(data, static_cast<vcl::Longint>(size));
  try {
    input.SetPosition(0);
    vcl::TMemoryStream text;
    vcl::ObjectBinaryToText(input, text);
  } catch (const vcl::Exception&) {
  }
  try {
    input.SetPosition(0);
    ReadInto(input);
  } catch (const vcl::Exception&) {
  }
  vcl::TMemoryStream binary;
  try {
    input.SetPosition(0);
    vcl::ObjectTextToBinary(input, binary);
  } catch (const vcl::Exception&) {
    return 0;
  }
  // What the text converter writes is a well-formed binary form: it must convert back.
  try {
    binary.SetPosition(0);
    vcl::TMemoryStream text;
    vcl::ObjectBinaryToText(binary, text);
  } catch (const vcl::Exception&) {
    __builtin_trap();
  }
  try {
    binary.SetPosition(0);
    ReadInto(binary);
  } catch (const vcl::Exception&) {
  }
  return 0;
}

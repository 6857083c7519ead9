// Feeds arbitrary bytes to the form-file readers: the text parser, the binary reader and the
// component reader must accept them or raise the library's exceptions (EParserError, EReadError
// and the errors of the classes being read), never crash, hang or leak. The class library's
// classes are registered, so that a form's fonts (charset names), image lists (their stored
// pictures) and child positions are read too; every read error names a place inside the data.
#include <vcl/Classes.h>
#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/Packages.h>
#include <vcl/Streams.h>

#include <cstddef>
#include <cstdint>

namespace {

void ReadInto(vcl::TStream& Binary, const vcl::TFormLineMap* Lines = nullptr) {
  static const bool loaded = (vcl::LoadPackage("Vcl40"), true);
  (void)loaded;
  vcl::TForm root(nullptr);
  vcl::TReader reader(Binary);
  reader.SetLineMap(Lines);
  // Unknown classes, properties and values are skipped, so that reading gets as far as it can.
  reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
  try {
    reader.ReadRootComponent(&root);
  } catch (const vcl::EFormReadError& e) {
    if (e.Place().Offset < 0 || e.Place().Offset > Binary.Size()) __builtin_trap();
    throw;
  }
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
  vcl::TFormLineMap lines;
  try {
    input.SetPosition(0);
    vcl::ObjectTextToBinary(input, binary, lines);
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
    ReadInto(binary, &lines);
  } catch (const vcl::Exception&) {
  }
  return 0;
}

/*
 * Turns binary form data into plain FormObject nodes and supplies the corpus files that tests
 * read. ReadFormTree checks the signature, lets ReadObject recurse through the objects and then
 * insists that the stream ends with the root. CorpusBinary loads a file and converts it only where
 * it is text, so its result can go straight to ReadFormTree. CorpusDirectory gives an empty text
 * unless the answer key exists, so it is checked before files are loaded.
 */
#include "FormTree.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Follows the stored order: prefix, class, name, properties, children. Each of the two lists has
// its own end marker, which must be consumed before reading goes on.
FormObject ReadObject(vcl::TReader& Reader) {
  FormObject object;
  vcl::TFilerFlags flags;
  int position = 0;
  Reader.ReadPrefix(flags, position);
  object.Kind = flags.Contains(vcl::ffInherited) ? "inherited" : flags.Contains(vcl::ffInline) ? "inline" : "object";
  object.ClassName = Reader.ReadStr();
  object.Name = Reader.ReadStr();
  while (!Reader.EndOfList()) {
    std::string name = Reader.ReadStr();
    vcl::TValueType type = Reader.NextValue();
    bool text = type == vcl::vaString || type == vcl::vaLString || type == vcl::vaWString || type == vcl::vaUTF8String;
    // The value is consumed in either case, read or skipped, because the next property name starts
    // right behind it.
    std::string value = text ? Reader.ReadString() : std::string();
    if (!text) Reader.SkipValue();
    object.Properties.emplace_back(name, value);
  }
  Reader.ReadListEnd();
  while (!Reader.EndOfList()) object.Children.push_back(ReadObject(Reader));
  Reader.ReadListEnd();
  return object;
}

}  // namespace

// Returns the first match, or null. The pointer is valid as long as Properties is not changed.
const std::string* FormObject::Property(const std::string& Name) const {
  for (const auto& [name, value] : Properties)
    if (name == Name) return &value;
  return nullptr;
}

FormObject ReadFormTree(vcl::TStream& Binary) {
  vcl::TReader reader(Binary);
  reader.ReadSignature();
  FormObject root = ReadObject(reader);
  if (Binary.Position() != Binary.Size()) throw vcl::EReadError("bytes left after the root object");
  return root;
}

namespace {

std::filesystem::path CorpusPath() {
  return (std::filesystem::path(XEV_SOURCE_DIR) / ".." / "shared" / "corpus" / "forms").lexically_normal();
}

}  // namespace

std::string CorpusDirectory() {
  const std::filesystem::path dir = CorpusPath();
  return std::filesystem::exists(dir / "expected-menus.json") ? dir.string() : std::string();
}

std::string CorpusMissingReason() {
  return "the form-file corpus is not there: no " + (CorpusPath() / "expected-menus.json").string() +
         " (the shared folder beside the source tree)";
}

// A file that cannot be opened gives an empty vector, not an exception.
std::vector<vcl::Byte> ReadFileBytes(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::vector<vcl::Byte>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<vcl::Byte> CorpusBinary(const std::string& File) {
  std::vector<vcl::Byte> bytes = ReadFileBytes(CorpusDirectory() + "/" + File);
  vcl::TMemoryStream input;
  input.WriteBuffer(bytes.data(), static_cast<vcl::Longint>(bytes.size()));
  input.SetPosition(0);
  // Binary files are returned unchanged, with their resource header if they have one.
  if (vcl::TestStreamFormat(input) != vcl::sofText) return bytes;
  vcl::TMemoryStream binary;
  vcl::ObjectTextToBinary(input, binary);
  return binary.Bytes();
}

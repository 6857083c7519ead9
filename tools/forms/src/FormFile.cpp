/*
 * Loads a form file and turns it into a tree of nodes with properties and children. LoadFormFile
 * detects the stored format and fills Binary, converting text on the way and keeping the map from
 * offsets to lines. ReadFormTree then walks Binary through a reader from NewReader, tracking the
 * current component and property so that a failure can name its place. Readers share Binary and
 * its position, so use one at a time.
 */
#include "FormFile.h"

#include <fstream>
#include <iterator>

#include <vcl/SysUtils.h>

std::unique_ptr<vcl::TReader> TFormFile::NewReader() {
  Binary.SetPosition(0);
  auto reader = std::make_unique<vcl::TReader>(Binary);
  reader->SetFileName(Path);
  if (Text) reader->SetLineMap(&Lines);
  return reader;
}

std::unique_ptr<TFormFile> LoadFormFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw vcl::Exception(Path + ": cannot open the file");
  auto file = std::make_unique<TFormFile>();
  file->Path = Path;
  file->Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  vcl::TMemoryStream stored;
  stored.WriteBuffer(file->Bytes.data(), static_cast<vcl::Longint>(file->Bytes.size()));
  stored.SetPosition(0);
  switch (vcl::TestStreamFormat(stored)) {
    case vcl::sofBinary:
      try {
        file->HasResourceHeader = vcl::ReadResourceHeader(stored, file->Header);
      } catch (const vcl::EReadError& e) {
        throw vcl::EReadError(Path + ": " + e.Message());
      }
      // The bytes are copied whole, so a resource header, if there is one, stays at the front of
      // Binary as well as in Header.
      file->Binary.WriteBuffer(file->Bytes.data(), static_cast<vcl::Longint>(file->Bytes.size()));
      break;
    case vcl::sofText:
      file->Text = true;
      try {
        vcl::ObjectTextToBinary(stored, file->Binary, file->Lines);
      } catch (const vcl::EParserError& e) {
        throw vcl::EParserError(Path + ": " + e.Message());
      }
      break;
    case vcl::sofUnknown:
      throw vcl::EReadError(Path + ": not a form file (neither \"object\" text nor a binary form)");
  }
  file->Binary.SetPosition(0);
  return file;
}

// Ignores case and returns the first match, or null when there is none. The pointer leads into
// Properties, so it lasts only while that list is unchanged.
const TFormValue* TFormNode::Find(const std::string& Wanted) const {
  for (const auto& [name, value] : Properties)
    if (vcl::SameText(name, Wanted)) return &value;
  return nullptr;
}

namespace {

class TTreeReader {
 public:
  explicit TTreeReader(TFormFile& File) : FFile(File), FReader(File.NewReader()) {}

  TFormNode Read() {
    try {
      FReader->ReadSignature();
      TFormNode root = ReadNode();
      if (FFile.Binary.Position() != FFile.Binary.Size()) {
        // ReadNode has put FPlace back to empty by now, so the root is named again for the
        // message.
        FPlace = root.Name;
        FProperty.clear();
        throw vcl::EFormReadError(Place(FFile.Binary.Position()), "Bytes follow the root's final end");
      }
      return root;
    } catch (const vcl::EFormReadError& e) {
      // An error that already names a component passes unchanged. Any other gets the names where
      // the walk stood: an exception skips the restoring at the end of ReadNode, so FPlace and
      // FProperty still point at the failing spot.
      if (!e.Place().Component.empty()) throw;
      throw vcl::EFormReadError(Place(e.Place().Offset), e.Problem());
    }
  }

 private:
  vcl::TReadPlace Place(vcl::Int64 Offset) const {
    vcl::TReadPlace place{FFile.Path, FPlace, FProperty, Offset, 0};
    if (FFile.Text) place.Line = FFile.Lines.LineOf(Offset);
    return place;
  }

  TFormNode ReadNode() {
    TFormNode node;
    vcl::TFilerFlags flags;
    int position = 0;
    FReader->ReadPrefix(flags, position);
    node.Kind = flags.Contains(vcl::ffInherited) ? "inherited" : flags.Contains(vcl::ffInline) ? "inline" : "object";
    node.ClassName = FReader->ReadStr();
    node.Name = FReader->ReadStr();
    const std::string parent = FPlace;
    // A component without a name is reported by its class.
    FPlace = node.Name.empty() ? node.ClassName : node.Name;
    // A node holds two lists, properties and then children, each with its own end marker.
    // FProperty is set before the value is read, so that a damaged value is reported under its
    // property.
    while (!FReader->EndOfList()) {
      FProperty = FReader->ReadStr();
      node.Properties.emplace_back(FProperty, ReadValue());
    }
    FProperty.clear();
    FReader->ReadListEnd();
    while (!FReader->EndOfList()) node.Children.push_back(ReadNode());
    FReader->ReadListEnd();
    FPlace = parent;
    return node;
  }

  TFormValue ReadValue() {
    TFormValue value;
    // NextValue only looks at the type and leaves it in the stream for the Read calls and
    // SkipValue below.
    value.Type = FReader->NextValue();
    switch (value.Type) {
      case vcl::vaInt8:
      case vcl::vaInt16:
      case vcl::vaInt32:
      case vcl::vaInt64:
        value.Int = FReader->ReadInt64();
        break;
      case vcl::vaString:
      case vcl::vaLString:
      case vcl::vaWString:
      case vcl::vaUTF8String:
        value.Text = FReader->ReadString();
        break;
      case vcl::vaIdent:
      case vcl::vaFalse:
      case vcl::vaTrue:
      case vcl::vaNil:
        // Booleans and nil come back as words, so they are found in Text, not in Int.
        value.Text = FReader->ReadIdent();
        break;
      default:
        // Other kinds keep only their Type, but the value must still be passed over for the next
        // property name to be read from the right place.
        FReader->SkipValue();
    }
    return value;
  }

  TFormFile& FFile;
  std::unique_ptr<vcl::TReader> FReader;
  std::string FPlace;
  std::string FProperty;
};

}  // namespace

TFormNode ReadFormTree(TFormFile& File) { return TTreeReader(File).Read(); }

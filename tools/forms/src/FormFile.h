#pragma once
// A form file as stored, with its binary form (converted from text where it is text, with the
// lines the binary values came from), and the object tree it holds: what the file says,
// independent of the classes that would read it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <vcl/Filer.h>

struct TFormFile {
  std::string Path;
  std::vector<vcl::Byte> Bytes;  // as stored
  bool Text = false;
  bool HasResourceHeader = false;
  vcl::TFormResourceHeader Header;
  vcl::TMemoryStream Binary;  // the binary form, behind the file's resource header if it has one
  vcl::TFormLineMap Lines;    // filled for a text file

  // A reader of Binary from its start that names the file and its lines in errors.
  std::unique_ptr<vcl::TReader> NewReader();
};

// Raises vcl::Exception naming the file when it cannot be opened or is no form file, and
// vcl::EParserError "FILE: ... on line N" when its text does not parse.
std::unique_ptr<TFormFile> LoadFormFile(const std::string& Path);

struct TFormValue {
  vcl::TValueType Type = vcl::vaNull;
  vcl::Int64 Int = 0;
  std::string Text;  // a string's or an identifier's text, True/False for Booleans
};

struct TFormNode {
  std::string Kind;  // "object", "inherited" or "inline"
  std::string ClassName;
  std::string Name;
  std::vector<std::pair<std::string, TFormValue>> Properties;  // file order
  std::vector<TFormNode> Children;

  // The property named Name, in any letter case; null when the file does not set it.
  const TFormValue* Find(const std::string& Name) const;
};

// The whole tree; EFormReadError naming the file, the object, the property and the position
// when the data is damaged or bytes follow the root's end.
TFormNode ReadFormTree(TFormFile& File);

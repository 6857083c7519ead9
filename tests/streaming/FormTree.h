#pragma once
// The object tree of a binary form file, read with the reader's value primitives alone: what a
// form file says, independent of the classes that would read it.
#include <vcl/Filer.h>

#include <string>
#include <utility>
#include <vector>

struct FormObject {
  std::string Kind;  // "object", "inherited" or "inline"
  std::string ClassName;
  std::string Name;
  // Property names in file order with string values (other values as an empty text).
  std::vector<std::pair<std::string, std::string>> Properties;
  std::vector<FormObject> Children;

  const std::string* Property(const std::string& Name) const;
};

// Reads the whole stream from its position (resource header allowed); fails the reading with
// EReadError when bytes are left over after the root's final end.
FormObject ReadFormTree(vcl::TStream& Binary);

// The corpus of real form files, or "" when it is not there.
std::string CorpusDirectory();
// Why a corpus test is skipped when CorpusDirectory() is "": where the corpus was looked for.
std::string CorpusMissingReason();
std::vector<vcl::Byte> ReadFileBytes(const std::string& Path);
// The binary form of a corpus file, converted from text where it is text.
std::vector<vcl::Byte> CorpusBinary(const std::string& File);

// Components from and to streams and files in any of the forms.
#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/SysUtils.h>

namespace vcl {

// Finds components by name and moves them between memory, streams and files. Reading accepts the
// binary and the text form; text is first converted to binary, so one kind of reader builds the
// component in both cases. Writing makes the binary form first, then wraps it as a resource file
// or converts it to text.
TComponent* FindGlobalComponent(const String& Name) {
  if (Name.empty()) return nullptr;
  // The application's own components come before the forms on the screen, so they win if names are
  // equal.
  if (Application)
    if (TComponent* found = Application->FindComponent(Name)) return found;
  if (Screen)
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (SameText(Screen->Forms(i)->Name(), Name)) return Screen->Forms(i);
  return nullptr;
}

TComponent* ReadComponentStream(TStream& Stream, TComponent* Instance, const String& FileName) {
  switch (TestStreamFormat(Stream)) {
    case sofBinary: {
      TReader reader(Stream);
      reader.SetFileName(FileName);
      return reader.ReadRootComponent(Instance);
    }
    case sofText: {
      TMemoryStream binary;
      // Declared before the reader, which is given its address, so that it outlives the reader.
      TFormLineMap lines;
      try {
        ObjectTextToBinary(Stream, binary, lines);
      } catch (const EParserError& e) {
        if (FileName.empty()) throw;
        // Puts the file name before the parser's message; without a name the error passes on
        // unchanged.
        throw EParserError(FileName + ": " + e.Message());
      }
      // The conversion leaves the stream at its end, so it must be rewound before reading.
      binary.SetPosition(0);
      TReader reader(binary);
      reader.SetFileName(FileName);
      reader.SetLineMap(&lines);
      return reader.ReadRootComponent(Instance);
    }
    case sofUnknown:
      break;
  }
  throw EReadError("Invalid stream format: neither a binary nor a text form file" +
                   (FileName.empty() ? String() : " (" + FileName + ")"));
}

TComponent* ReadComponentResFile(const String& FileName, TComponent* Instance) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  return ReadComponentStream(file, Instance, FileName);
}

void WriteComponentResFile(const String& FileName, TComponent* Instance) {
  // The header needs the size, so the data is built in memory first. This also means that a
  // component that fails to write leaves an existing file untouched.
  TMemoryStream binary;
  TWriter writer(binary);
  writer.WriteRootComponent(Instance);
  TFileStream file(FileName, fmCreate);
  WriteResourceHeader(file, {Instance->ClassName(), 0x1030, static_cast<Cardinal>(binary.Size())});
  file.WriteBuffer(binary.Memory(), static_cast<Longint>(binary.Size()));
}

String ComponentToText(TComponent* Instance) {
  TMemoryStream binary;
  TWriter writer(binary);
  writer.WriteRootComponent(Instance);
  binary.SetPosition(0);
  TMemoryStream text;
  ObjectBinaryToText(binary, text);
  return String(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.Size()));
}

}  // namespace vcl

// Between the text form and the binary form behind a resource header.
#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

namespace vcl {

void ObjectResourceToText(TStream& Input, TStream& Output) {
  TFormResourceHeader header;
  if (!ReadResourceHeader(Input, header)) throw EReadError("Invalid stream format: no resource header");
  ObjectBinaryToText(Input, Output);
}

void ObjectTextToResource(TStream& Input, TStream& Output) {
  TMemoryStream binary;
  ObjectTextToBinary(Input, binary);
  // The resource is named after the root's class: the first name after the signature and prefix.
  binary.SetPosition(0);
  TReader reader(binary);
  reader.ReadSignature();
  TFilerFlags flags;
  int position = 0;
  reader.ReadPrefix(flags, position);
  TFormResourceHeader header;
  header.Name = reader.ReadStr();
  header.Size = static_cast<Cardinal>(binary.Size());
  WriteResourceHeader(Output, header);
  Output.WriteBuffer(binary.Memory(), static_cast<Longint>(binary.Size()));
}

}  // namespace vcl

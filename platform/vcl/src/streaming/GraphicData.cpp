// A picture stored in a form file: the binary value "Data", the size of the picture's file as a
// double word followed by the file itself (a BMP for bitmaps), as the class library lays it out.
// The value is read whole before the picture looks at it, so bad picture data is a bad value
// (EInvalidGraphic), which the reader's error handler may skip, not damage to the form file.
#include <vcl/Filer.h>
#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>

namespace vcl {

void TGraphic::DefineProperties(TFiler* Filer) {
  Filer->DefineBinaryProperty(
      "Data",
      [this](TStream& Stream) {
        Longint size = 0;
        if (Stream.Read(&size, 4) != 4 || size < 0 || size > Stream.Size() - Stream.Position())
          throw EInvalidGraphic("Invalid picture data: the size does not match");
        LoadFromStream(Stream);
      },
      [this](TStream& Stream) {
        TMemoryStream picture;
        SaveToStream(picture);
        Longint size = static_cast<Longint>(picture.Size());
        Stream.WriteBuffer(&size, 4);
        Stream.WriteBuffer(picture.Memory(), size);
      },
      !Empty());
}

}  // namespace vcl

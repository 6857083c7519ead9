/*
 * Tells OnChange when a graphic's transparency really changes, and loads or saves files by passing
 * a scoped file stream to the stream methods.
 */
#include <vcl/Graphics.h>
#include <vcl/Streams.h>

namespace vcl {

void TGraphic::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const String& FileName) {
  TFileStream stream(FileName, fmOpenRead);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const String& FileName) {
  TFileStream stream(FileName, fmCreate);
  SaveToStream(stream);
}

}  // namespace vcl

// The designer's position of a non-visual component, stored as Left and Top beside the published
// properties (controls publish their own Left and Top, which are found first).
#include <win/WinDef.h>

#include <vcl/Classes.h>
#include <vcl/Filer.h>

namespace vcl {

void TComponent::DefineProperties(TFiler* Filer) {
  const auto left = [this] { return win::LOWORD(static_cast<Cardinal>(FDesignInfo)); };
  const auto top = [this] { return win::HIWORD(static_cast<Cardinal>(FDesignInfo)); };
  const auto set = [this](Word Left, Word Top) { FDesignInfo = static_cast<Longint>(win::MAKELONG(Left, Top)); };
  Filer->DefineProperty(
      "Left", [set, top](TReader* Reader) { set(static_cast<Word>(Reader->ReadInteger()), top()); },
      [left](TWriter* Writer) { Writer->WriteInteger(left()); }, left() != 0);
  Filer->DefineProperty(
      "Top", [set, left](TReader* Reader) { set(left(), static_cast<Word>(Reader->ReadInteger())); },
      [top](TWriter* Writer) { Writer->WriteInteger(top()); }, top() != 0);
}

}  // namespace vcl

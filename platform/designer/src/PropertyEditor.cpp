// The property editor base: binding, values of every bound component, the default answers.
#include <designer/FormDesigner.h>
#include <designer/PropertyEditors.h>

#include <vcl/SysUtils.h>

namespace designer {

using namespace vcl;

void TPropertyEditor::Initialize(IFormDesigner* ADesigner, std::vector<TPersistent*> AComponents,
                                 const TPropInfo* APropInfo) {
  if (AComponents.empty() || !APropInfo) throw EDesignError("A property editor needs a property and components");
  FDesigner = ADesigner;
  FComponents = std::move(AComponents);
  FPropInfo = APropInfo;
}

TPersistent* TPropertyEditor::GetComponent(int Index) const {
  if (Index < 0 || Index >= PropCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FComponents[static_cast<std::size_t>(Index)];
}

TPropertyAttributes TPropertyEditor::GetAttributes() { return {paMultiSelect, paRevertable}; }

String TPropertyEditor::GetValue() { return "(Unknown)"; }

void TPropertyEditor::SetValue(const String&) {}

void TPropertyEditor::Edit() {}

void TPropertyEditor::GetValues(TGetStrProc) {}

void TPropertyEditor::GetProperties(const TGetPropEditProc&) {}

bool TPropertyEditor::AllEqual() {
  if (PropCount() < 2) return true;
  // Values are read from the first component; compare each other one by making it the first.
  std::vector<TPersistent*> all = FComponents;
  String first = GetValue();
  bool equal = true;
  for (std::size_t i = 1; i < all.size() && equal; ++i) {
    FComponents = {all[i]};
    equal = GetValue() == first;
  }
  FComponents = std::move(all);
  return equal;
}

void TPropertyEditor::Modified() {
  if (FDesigner) FDesigner->Modified();
}

Int64 TPropertyEditor::GetOrdValueAt(int Index) const { return FPropInfo->GetOrd(GetComponent(Index)); }

String TPropertyEditor::GetStrValueAt(int Index) const { return FPropInfo->GetStr(GetComponent(Index)); }

TObject* TPropertyEditor::GetObjectValueAt(int Index) const { return FPropInfo->GetObj(GetComponent(Index)); }

template <class F>
void TPropertyEditor::SetAll(F Write) {
  for (TPersistent* component : FComponents) Write(component);
  Modified();
}

void TPropertyEditor::SetOrdValue(Int64 Value) {
  SetAll([&](TPersistent* c) { FPropInfo->SetOrd(c, Value); });
}

void TPropertyEditor::SetStrValue(const String& Value) {
  SetAll([&](TPersistent* c) { FPropInfo->SetStr(c, Value); });
}

void TPropertyEditor::SetObjectValue(TObject* Value) {
  SetAll([&](TPersistent* c) { FPropInfo->SetObj(c, Value); });
}

}  // namespace designer

// The editors that refer to other things of the designed form: nested objects' properties,
// components by name, and events by method name.

#include <vcl/Forms.h>
#include <vcl/SysUtils.h>

#include <designer/FormDesigner.h>
#include <designer/PropertyEditors.h>
#include <designer/Registry.h>

namespace designer {

using namespace vcl;

void TClassProperty::GetProperties(const TGetPropEditProc& Proc) {
  std::vector<TPersistent*> objects;
  for (int i = 0; i < PropCount(); ++i) {
    auto* object = dynamic_cast<TPersistent*>(GetObjectValueAt(i));
    if (!object) return;
    objects.push_back(object);
  }
  for (const TPropInfo* info : GetPropList(objects.front()))
    if (auto editor = GetPropertyEditor(objects, info->Name(), Designer())) Proc(std::move(editor));
}

// ---- Components ----------------------------------------------------------------------------

namespace {
// The form and its components that the property can refer to, in the form's order.
std::vector<TComponent*> Candidates(IFormDesigner* Designer, TClass Class) {
  std::vector<TComponent*> found;
  if (!Designer || !Designer->Form()) return found;
  TCustomForm* form = Designer->Form();
  if (form->InheritsFrom(Class)) found.push_back(form);
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (form->Components(i)->InheritsFrom(Class) && !form->Components(i)->Name().empty())
      found.push_back(form->Components(i));
  return found;
}
}  // namespace

TPropertyAttributes TComponentProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

String TComponentProperty::GetValue() {
  auto* component = dynamic_cast<TComponent*>(GetObjectValue());
  return component ? component->Name() : String();
}

void TComponentProperty::SetValue(const String& Value) {
  String name = Trim(Value);
  if (name.empty()) {
    SetObjectValue(nullptr);
    return;
  }
  for (TComponent* candidate : Candidates(Designer(), GetPropType()->ClassType))
    if (SameText(candidate->Name(), name)) {
      SetObjectValue(candidate);
      return;
    }
  throw EPropertyError(Format("Invalid property value: %s", Value));
}

void TComponentProperty::GetValues(TGetStrProc Proc) {
  for (TComponent* candidate : Candidates(Designer(), GetPropType()->ClassType)) Proc(candidate->Name());
}

// ---- Events --------------------------------------------------------------------------------

TPropertyAttributes TMethodProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList, paRevertable}; }

String TMethodProperty::GetValue() {
  if (!Designer()) return String();
  return Designer()->GetEventBinding(GetComponent(0), GetName());
}

void TMethodProperty::SetValue(const String& Value) {
  if (!Designer()) return;
  String name = Trim(Value);
  for (int i = 0; i < PropCount(); ++i) Designer()->SetEventBinding(GetComponent(i), GetName(), name);
  Modified();
}

void TMethodProperty::Edit() {
  if (!Designer()) return;
  String name = GetValue();
  if (name.empty()) {
    auto* component = dynamic_cast<TComponent*>(GetComponent(0));
    // "OnClick" of Button1 becomes Button1Click; the form's own events are named after it too.
    String event = GetName().starts_with("On") ? GetName().substr(2) : GetName();
    name = (component ? component->Name() : String()) + event;
    SetValue(name);
  }
  Designer()->ShowMethod(name);
}

void TMethodProperty::GetValues(TGetStrProc Proc) {
  if (!Designer()) return;
  for (const String& method : Designer()->GetMethodNames()) Proc(method);
}

}  // namespace designer

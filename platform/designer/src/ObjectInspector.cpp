#include <designer/ObjectInspector.h>

#include <algorithm>

#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

#include <designer/Registry.h>

namespace designer {

using namespace vcl;

TObjectInspector::TObjectInspector() { RegisterDesignNotification(this); }

TObjectInspector::~TObjectInspector() { UnregisterDesignNotification(this); }

void TObjectInspector::Inspect(IFormDesigner* Designer, const std::vector<TPersistent*>& Components) {
  FRows.clear();
  FDesigner = Designer;
  FComponents = Components;
  if (Components.empty()) return;
  for (const TPropInfo* info : GetPropList(Components.front())) {
    std::unique_ptr<TPropertyEditor> editor = GetPropertyEditor(Components, info->Name(), Designer);
    if (editor && (Components.size() == 1 || editor->GetAttributes().Contains(paMultiSelect)))
      FRows.push_back(std::move(editor));
  }
}

std::vector<String> TObjectInspector::Names() const {
  std::vector<String> names;
  for (const auto& row : FRows) names.push_back(row->GetName());
  return names;
}

TPropertyEditor* TObjectInspector::Editor(const String& Name) const {
  for (const auto& row : FRows)
    if (SameText(row->GetName(), Name)) return row.get();
  return nullptr;
}

TPropertyEditor& TObjectInspector::Row(const String& Name) const {
  TPropertyEditor* editor = Editor(Name);
  if (!editor) throw EPropertyError(Format("Property %s is not shown", Name));
  return *editor;
}

String TObjectInspector::Value(const String& Name) const { return Row(Name).GetValue(); }

TPropertyAttributes TObjectInspector::Attributes(const String& Name) const { return Row(Name).GetAttributes(); }

void TObjectInspector::SetValue(const String& Name, const String& Value) {
  TPropertyEditor& editor = Row(Name);
  if (editor.GetAttributes().Contains(paReadOnly)) throw EPropertyError(Format("Property %s is read only", Name));
  editor.SetValue(Value);
}

void TObjectInspector::Edit(const String& Name) {
  TPropertyEditor& editor = Row(Name);
  if (!editor.GetAttributes().Contains(paDialog))
    throw EPropertyError(Format("Property %s has no editor dialog", Name));
  editor.Edit();
}

std::vector<String> TObjectInspector::Values(const String& Name) const {
  TPropertyEditor& editor = Row(Name);
  std::vector<String> values;
  TPropertyAttributes attributes = editor.GetAttributes();
  if (!attributes.Contains(paValueList)) return values;
  editor.GetValues([&](const String& S) { values.push_back(S); });
  if (attributes.Contains(paSortList))
    std::stable_sort(values.begin(), values.end(),
                     [](const String& a, const String& b) { return CompareText(a, b) < 0; });
  return values;
}

std::vector<std::unique_ptr<TPropertyEditor>> TObjectInspector::SubProperties(const String& Name) const {
  TPropertyEditor& editor = Row(Name);
  std::vector<std::unique_ptr<TPropertyEditor>> rows;
  if (editor.GetAttributes().Contains(paSubProperties))
    editor.GetProperties([&](std::unique_ptr<TPropertyEditor> Prop) { rows.push_back(std::move(Prop)); });
  return rows;
}

void TObjectInspector::ItemDeleted(IFormDesigner* ADesigner, IPersistent* AItem) {
  TPersistent* gone = ExtractPersistent(AItem);
  if (std::find(FComponents.begin(), FComponents.end(), gone) == FComponents.end()) return;
  std::erase(FComponents, gone);
  Inspect(ADesigner, std::vector<TPersistent*>(FComponents));
}

void TObjectInspector::SelectionChanged(IFormDesigner* ADesigner, const TComponentList& ASelection) {
  std::vector<TPersistent*> components;
  for (int i = 0; i < ASelection.Count(); ++i) components.push_back(ASelection.Items(i));
  Inspect(ADesigner, components);
}

void TObjectInspector::DesignerClosed(IFormDesigner* ADesigner) {
  if (ADesigner == FDesigner) Inspect(nullptr, {});
}

}  // namespace designer

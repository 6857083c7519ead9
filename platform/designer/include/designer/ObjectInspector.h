#pragma once
// The object inspector's model: the rows of the published properties shared by the selected
// components, each with its editor, as the designer's selection changes.
//
// A property is listed when every selected component publishes it with the same type and the same
// editor class, and, for a selection of several, when its editor allows paMultiSelect. Rows keep
// the properties' declaration order. Values are read through the editors when asked for, so they
// are always current; setting one goes through its editor, which reports Modified.
#include <memory>
#include <vector>

#include <vcl/ComponentList.h>

#include <designer/DesignNotification.h>
#include <designer/FormDesigner.h>
#include <designer/PropertyEditors.h>

namespace designer {

class TObjectInspector : public IDesignNotification {
 public:
  // Follows the designers' selections until it is destroyed.
  TObjectInspector();
  ~TObjectInspector();
  TObjectInspector(const TObjectInspector&) = delete;
  TObjectInspector& operator=(const TObjectInspector&) = delete;

  // Shows the given components, edited through Designer.
  void Inspect(IFormDesigner* Designer, const std::vector<vcl::TPersistent*>& Components);
  const std::vector<vcl::TPersistent*>& Components() const { return FComponents; }
  IFormDesigner* Designer() const { return FDesigner; }

  int Count() const { return static_cast<int>(FRows.size()); }
  std::vector<vcl::String> Names() const;
  // The editor of the row Name (case-insensitive); nullptr when there is no such row.
  TPropertyEditor* Editor(const vcl::String& Name) const;
  // By row name; an unknown row raises EPropertyError "Property X is not shown".
  vcl::String Value(const vcl::String& Name) const;
  TPropertyAttributes Attributes(const vcl::String& Name) const;
  // Typing a value: refused with EPropertyError "Property X is read only" for paReadOnly.
  void SetValue(const vcl::String& Name, const vcl::String& Value);
  // The ellipsis button: EPropertyError "Property X has no editor dialog" without paDialog.
  void Edit(const vcl::String& Name);
  // The drop-down's entries, sorted for paSortList; empty without paValueList.
  std::vector<vcl::String> Values(const vcl::String& Name) const;
  // The nested rows of a paSubProperties row, in their order.
  std::vector<std::unique_ptr<TPropertyEditor>> SubProperties(const vcl::String& Name) const;

  void ItemDeleted(IFormDesigner* ADesigner, IPersistent* AItem) override;
  void ItemInserted(IFormDesigner*, IPersistent*) override {}
  void ItemsModified(IFormDesigner*) override {}
  void SelectionChanged(IFormDesigner* ADesigner, const vcl::TComponentList& ASelection) override;
  void DesignerOpened(IFormDesigner*) override {}
  void DesignerClosed(IFormDesigner* ADesigner) override;

 private:
  TPropertyEditor& Row(const vcl::String& Name) const;

  IFormDesigner* FDesigner = nullptr;
  std::vector<vcl::TPersistent*> FComponents;
  std::vector<std::unique_ptr<TPropertyEditor>> FRows;
};

}  // namespace designer

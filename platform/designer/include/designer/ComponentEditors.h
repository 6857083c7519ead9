#pragma once
// Component editors: the verbs of a designed component's context menu, and what a double click on
// it does (Edit).
#include <vcl/Classes.h>

namespace designer {

class IFormDesigner;

class TComponentEditor : public vcl::TObject {
  XEV_CLASS(TComponentEditor, vcl::TObject)
  TComponentEditor() = default;

  // Binds the editor to the component it edits.
  void Initialize(vcl::TComponent* AComponent, IFormDesigner* ADesigner);
  vcl::TComponent* Component() const { return FComponent; }
  IFormDesigner* Designer() const { return FDesigner; }

  // The double click: the first verb, when there is one.
  virtual void Edit();
  virtual int GetVerbCount() { return 0; }
  virtual vcl::String GetVerb(int) { return vcl::String(); }
  virtual void ExecuteVerb(int) {}

 private:
  vcl::TComponent* FComponent = nullptr;
  IFormDesigner* FDesigner = nullptr;
};

using TComponentEditorClass = vcl::TClassOf<TComponentEditor>;

// The editor of a component with none registered: a double click goes to the handler of its main
// event (OnCreate, OnChange or OnClick, else its first event), made if need be.
class TDefaultEditor : public TComponentEditor {
  XEV_CLASS(TDefaultEditor, TComponentEditor)
  void Edit() override;
};

}  // namespace designer

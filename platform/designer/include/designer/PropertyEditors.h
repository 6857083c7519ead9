#pragma once
// Property editors: how the object inspector shows and changes one published property of the
// selected components.
//
// An editor is made through its class reference (so it needs a constructor without arguments) and
// then bound with Initialize to the property and to every selected component that has it. Values
// are read from the first component; setting a value writes it to all of them and reports the
// change to the designer (Modified). The attributes tell the inspector how to offer the value:
//   paValueList       a drop-down of GetValues       paSortList     that list sorted
//   paSubProperties   nested rows (GetProperties)    paReadOnly     the text cannot be typed
//   paDialog          an ellipsis button runs Edit   paRevertable   can go back to the inherited value
//   paMultiSelect     also shown for several components   paAutoUpdate   set on every keystroke
#include <functional>
#include <memory>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/TypInfo.h>

namespace designer {

class IFormDesigner;

enum TPropertyAttribute {
  paValueList,
  paSubProperties,
  paDialog,
  paMultiSelect,
  paAutoUpdate,
  paSortList,
  paReadOnly,
  paRevertable
};
using TPropertyAttributes = vcl::TSet<TPropertyAttribute>;

class TPropertyEditor;
using TGetStrProc = vcl::TClosure<void(const vcl::String& S)>;
// Receives a nested editor, which it then owns.
using TGetPropEditProc = std::function<void(std::unique_ptr<TPropertyEditor> Prop)>;

class TPropertyEditor : public vcl::TObject {
  XEV_CLASS(TPropertyEditor, vcl::TObject)
  TPropertyEditor() = default;

  // Binds the editor; raises EDesignError for no components or no property.
  void Initialize(IFormDesigner* ADesigner, std::vector<vcl::TPersistent*> AComponents,
                  const vcl::TPropInfo* APropInfo);

  IFormDesigner* Designer() const { return FDesigner; }
  int PropCount() const { return static_cast<int>(FComponents.size()); }
  // Raises EListError for an index outside 0 .. PropCount - 1.
  vcl::TPersistent* GetComponent(int Index) const;
  const vcl::TPropInfo* GetPropInfo() const { return FPropInfo; }
  const vcl::TTypeInfo* GetPropType() const { return FPropInfo->PropType(); }
  virtual vcl::String GetName() const { return FPropInfo->Name(); }

  // The base: paMultiSelect, paRevertable.
  virtual TPropertyAttributes GetAttributes();
  // The base shows "(Unknown)" and ignores new values.
  virtual vcl::String GetValue();
  virtual void SetValue(const vcl::String& Value);
  // The ellipsis button's action; the base does nothing.
  virtual void Edit();
  // The entries of the drop-down, in the order the inspector gets them; the base has none.
  virtual void GetValues(TGetStrProc Proc);
  // The nested editors; the base has none.
  virtual void GetProperties(const TGetPropEditProc& Proc);
  // Whether every component holds the same value; the base compares the shown texts.
  virtual bool AllEqual();
  // Reports a change of the value to the designer.
  void Modified();

 protected:
  vcl::Int64 GetOrdValue() const { return GetOrdValueAt(0); }
  vcl::Int64 GetOrdValueAt(int Index) const;
  void SetOrdValue(vcl::Int64 Value);
  vcl::String GetStrValue() const { return GetStrValueAt(0); }
  vcl::String GetStrValueAt(int Index) const;
  void SetStrValue(const vcl::String& Value);
  vcl::TObject* GetObjectValue() const { return GetObjectValueAt(0); }
  vcl::TObject* GetObjectValueAt(int Index) const;
  void SetObjectValue(vcl::TObject* Value);

 private:
  template <class F>
  void SetAll(F Write);

  IFormDesigner* FDesigner = nullptr;
  std::vector<vcl::TPersistent*> FComponents;
  const vcl::TPropInfo* FPropInfo = nullptr;
};

using TPropertyEditorClass = vcl::TClassOf<TPropertyEditor>;

// Integers, with the names an integer type registered for some values (clNavy for a TColor);
// a value outside the type's range, or not a number nor a name, raises EPropertyError.
class TIntegerProperty : public TPropertyEditor {
  XEV_CLASS(TIntegerProperty, TPropertyEditor)
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
};

// Enumerations (Boolean included) by value name; an unknown name raises EPropertyError.
class TEnumProperty : public TPropertyEditor {
  XEV_CLASS(TEnumProperty, TPropertyEditor)
  TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
  void GetValues(TGetStrProc Proc) override;
};

// Sets as "[a,b]".
class TSetProperty : public TPropertyEditor {
  XEV_CLASS(TSetProperty, TPropertyEditor)
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
};

class TStringProperty : public TPropertyEditor {
  XEV_CLASS(TStringProperty, TPropertyEditor)
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
};

// A nested persistent object: shown as "(TClassName)", edited through its own properties.
class TClassProperty : public TPropertyEditor {
  XEV_CLASS(TClassProperty, TPropertyEditor)
  TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
  void GetProperties(const TGetPropEditProc& Proc) override;
};

// A reference to another component of the designed form, by name; the empty name is none. A name
// that is not a component of the property's class on the form raises EPropertyError.
class TComponentProperty : public TPropertyEditor {
  XEV_CLASS(TComponentProperty, TPropertyEditor)
  TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
  void GetValues(TGetStrProc Proc) override;
};

// An event, by the name of the method it is bound to in the designer. Edit binds an unbound event
// to a new method named after the component and the event (Button1Click for OnClick) and shows it.
class TMethodProperty : public TPropertyEditor {
  XEV_CLASS(TMethodProperty, TPropertyEditor)
  TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
  void SetValue(const vcl::String& Value) override;
  void Edit() override;
  void GetValues(TGetStrProc Proc) override;
};

// The editor used for a property when none is registered for it, by the property's kind.
TPropertyEditorClass DefaultPropertyEditor(const vcl::TPropInfo* PropInfo);

}  // namespace designer

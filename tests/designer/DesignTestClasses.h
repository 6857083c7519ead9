/*
 * Gives the designer tests a component with properties of many types, together with editors and
 * design windows whose calls can be checked afterwards. DescribeProperties publishes the names by
 * which properties and events are found at run time. The editors record into static members
 * because the designer creates them and a test never holds the object. Those records outlive a
 * single test, so one that compares them has to clear them first. The windows are created by the
 * tests and keep a log of their own.
 */
#pragma once
// Components, editors and a design window for the designer tests.
#include <string>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Graphics.h>
#include <vcl/TypInfo.h>

#include <designer/ComponentEditors.h>
#include <designer/DesignWindows.h>
#include <designer/PropertyEditors.h>

enum TWidgetKind { wkPlain, wkFancy, wkArcane };
// The enumerators are listed again for the run-time type information, so a new one has to be added
// in both places.
XEV_ENUM_TYPEINFO(TWidgetKind, wkPlain, wkFancy, wkArcane)

class TWidgetSettings : public vcl::TPersistent {
  XEV_CLASS(TWidgetSettings, vcl::TPersistent)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) {
    B.Property("Depth", &TWidgetSettings::Depth, &TWidgetSettings::SetDepth);
    B.Property("FontName", &TWidgetSettings::FontName, &TWidgetSettings::SetFontName);
  }
  vcl::Integer Depth() const { return FDepth; }
  void SetDepth(vcl::Integer Value) { FDepth = Value; }
  const vcl::String& FontName() const { return FFontName; }
  void SetFontName(const vcl::String& Value) { FFontName = Value; }

 private:
  vcl::Integer FDepth = 1;
  vcl::String FFontName;
};

class TWidget : public vcl::TComponent {
  XEV_CLASS(TWidget, vcl::TComponent)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) {
    B.Property("Caption", &TWidget::Caption, &TWidget::SetCaption);
    B.Property("Count", &TWidget::Count, &TWidget::SetCount);
    // OfType names the type explicitly, so the property is known as a TColor.
    B.Property("Color", &TWidget::Color, &TWidget::SetColor).OfType(vcl::IntegerTypeInfo("TColor"));
    B.Property("Kind", &TWidget::Kind, &TWidget::SetKind);
    // Without a setter the object cannot be replaced, but its own properties can still be changed
    // through it.
    B.Property("Settings", &TWidget::Settings);
    B.Property("Buddy", &TWidget::Buddy, &TWidget::SetBuddy);
    B.Property("OnClick", &TWidget::OnClick);
  }
  // The widget owns its settings: they are made here, freed in the destructor and never exchanged.
  explicit TWidget(vcl::TComponent* AOwner) : vcl::TComponent(AOwner), FSettings(new TWidgetSettings) {}
  ~TWidget() override { delete FSettings; }

  const vcl::String& Caption() const { return FCaption; }
  void SetCaption(const vcl::String& Value) {
    // The throw comes before the assignment, so a refused caption leaves the old one in place.
    if (Value == "forbidden") throw vcl::Exception("Caption refused");
    FCaption = Value;
  }
  vcl::Byte Count() const { return FCount; }
  void SetCount(vcl::Byte Value) { FCount = Value; }
  vcl::TColor Color() const { return FColor; }
  void SetColor(vcl::TColor Value) { FColor = Value; }
  TWidgetKind Kind() const { return FKind; }
  void SetKind(TWidgetKind Value) { FKind = Value; }
  TWidgetSettings* Settings() const { return FSettings; }
  TWidget* Buddy() const { return FBuddy; }
  // The buddy is only referred to; the destructor frees the settings but not this widget.
  void SetBuddy(TWidget* Value) { FBuddy = Value; }
  vcl::TNotifyEvent OnClick;

 private:
  vcl::String FCaption;
  vcl::Byte FCount = 0;
  vcl::TColor FColor = vcl::clBtnFace;
  TWidgetKind FKind = wkPlain;
  TWidgetSettings* FSettings;
  TWidget* FBuddy = nullptr;
};

// Adds nothing of its own, so it can show that an editor registered for TWidget also serves a
// descendant.
class TFancyWidget : public TWidget {
  XEV_CLASS(TFancyWidget, TWidget)
  using TWidget::TWidget;
};

// A property editor that opens a "dialog": Edit counts, the value cannot be typed.
class TCaptionDialogProperty : public designer::TStringProperty {
  XEV_CLASS(TCaptionDialogProperty, designer::TStringProperty)
  designer::TPropertyAttributes GetAttributes() override { return {designer::paDialog, designer::paReadOnly}; }
  vcl::String GetValue() override { return vcl::String("(") + "Caption Dialog" + ")"; }
  void Edit() override { ++Edits; }
  static inline int Edits = 0;
};

class TFontNameProperty : public designer::TStringProperty {
  XEV_CLASS(TFontNameProperty, designer::TStringProperty)
  designer::TPropertyAttributes GetAttributes() override {
    return {designer::paValueList, designer::paMultiSelect, designer::paSortList};
  }
  void GetValues(designer::TGetStrProc Proc) override {
    // The names are out of order and differ in case, so the way of sorting shows: ignoring case
    // gives arial, Courier, Times, while comparing character codes would put arial last.
    for (const char* name : {"Times", "arial", "Courier"}) Proc(name);
  }
};

// Two verbs that record which one ran.
class TWidgetEditor : public designer::TComponentEditor {
  XEV_CLASS(TWidgetEditor, designer::TComponentEditor)
  int GetVerbCount() override { return 2; }
  vcl::String GetVerb(int Index) override { return Index == 0 ? "&Open..." : "&Reset"; }
  // Writes the component's name and the verb's index, for example FancyWidget1:0.
  void ExecuteVerb(int Index) override { Executed.push_back(Component()->Name() + ":" + std::to_string(Index)); }
  static inline std::vector<std::string> Executed;
};

// Records every notice it gets, in order.
class TRecordingWindow : public designer::TDesignWindow {
  XEV_CLASS(TRecordingWindow, designer::TDesignWindow)
  using TDesignWindow::TDesignWindow;
  void Activated() override { Log.push_back("Activated"); }
  void ComponentDeleted(designer::IPersistent* Item) override {
    // An item that is not a component has no name to log and is written as a question mark.
    auto* c = dynamic_cast<vcl::TComponent*>(designer::ExtractPersistent(Item));
    Log.push_back("Deleted " + (c ? c->Name() : std::string("?")));
    TDesignWindow::ComponentDeleted(Item);
  }
  void FormModified() override { Log.push_back("Modified"); }
  void FormClosed(vcl::TCustomForm* Form) override {
    // The entry is written before the base runs, and the base must still run, because it drops the
    // designer of the closing form.
    Log.push_back("Closed " + Form->Name());
    TDesignWindow::FormClosed(Form);
  }
  void SelectionChanged(const vcl::TComponentList& Selection) override {
    // Names follow in selection order, as in "Selection Widget1 Widget2". An empty selection
    // leaves the first word alone.
    std::string s = "Selection";
    for (int i = 0; i < Selection.Count(); ++i) s += " " + Selection.Items(i)->Name();
    Log.push_back(s);
  }
  std::vector<std::string> Log;
};

// A tool window that closes another one when the form is modified.
class TClosingWindow : public TRecordingWindow {
  XEV_CLASS(TClosingWindow, TRecordingWindow)
  using TRecordingWindow::TRecordingWindow;
  void FormModified() override {
    TRecordingWindow::FormModified();
    // The other window goes while the designer is still informing its windows. The caller's
    // pointer is then cleared, so a further notice deletes a null pointer, which does nothing.
    delete *sibling;
    *sibling = nullptr;
  }
  // Address of the test's own pointer to the other window. It must be set before the first
  // Modified, since it is dereferenced without a check.
  TRecordingWindow** sibling = nullptr;
};

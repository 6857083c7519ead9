// The demo: builds a small component tree and prints it with every published property, read
// through reflection alone. Its argument is the output directory, made if missing.
#include <filesystem>
#include <iostream>
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Packages.h>
#include <vcl/ShortCuts.h>
#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

#include "FormScene.h"
#include "OwnerDrawScene.h"
#include "PlainMenusScene.h"

using namespace vcl;

namespace {

enum TDemoKind { dkCommand, dkToggle, dkSeparator };
XEV_ENUM_TYPEINFO(TDemoKind, dkCommand, dkToggle, dkSeparator)

// A small command component of the demo's own.
class TDemoCommand : public TComponent {
  XEV_CLASS(TDemoCommand, TComponent)
  static void DescribeProperties(TPropertyListBuilder& B) {
    B.Property("Caption", &TDemoCommand::Caption, &TDemoCommand::SetCaption);
    B.Property("Kind", &TDemoCommand::Kind, &TDemoCommand::SetKind).Default(dkCommand);
    B.Property("Enabled", &TDemoCommand::Enabled, &TDemoCommand::SetEnabled).Default(true);
    B.Property("ShortCut", &TDemoCommand::ShortCut, &TDemoCommand::SetShortCut).Default(0);
    B.Property("Hint", &TDemoCommand::Hint, &TDemoCommand::SetHint);
    B.Property("OnExecute", &TDemoCommand::OnExecute);
  }
  using TComponent::TComponent;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Value) { FCaption = Value; }
  TDemoKind Kind() const { return FKind; }
  void SetKind(TDemoKind Value) { FKind = Value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value) { FShortCut = Value; }
  const String& Hint() const { return FHint; }
  void SetHint(const String& Value) { FHint = Value; }

  TNotifyEvent OnExecute;

 private:
  String FCaption;
  TDemoKind FKind = dkCommand;
  bool FEnabled = true;
  TShortCut FShortCut = 0;
  String FHint;
};

class TDemoForm : public TComponent {
  XEV_CLASS(TDemoForm, TComponent)
  static void DescribeProperties(TPropertyListBuilder& B) { B.Method("SaveExecute", &TDemoForm::SaveExecute); }
  using TComponent::TComponent;
  void SaveExecute(TObject*) {}
};

String ValueText(TObject* Instance, const TPropInfo& Prop) {
  switch (Prop.Kind()) {
    case tkString:
      return "'" + Prop.GetStr(Instance) + "'";
    case tkEnumeration:
      return GetEnumName(Prop.PropType(), Prop.GetOrd(Instance));
    case tkSet:
      return SetToString(Prop.PropType(), Prop.GetOrd(Instance), true);
    case tkClass: {
      TObject* object = Prop.GetObj(Instance);
      return object ? object->ClassName() : "nil";
    }
    case tkMethod: {
      TMethod method = Prop.GetMethod(Instance);
      if (!method) return "nil";
      auto* owner = static_cast<TComponent*>(Instance)->Owner();
      String name = owner ? owner->MethodName(method.Code) : String();
      return name.empty() ? "(handler)" : name;
    }
    default:
      return IntToStr(Prop.GetOrd(Instance));
  }
}

void Print(TComponent* Component, int Depth) {
  String indent(static_cast<std::size_t>(Depth) * 2, ' ');
  std::cout << indent << Component->Name() << ": " << Component->ClassName() << "\n";
  for (const TPropInfo* prop : GetPropList(Component)) {
    // As a form file would: what is stored and differs from its default.
    if (!prop->IsStored(Component)) continue;
    bool ordinal = prop->Kind() == tkInteger || prop->Kind() == tkEnumeration || prop->Kind() == tkSet;
    if (ordinal && prop->HasDefault() && prop->GetOrd(Component) == prop->Default()) continue;
    String value = ValueText(Component, *prop);
    if (prop->Name() == "ShortCut" && prop->GetOrd(Component))
      value += " (" + ShortCutToText(static_cast<TShortCut>(prop->GetOrd(Component))) + ")";
    std::cout << indent << "  " << prop->Name() << " = " << value << "\n";
  }
  for (int i = 0; i < Component->ComponentCount(); ++i) Print(Component->Components(i), Depth + 1);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::filesystem::path out = argc > 1 ? argv[1] : "gallery";
    std::filesystem::create_directories(out);
    InitializePackages();
    RegisterClasses({TDemoForm::ClassInfo(), TDemoCommand::ClassInfo()});

    std::unique_ptr<TComponent> form(TComponentClass(FindClass("TDemoForm")).Create(nullptr));
    form->SetName("MainForm");
    const struct {
      const char* Name;
      const char* Caption;
      TDemoKind Kind;
      TShortCut ShortCut;
      const char* Hint;
    } commands[] = {
        {"FileOpen", "&Open...", dkCommand, vcl::ShortCut('O', {ssCtrl}), "Open|Opens a file"},
        {"FileSave", "&Save", dkCommand, vcl::ShortCut('S', {ssCtrl}), "Save|Saves the file"},
        {"Separator1", "-", dkSeparator, 0, ""},
        {"ViewStatus", "Status &Bar", dkToggle, vcl::ShortCut(0x70, {ssShift, ssCtrl}), "Shows the status bar"},
    };
    for (const auto& c : commands) {
      auto* command = As<TDemoCommand>(TComponentClass(FindClass("TDemoCommand")).Create(form.get()));
      command->SetName(c.Name);
      SetStrProp(command, "Caption", c.Caption);
      command->SetKind(c.Kind);
      command->SetShortCut(c.ShortCut);
      command->SetHint(c.Hint);
    }
    auto* save = As<TDemoCommand>(form->FindComponent("FileSave"));
    SetMethodProp(save, "OnExecute", form->MethodAddress("SaveExecute"));
    As<TDemoCommand>(form->FindComponent("ViewStatus"))->SetEnabled(false);

    Print(form.get(), 0);
    std::cout << "Captured: " << ShowFormScene(out).string() << "\n";
    for (const auto& png : ShowPlainMenusScene(out)) std::cout << "Captured: " << png.string() << "\n";
    std::cout << "Captured: " << ShowOwnerDrawScene(out).string() << "\n";
    std::cout << "Output: " << std::filesystem::absolute(out).string() << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "xev-demo: " << e.what() << "\n";
    return 1;
  }
}

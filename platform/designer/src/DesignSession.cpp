/*
 * Runs a design session: it loads packages, lets their units register into the session's own
 * registry, and opens, edits and closes designed forms. Construction makes that registry active,
 * and LoadPackage fills it by running the procedures recorded through RegisterDesignUnit. Each
 * form is paired with a designer held in FDesigners, while the form itself is freed by CloseForm.
 * Destruction undoes this in order: forms, active registry, packages.
 */
#include <designer/DesignSession.h>

#include <algorithm>

#include <win/Desktop.h>

#include <vcl/Packages.h>
#include <vcl/SysUtils.h>

#include <designer/DesignNotification.h>

namespace designer {

using namespace vcl;

namespace {
struct TDesignUnit {
  String Package;
  String Unit;
  TRegisterProc Register;
};
std::vector<TDesignUnit>& DesignUnits() {
  static std::vector<TDesignUnit> units;
  return units;
}

// Makes a registry the active one while a package's Register procedures run, also if one raises.
class TActiveScope {
 public:
  explicit TActiveScope(TDesignRegistry* Registry) : FPrevious(SetActiveRegistry(Registry)) {}
  ~TActiveScope() { SetActiveRegistry(FPrevious); }
  TActiveScope(const TActiveScope&) = delete;
  TActiveScope& operator=(const TActiveScope&) = delete;

 private:
  TDesignRegistry* FPrevious;
};
}  // namespace

void RegisterDesignUnit(const String& PackageName, const String& UnitName, TRegisterProc Register) {
  // Registering the same package and unit again, in any letter case, replaces the procedure, so a
  // unit never registers twice in one load.
  for (TDesignUnit& unit : DesignUnits())
    if (SameText(unit.Package, PackageName) && SameText(unit.Unit, UnitName)) {
      unit.Register = Register;
      return;
    }
  DesignUnits().push_back({PackageName, UnitName, Register});
}

TDesignSession::TDesignSession() {
  FPackages.push_back(vcl::LoadPackage("Vcl40"));
  FPrevious = SetActiveRegistry(&FRegistry);
}

TDesignSession::~TDesignSession() {
  while (!FDesigners.empty()) CloseForm(FDesigners.back().get());
  // Restored only after the forms are closed, so listeners hearing of the closing still look in
  // this session's registry.
  SetActiveRegistry(FPrevious);
  // Packages go last and in reverse order of loading, since the forms closed above may use classes
  // from them. A package loaded twice is listed twice and so unloaded twice.
  for (auto it = FPackages.rbegin(); it != FPackages.rend(); ++it) vcl::UnloadPackage(*it);
}

win::HMODULE TDesignSession::LoadPackage(const String& Name) {
  win::HMODULE module = vcl::LoadPackage(Name);
  // Must be tested before the push, after which the module would always be found. Loading one
  // package twice thus gives two entries but runs its Register procedures once.
  bool first = std::find(FPackages.begin(), FPackages.end(), module) == FPackages.end();
  FPackages.push_back(module);
  if (first) {
    TActiveScope scope(&FRegistry);
    for (const TDesignUnit& unit : DesignUnits())
      if (SameText(unit.Package, Name) && unit.Register) unit.Register();
  }
  return module;
}

TFormDesigner* TDesignSession::CreateForm(TFormClass FormClass) {
  std::unique_ptr<TCustomForm> form(FormClass.Create(nullptr));
  // Takes the lowest number free among this session's open forms: with Form1 and Form3 open, the
  // new one is Form2.
  for (int i = 1;; ++i) {
    String name = "Form" + IntToStr(i);
    if (std::none_of(FDesigners.begin(), FDesigners.end(),
                     [&](const auto& d) { return SameText(d->Form()->Name(), name); })) {
      form->SetName(name);
      form->SetCaption(name);
      break;
    }
  }
  // The form stays in its smart pointer until the designer is built, so it is freed if that
  // constructor raises. After the release, CloseForm is what deletes it.
  auto designer = std::make_unique<TFormDesigner>(form.get());
  form.release();
  TFormDesigner* result = designer.get();
  FDesigners.push_back(std::move(designer));
  result->Form()->Show();
  NotifyDesignerOpened(result);
  return result;
}

TFormDesigner* TDesignSession::Designers(int Index) const {
  if (Index < 0 || Index >= FormCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FDesigners[static_cast<std::size_t>(Index)].get();
}

// Listeners are told first, while designer and form are both alive, because they may ask the
// designer for its form. The form pointer is then saved, as erasing the entry destroys the
// designer. The form is deleted last, since the designer's destructor still detaches from it.
void TDesignSession::CloseForm(TFormDesigner* Designer) {
  auto it = std::find_if(FDesigners.begin(), FDesigners.end(), [&](const auto& d) { return d.get() == Designer; });
  if (it == FDesigners.end()) throw EDesignError("The designer is not one of this session");
  NotifyDesignerClosed(Designer);
  TCustomForm* form = Designer->Form();
  FDesigners.erase(it);
  delete form;
}

TComponent* TDesignSession::DropComponent(TFormDesigner* Designer, TComponentClass ComponentClass, TWinControl* Parent,
                                          int X, int Y) {
  if (!Designer) throw EDesignError("No designer to drop a component on");
  // The zero width and height let a control keep its own default size.
  TComponent* component = Designer->CreateComponent(ComponentClass, Parent ? Parent : Designer->Form(), X, Y, 0, 0);
  Designer->SelectComponent(component);
  Designer->Modified();
  return component;
}

void TDesignSession::EditComponent(TFormDesigner* Designer, TComponent* Component) {
  GetComponentEditor(Component, Designer)->Edit();
}

void TDesignSession::Run(const std::string& Script) {
  std::string error;
  if (!win::xev::QueueInputScript(Script, &error)) throw EDesignError("Bad input script: " + error);
  win::xev::PumpUntilIdle();
}

}  // namespace designer

/*
 * Implements the designer of one form: selection, component creation, method names and event
 * bindings. Changes made through it, and the form's own insert and remove notifications, end in
 * the Notify functions, which inform the listeners. Method and event names are compared without
 * regard to case. The form is not owned and must outlive the designer, whose destructor still
 * writes to it.
 */
#include <designer/FormDesigner.h>

#include <algorithm>

#include <win/WinDef.h>

#include <vcl/Controls.h>
#include <vcl/SysUtils.h>

#include <designer/DesignNotification.h>

namespace designer {

using namespace vcl;

TFormDesigner::TFormDesigner(TCustomForm* AForm) : FForm(AForm) {
  if (!AForm) throw EDesignError("No form to design");
  // Both checks come before the form is touched, so a refused form keeps its state and its
  // existing designer.
  if (AForm->Designer()) throw EDesignError(Format("Form %s already has a designer", AForm->Name()));
  AForm->SetDesigning(true);
  AForm->SetDesigner(this);
}

TFormDesigner::~TFormDesigner() { FForm->SetDesigner(nullptr); }

void TFormDesigner::Modified() {
  ++FModifiedCount;
  NotifyItemsModified(this);
}

void TFormDesigner::SelectionChanged() {
  // Recorded before the listeners run, so that Notification can tell whether the selection has
  // shrunk since they last heard of it.
  FBroadcastCount = FSelection.Count();
  NotifySelectionChanged(this, FSelection);
}

void TFormDesigner::SelectComponent(TComponent* Instance) {
  FSelection.Clear();
  if (Instance) FSelection.Add(Instance);
  SelectionChanged();
}

// A component listed twice is selected once, at its first position. A null list clears the
// selection, and listeners are told even if nothing changed.
void TFormDesigner::SetSelections(const TComponentList* List) {
  FSelection.Clear();
  if (List)
    for (int i = 0; i < List->Count(); ++i)
      if (FSelection.IndexOf(List->Items(i)) < 0) FSelection.Add(List->Items(i));
  SelectionChanged();
}

void TFormDesigner::GetSelections(TComponentList* List) {
  if (!List) return;
  for (int i = 0; i < FSelection.Count(); ++i) List->Add(FSelection.Items(i));
}

TComponent* TFormDesigner::CreateComponent(TComponentClass ComponentClass, TComponent* Parent, int Left, int Top,
                                           int Width, int Height) {
  if (!ComponentClass) throw EDesignError("No component class to create");
  // The form owns the component from here on; the smart pointer additionally frees it if naming or
  // placing raises, and lets go on return.
  std::unique_ptr<TComponent> component(ComponentClass.Create(FForm));
  component->SetName(UniqueName(component->ClassName()));
  if (auto* control = dynamic_cast<TControl*>(component.get())) {
    auto* parent = dynamic_cast<TWinControl*>(Parent);
    control->SetParent(parent ? parent : FForm);
    control->SetBounds(Left, Top, Width > 0 ? Width : control->Width(), Height > 0 ? Height : control->Height());
  } else {
    // Packs the position into one number, Left in the low 16 bits and Top in the high: 16 and 32
    // give 32 * 65536 + 16 = 2097168.
    component->SetDesignInfo(static_cast<Longint>(win::MAKELONG(static_cast<Word>(Left), static_cast<Word>(Top))));
  }
  return component.release();
}

String TFormDesigner::UniqueName(const String& BaseName) {
  String base = BaseName.size() > 1 && (BaseName[0] == 'T' || BaseName[0] == 't') ? BaseName.substr(1) : BaseName;
  for (int i = 1;; ++i) {
    // TButton becomes the base Button; with Button1 and Button3 on the form, the result is
    // Button2. Gaps left by deleted components are therefore reused.
    String name = base + IntToStr(i);
    if (!FForm->FindComponent(name) && !SameText(FForm->Name(), name)) return name;
  }
}

bool TFormDesigner::MethodExists(const String& Name) {
  return std::any_of(FMethods.begin(), FMethods.end(), [&](const String& m) { return SameText(m, Name); });
}

void TFormDesigner::CreateMethod(const String& Name) {
  if (!IsValidIdent(Name)) throw EDesignError(Format("'%s' is not a valid method name", Name));
  if (!MethodExists(Name)) FMethods.push_back(Name);
}

void TFormDesigner::ShowMethod(const String& Name) { FShownMethod = Name; }

String TFormDesigner::GetEventBinding(TPersistent* Instance, const String& EventName) {
  // The key holds the event name in lower case, so OnClick and onclick find the same binding.
  auto it = FBindings.find({Instance, LowerCase(EventName)});
  return it == FBindings.end() ? String() : it->second;
}

void TFormDesigner::SetEventBinding(TPersistent* Instance, const String& EventName, const String& Name) {
  if (Name.empty()) {
    FBindings.erase({Instance, LowerCase(EventName)});
    return;
  }
  // Runs first so that an invalid name raises before the old binding is replaced. Unbinding,
  // above, leaves the method itself in the list.
  CreateMethod(Name);
  FBindings[{Instance, LowerCase(EventName)}] = Name;
}

void TFormDesigner::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opInsert) {
    NotifyItemInserted(this, AComponent);
    return;
  }
  // Bindings are keyed by address, so they must go with the component; otherwise a later object at
  // the same address would inherit them.
  std::erase_if(FBindings, [&](const auto& binding) { return binding.first.first == AComponent; });
  // The selection list forgets a freed component by itself.
  FSelection.Remove(AComponent);
  NotifyItemDeleted(this, AComponent);
  // Compares with the last broadcast size because the list may have dropped a freed component
  // before this call. With two selected and one freed, 1 differs from 2 and listeners are told;
  // removing an unselected component sends no selection notice.
  if (FSelection.Count() != FBroadcastCount) SelectionChanged();
}

}  // namespace designer

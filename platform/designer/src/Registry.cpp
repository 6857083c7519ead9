#include <designer/Registry.h>

#include <algorithm>
#include <tuple>

#include <vcl/SysUtils.h>

#include <designer/FormDesigner.h>

namespace designer {

using namespace vcl;

namespace {
// Steps from Class up to Ancestor; -1 when Class does not descend from it.
int Distance(TClass Class, TClass Ancestor) {
  int steps = 0;
  for (TClass c = Class; c; c = c->ClassParent(), ++steps)
    if (c == Ancestor) return steps;
  return -1;
}

TDesignRegistry* g_active = nullptr;
}  // namespace

void TDesignRegistry::AddComponents(const String& Page, std::initializer_list<TComponentClass> Classes) {
  if (Page.empty()) throw EDesignError("A palette page needs a name");
  for (TComponentClass c : Classes) {
    if (!c) throw EDesignError("No component class to register");
    RegisterClass(TPersistentClass(c.Get()));
    if (PageOf(c).empty()) FPalette.push_back({Page, c});
  }
}

void TDesignRegistry::AddNoIcon(std::initializer_list<TComponentClass> Classes) {
  for (TComponentClass c : Classes) {
    if (!c) throw EDesignError("No component class to register");
    RegisterClass(TPersistentClass(c.Get()));
    if (!IsNoIcon(c)) FNoIcon.push_back(c);
  }
}

void TDesignRegistry::AddPropertyEditor(const TTypeInfo* PropertyType, TClass ComponentClass,
                                        const String& PropertyName, TPropertyEditorClass EditorClass) {
  if (!PropertyType || !EditorClass) throw EDesignError("A property editor needs a property type and a class");
  FPropertyEditors.push_back({PropertyType, ComponentClass, PropertyName, EditorClass});
}

void TDesignRegistry::AddComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass) {
  if (!ComponentClass || !EditorClass) throw EDesignError("A component editor needs a component class and a class");
  FComponentEditors.push_back({ComponentClass, EditorClass});
}

std::vector<String> TDesignRegistry::Pages() const {
  std::vector<String> pages;
  for (const TPageEntry& e : FPalette)
    if (std::none_of(pages.begin(), pages.end(), [&](const String& p) { return SameText(p, e.Page); }))
      pages.push_back(e.Page);
  return pages;
}

std::vector<TComponentClass> TDesignRegistry::PageClasses(const String& Page) const {
  std::vector<TComponentClass> classes;
  for (const TPageEntry& e : FPalette)
    if (SameText(e.Page, Page)) classes.push_back(e.Class);
  return classes;
}

String TDesignRegistry::PageOf(TClass Class) const {
  for (const TPageEntry& e : FPalette)
    if (static_cast<TClass>(e.Class) == Class) return e.Page;
  return String();
}

bool TDesignRegistry::IsNoIcon(TClass Class) const {
  return std::find(FNoIcon.begin(), FNoIcon.end(), Class) != FNoIcon.end();
}

TPropertyEditorClass TDesignRegistry::FindPropertyEditor(TClass ComponentClass, const TPropInfo* PropInfo) const {
  const TTypeInfo* type = PropInfo->PropType();
  const TPropertyEntry* best = nullptr;
  // Named beats unnamed, then the nearer component class, then the nearer property class.
  std::tuple<int, int, int> bestRank{};
  for (const TPropertyEntry& e : FPropertyEditors) {
    int typeDistance = 0;
    if (e.Type != type) {
      if (type->Kind != tkClass || e.Type->Kind != tkClass) continue;
      typeDistance = Distance(type->ClassType, e.Type->ClassType);
      if (typeDistance < 0) continue;
    }
    int classDistance = e.ComponentClass ? Distance(ComponentClass, e.ComponentClass) : 1 << 20;
    if (classDistance < 0) continue;
    if (!e.Name.empty() && !SameText(e.Name, PropInfo->Name())) continue;
    std::tuple<int, int, int> rank{e.Name.empty() ? 0 : 1, -classDistance, -typeDistance};
    if (!best || rank >= bestRank) {
      best = &e;
      bestRank = rank;
    }
  }
  return best ? best->Editor : DefaultPropertyEditor(PropInfo);
}

TComponentEditorClass TDesignRegistry::FindComponentEditor(TClass ComponentClass) const {
  const TComponentEntry* best = nullptr;
  int bestDistance = 0;
  for (const TComponentEntry& e : FComponentEditors) {
    int distance = Distance(ComponentClass, e.Class);
    if (distance >= 0 && (!best || distance <= bestDistance)) {
      best = &e;
      bestDistance = distance;
    }
  }
  return best ? best->Editor : TComponentEditorClass(TDefaultEditor::ClassInfo());
}

TDesignRegistry& ActiveRegistry() {
  static TDesignRegistry defaultRegistry;
  return g_active ? *g_active : defaultRegistry;
}

TDesignRegistry* SetActiveRegistry(TDesignRegistry* Registry) {
  TDesignRegistry* previous = g_active;
  g_active = Registry;
  return previous;
}

void RegisterComponents(const String& Page, std::initializer_list<TComponentClass> ComponentClasses) {
  ActiveRegistry().AddComponents(Page, ComponentClasses);
}

void RegisterNoIcon(std::initializer_list<TComponentClass> ComponentClasses) {
  ActiveRegistry().AddNoIcon(ComponentClasses);
}

void RegisterPropertyEditor(const TTypeInfo* PropertyType, TClass ComponentClass, const String& PropertyName,
                            TPropertyEditorClass EditorClass) {
  ActiveRegistry().AddPropertyEditor(PropertyType, ComponentClass, PropertyName, EditorClass);
}

void RegisterComponentEditor(TComponentClass ComponentClass, TComponentEditorClass EditorClass) {
  ActiveRegistry().AddComponentEditor(ComponentClass, EditorClass);
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* Component, IFormDesigner* Designer) {
  if (!Component) throw EDesignError("No component to edit");
  std::unique_ptr<TComponentEditor> editor(ActiveRegistry().FindComponentEditor(Component->ClassType()).Create());
  editor->Initialize(Component, Designer);
  return editor;
}

std::unique_ptr<TPropertyEditor> GetPropertyEditor(const std::vector<TPersistent*>& Components, const String& Name,
                                                   IFormDesigner* Designer) {
  if (Components.empty() || !Components.front()) return nullptr;
  const TPropInfo* info = vcl::GetPropInfo(Components.front(), Name);
  if (!info) return nullptr;
  TPropertyEditorClass editorClass = ActiveRegistry().FindPropertyEditor(Components.front()->ClassType(), info);
  for (TPersistent* other : Components) {
    const TPropInfo* theirs = other ? vcl::GetPropInfo(other, Name) : nullptr;
    if (!theirs || theirs->PropType() != info->PropType()) return nullptr;
    if (ActiveRegistry().FindPropertyEditor(other->ClassType(), theirs) != editorClass) return nullptr;
  }
  std::unique_ptr<TPropertyEditor> editor(editorClass.Create());
  editor->Initialize(Designer, Components, info);
  return editor;
}

TPropertyEditorClass DefaultPropertyEditor(const TPropInfo* PropInfo) {
  switch (PropInfo->Kind()) {
    case tkInteger:
      return TIntegerProperty::ClassInfo();
    case tkEnumeration:
      return TEnumProperty::ClassInfo();
    case tkSet:
      return TSetProperty::ClassInfo();
    case tkString:
      return TStringProperty::ClassInfo();
    case tkClass:
      return PropInfo->PropType()->ClassType->InheritsFrom(TComponent::ClassInfo())
                 ? TPropertyEditorClass(TComponentProperty::ClassInfo())
                 : TPropertyEditorClass(TClassProperty::ClassInfo());
    case tkMethod:
      return TMethodProperty::ClassInfo();
    default:
      return TPropertyEditor::ClassInfo();
  }
}

}  // namespace designer

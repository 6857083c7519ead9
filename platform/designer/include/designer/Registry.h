#pragma once
// Registration with the designer: the component palette, the classes shown without an icon, and
// the property and component editors, with the lookups the designer makes among them.
//
// The Register functions write into the active registry: the one a design session made active
// (DesignSession.h), else the process's default. Palette and no-icon classes are also registered
// with the class registry, so that form files holding them can be read.
//
// Editor lookup. A property editor registration applies to a property when its type matches (the
// same type, or for a class type the property's class or a descendant), its component class is
// empty or an ancestor of the component's class, and its name is empty or the property's name,
// compared without regard to case. Of those that apply, the most specific wins: a named one over an
// unnamed one, then the one for the nearer component class, then the one for the nearer property
// class; of equals, the last registered. With none, the property's kind decides
// (DefaultPropertyEditor). A component editor is the one registered for the nearest ancestor of
// the component's class, the last registered for that class; TDefaultEditor when there is none.
#include <initializer_list>
#include <memory>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/TypInfo.h>

#include <designer/ComponentEditors.h>
#include <designer/PropertyEditors.h>

namespace designer {

class TDesignRegistry {
 public:
  TDesignRegistry() = default;
  TDesignRegistry(const TDesignRegistry&) = delete;
  TDesignRegistry& operator=(const TDesignRegistry&) = delete;

  // Raises EDesignError for an empty page name or no class; a class already on a page stays where
  // it is.
  void AddComponents(const vcl::String& Page, std::initializer_list<vcl::TComponentClass> Classes);
  void AddNoIcon(std::initializer_list<vcl::TComponentClass> Classes);
  // Raises EDesignError for no property type or no editor class.
  void AddPropertyEditor(const vcl::TTypeInfo* PropertyType, vcl::TClass ComponentClass,
                         const vcl::String& PropertyName, TPropertyEditorClass EditorClass);
  // Raises EDesignError for no component class or no editor class.
  void AddComponentEditor(vcl::TComponentClass ComponentClass, TComponentEditorClass EditorClass);

  // The palette pages in the order they were first named, and the classes of one page in the
  // order they were registered (none for an unknown page).
  std::vector<vcl::String> Pages() const;
  std::vector<vcl::TComponentClass> PageClasses(const vcl::String& Page) const;
  // The page a class is on; empty when it is on none.
  vcl::String PageOf(vcl::TClass Class) const;
  bool IsNoIcon(vcl::TClass Class) const;

  TPropertyEditorClass FindPropertyEditor(vcl::TClass ComponentClass, const vcl::TPropInfo* PropInfo) const;
  TComponentEditorClass FindComponentEditor(vcl::TClass ComponentClass) const;

 private:
  struct TPageEntry {
    vcl::String Page;
    vcl::TComponentClass Class;
  };
  struct TPropertyEntry {
    const vcl::TTypeInfo* Type;
    vcl::TClass ComponentClass;
    vcl::String Name;
    TPropertyEditorClass Editor;
  };
  struct TComponentEntry {
    vcl::TComponentClass Class;
    TComponentEditorClass Editor;
  };
  std::vector<TPageEntry> FPalette;
  std::vector<vcl::TClass> FNoIcon;
  std::vector<TPropertyEntry> FPropertyEditors;
  std::vector<TComponentEntry> FComponentEditors;
};

// The registry the Register functions write to and the designer looks in.
TDesignRegistry& ActiveRegistry();
// Makes Registry the active one (nullptr: the process's default); gives the one it replaces.
TDesignRegistry* SetActiveRegistry(TDesignRegistry* Registry);

void RegisterComponents(const vcl::String& Page, std::initializer_list<vcl::TComponentClass> ComponentClasses);
void RegisterNoIcon(std::initializer_list<vcl::TComponentClass> ComponentClasses);
void RegisterPropertyEditor(const vcl::TTypeInfo* PropertyType, vcl::TClass ComponentClass,
                            const vcl::String& PropertyName, TPropertyEditorClass EditorClass);
void RegisterComponentEditor(vcl::TComponentClass ComponentClass, TComponentEditorClass EditorClass);

// The component editor of Component, made and bound to it and to Designer; raises EDesignError
// for no component.
std::unique_ptr<TComponentEditor> GetComponentEditor(vcl::TComponent* Component, IFormDesigner* Designer);
// The property editor of the property Name shared by Components (all of them must publish it with
// the same type), bound to them; nullptr when they do not share it.
std::unique_ptr<TPropertyEditor> GetPropertyEditor(const std::vector<vcl::TPersistent*>& Components,
                                                   const vcl::String& Name, IFormDesigner* Designer);

}  // namespace designer

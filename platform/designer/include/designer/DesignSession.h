#pragma once
// A design session: the designer as a whole, headless. It loads design-time packages and runs
// their Register procedures into a registry of its own, opens designed forms with their
// designers, keeps an object inspector on the selection, and runs scripted input through the
// message loop, as a developer would use the designer.
//
// A package tells the designer of the Register procedures of its design-time units with
// RegisterDesignUnit, usually where it registers itself with the package loader. Loading the
// package in a session runs them, in that order, after the package's units are initialised.
#include <memory>
#include <string>
#include <vector>

#include <win/WinDef.h>

#include <vcl/Forms.h>

#include <designer/FormDesigner.h>
#include <designer/ObjectInspector.h>
#include <designer/Registry.h>

namespace designer {

using TRegisterProc = void (*)();

// Registering the same unit of a package again replaces its procedure.
void RegisterDesignUnit(const vcl::String& PackageName, const vcl::String& UnitName, TRegisterProc Register);

class TDesignSession {
 public:
  // Loads the class library and makes the session's registry the active one.
  TDesignSession();
  // Closes the designed forms, unloads what the session loaded and restores the registry it
  // replaced.
  ~TDesignSession();
  TDesignSession(const TDesignSession&) = delete;
  TDesignSession& operator=(const TDesignSession&) = delete;

  // Loads the package (EPackageError as LoadPackage raises it) and, the first time this session
  // loads it, runs the Register procedures of its design-time units.
  win::HMODULE LoadPackage(const vcl::String& Name);

  TDesignRegistry& Registry() { return FRegistry; }
  TObjectInspector& Inspector() { return FInspector; }

  // A new, shown designed form of FormClass named Form1, Form2 ... with its designer.
  TFormDesigner* CreateForm(vcl::TFormClass FormClass = vcl::TForm::ClassInfo());
  int FormCount() const { return static_cast<int>(FDesigners.size()); }
  // Raises EListError for an index outside 0 .. FormCount - 1.
  TFormDesigner* Designers(int Index) const;
  // Tells every listener that the form's designer closes, then frees the form and its designer.
  // Raises EDesignError for a designer not of this session.
  void CloseForm(TFormDesigner* Designer);

  // What dropping a palette component on the form does: the designer creates it at (X, Y) on
  // Parent (the form when nullptr), selects it and reports the modification.
  vcl::TComponent* DropComponent(TFormDesigner* Designer, vcl::TComponentClass ComponentClass, vcl::TWinControl* Parent,
                                 int X, int Y);
  // What a double click on a designed component does: its component editor's Edit.
  void EditComponent(TFormDesigner* Designer, vcl::TComponent* Component);

  // Queues the input script (raises EDesignError naming the fault of a bad one) and handles the
  // messages until the input has run out.
  void Run(const std::string& Script);

 private:
  TDesignRegistry FRegistry;
  TDesignRegistry* FPrevious = nullptr;
  TObjectInspector FInspector;
  std::vector<std::unique_ptr<TFormDesigner>> FDesigners;
  std::vector<win::HMODULE> FPackages;
};

}  // namespace designer

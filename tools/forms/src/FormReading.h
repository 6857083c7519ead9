#pragma once
// Reading a form file as the package would: into a form of the application, with the class
// library's classes and the package's, event handlers left unassigned (they live in the
// application's code), and every problem the reader can skip collected with its place. The
// platform menus are then converted into package menus: the first main menu into a TXEVMainMenu,
// every popup menu into a TXEVPopupMenu.
#include <memory>
#include <string>
#include <vector>

#include <XEVMenu.h>

#include "FormFile.h"

struct TReadProblem {
  // An error is the file's fault (a bad value, a reference to nothing). A warning is a property
  // the file sets that this class library does not publish: skipped, and lost. A note is what
  // follows from a class nothing registered (the component skipped with what it holds, and
  // references to it) or from an ancestor not given.
  enum TKind { Error, Warning, Note };
  vcl::TReadPlace Place;
  std::string Problem;
  TKind Kind = Error;
};

struct TReadForm {
  vcl::TForm* Form = nullptr;  // owned by the application
  std::vector<TReadProblem> Problems;
  TXEVMainMenu* MainMenu = nullptr;
  std::vector<TXEVPopupMenu*> Popups;

  ~TReadForm();
  TReadForm() = default;
  TReadForm(const TReadForm&) = delete;
  TReadForm& operator=(const TReadForm&) = delete;
};

// Loads the packages on first use. Damage that cannot be skipped raises EFormReadError; Base,
// when given, is read into the form first (an inherited form's ancestor).
std::unique_ptr<TReadForm> ReadFormAsPackage(const std::string& Path, const std::string& Base);

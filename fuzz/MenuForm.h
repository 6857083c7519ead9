#pragma once
// The form the menu fuzzer reads into and its seed writer writes: it publishes one handler, so
// that OnClick and OnSelect values in form files resolve.
#include <XEVMenu.h>

class TMenuForm : public vcl::TForm {
  XEV_CLASS(TMenuForm, vcl::TForm)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) { B.Method("OpenClick", &TMenuForm::OpenClick); }
  using TForm::TForm;
  void OpenClick(vcl::TObject*) {}
};

// Loads the menu package and makes its forms known to the reader.
inline void LoadMenuPackage() {
  vcl::LoadPackage("XEVMenusC40");
  vcl::RegisterClass(TMenuForm::ClassInfo());
}

inline TMenuForm* NewMenuForm() {
  vcl::TCustomForm* form = nullptr;
  vcl::Application->CreateForm(vcl::TFormClass(TMenuForm::ClassInfo()), form);
  return static_cast<TMenuForm*>(form);
}

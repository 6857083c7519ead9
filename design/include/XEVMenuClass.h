#pragma once
// XEVMenuClass: the package's about dialog, shown from the object inspector (AboutMenus) and from
// the menu builder's context menu.
#include <vcl/Classes.h>
#include <vcl/Forms.h>

// The about dialog; made without a form resource and laid out by ShowMenusAbout.
class TXEVAboutMenusDlgForm : public vcl::TForm {
  XEV_CLASS(TXEVAboutMenusDlgForm, vcl::TForm)
  using TForm::TForm;
};

// Shows the about dialog modally and frees it when it closes, also when showing it raises.
void ShowMenusAbout();

// The dialog's laid-out parts, for those that show or test it: ShowMenusAbout calls
// LayoutMenusAbout on a new dialog before showing it.
void LayoutMenusAbout(TXEVAboutMenusDlgForm* Form);

// The two link targets of the dialog, in the order of their labels.
extern const char* const XEVMenusHomePage;
extern const char* const XEVMenusMailAddress;

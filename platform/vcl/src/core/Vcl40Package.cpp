#include "Vcl40Package.h"

#include <vcl/ActnList.h>
#include <vcl/Buttons.h>
#include <vcl/Classes.h>
#include <vcl/ComCtrls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>

namespace vcl::detail {

// A unit of the class library joins its package here, in initialisation order; its functions are
// declared by the unit's own header.
std::vector<TPackageInfo> Vcl40Packages() {
  return {
      {"Vcl40",
       {},
       {
           // Components that a form file may hold whatever the application links.
           {"Classes", [] { RegisterClasses({TComponent::ClassInfo()}); }, {}},
           {"Menus",
            [] {
              RegisterClasses({TMenuItem::ClassInfo(), TMainMenu::ClassInfo(), TPopupMenu::ClassInfo()});
            },
            {}},
           {"ActnList",
            [] {
              RegisterClasses({TAction::ClassInfo(), TActionList::ClassInfo()});
            },
            {}},
           {"Forms",
            [] {
              RegisterClasses({TForm::ClassInfo(), TDataModule::ClassInfo(), TPanel::ClassInfo(), TLabel::ClassInfo(),
                               TBevel::ClassInfo(), TImage::ClassInfo(), TButton::ClassInfo(), TBitBtn::ClassInfo(),
                               TTreeView::ClassInfo(), TImageList::ClassInfo()});
              InitForms();
            },
            DoneForms},
       }},
  };
}

}  // namespace vcl::detail

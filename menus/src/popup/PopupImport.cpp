// Turning a form's platform popup menus into the package's, as a menu bar takes over a platform
// main menu: the items are copied, the menu's settings taken over, and whoever named the platform
// menu (a control's PopupMenu) names the copy.
#include <XEVMenuItem.h>
#include <XEVPopupMenu.h>
#include <vcl/ImgList.h>
#include <vcl/TypInfo.h>

#include <memory>

namespace {

// Every published reference of Owner and its components to From points to To instead.
void Repoint(vcl::TComponent* Owner, vcl::TComponent* From, vcl::TComponent* To) {
  auto repoint = [From, To](vcl::TComponent* Holder) {
    for (const vcl::TPropInfo* info : vcl::GetPropList(Holder))
      if (info->Kind() == vcl::tkClass && !info->ReadOnly() && info->GetObj(Holder) == From &&
          To->InheritsFrom(info->PropType()->ClassType))
        info->SetObj(Holder, To);
  };
  repoint(Owner);
  for (int i = 0; i < Owner->ComponentCount(); ++i) repoint(Owner->Components(i));
}

}  // namespace

TXEVPopupMenu* TXEVPopupMenu::ConvertPopupMenu(vcl::TPopupMenu* Source) {
  // Freed also when a conversion fails.
  std::unique_ptr<vcl::TPopupMenu> platformMenu(Source);
  vcl::TComponent* owner = Source->Owner();
  auto copy = std::make_unique<TXEVPopupMenu>(owner);
  if (!Source->Name().empty()) copy->SetName("XEV" + Source->Name());
  copy->SetImages(vcl::As<vcl::TImageList>(Source->Images()));
  copy->SetAutoPopup(Source->AutoPopup());
  copy->SetPopupAlignment(Source->Alignment());
  copy->SetHelpContext(Source->HelpContext());
  copy->OnPopup = Source->OnPopup;
  vcl::TMenuItem* root = Source->Items();
  for (int i = 0; i < root->Count(); ++i) copy->ImportMenuItem(copy->Items(), root->Items(i));
  if (owner) Repoint(owner, Source, copy.get());
  return copy.release();
}

std::vector<TXEVPopupMenu*> TXEVPopupMenu::ConvertPopupMenus(vcl::TComponent* Owner) {
  std::vector<vcl::TPopupMenu*> found;
  for (int i = 0; i < Owner->ComponentCount(); ++i) {
    vcl::TComponent* component = Owner->Components(i);
    // The package's menus are popup menus of the platform too.
    if (vcl::TClass(component->ClassType()) == vcl::TPopupMenu::ClassInfo())
      found.push_back(static_cast<vcl::TPopupMenu*>(component));
  }
  std::vector<TXEVPopupMenu*> converted;
  for (vcl::TPopupMenu* source : found) converted.push_back(ConvertPopupMenu(source));
  return converted;
}

// Taking over a platform main menu found on the owner when a menu bar is created: its items are
// copied below Items, its image list becomes Images, and the platform menu goes.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

#include <memory>

void TXEVMenu::ImportMainMenu(vcl::TMainMenu* Source) {
  // Freed also when a conversion fails.
  std::unique_ptr<vcl::TMainMenu> platformMenu(Source);
  SetImages(vcl::As<vcl::TImageList>(platformMenu->Images()));
  vcl::TMenuItem* root = platformMenu->Items();
  for (int i = 0; i < root->Count(); ++i) ImportMenuItem(FItems, root->Items(i));
}

// The copy is owned by the component's owner, as the items of a designed menu are. The action
// comes after the values it may replace, as loading a form file would set them; the values the
// source stores over its action's are then set again.
void TXEVMenu::ImportMenuItem(TXEVMenuItem* Parent, vcl::TMenuItem* Source) {
  auto* item = new TXEVMenuItem(Owner());
  item->SetCaption(Source->Caption());
  item->SetShortCut(Source->ShortCut());
  item->OnClick = Source->OnClick;
  item->SetChecked(Source->Checked());
  item->SetEnabled(Source->Enabled());
  item->SetVisible(Source->Visible());
  item->SetRadioItem(Source->RadioItem());
  item->SetGroupIndex(Source->GroupIndex());
  item->SetHint(Source->Hint());
  item->SetDefault(Source->Default());
  // An unnamed platform item stays unnamed: "XEV" alone would clash with the next one.
  if (!Source->Name().empty()) item->SetName("XEV" + Source->Name());
  item->SetHelpContext(Source->HelpContext());
  item->SetAction(Source->Action());
  // What the source showed over its action's values (a caption set by hand) stays: the copy
  // shows what the application showed.
  if (Source->Action()) {
    if (Source->IsCaptionStored()) item->SetCaption(Source->Caption());
    if (Source->IsCheckedStored()) item->SetChecked(Source->Checked());
    if (Source->IsEnabledStored()) item->SetEnabled(Source->Enabled());
    if (Source->IsHelpContextStored()) item->SetHelpContext(Source->HelpContext());
    if (Source->IsHintStored()) item->SetHint(Source->Hint());
    if (Source->IsShortCutStored()) item->SetShortCut(Source->ShortCut());
    if (Source->IsVisibleStored()) item->SetVisible(Source->Visible());
  }
  item->SetImageIndex(Source->ImageIndex());
  item->SetCheckedIndex(Source->ImageIndex());
  if (Source->Caption() == "-") item->SetDivider(true);
  Parent->Add(item);
  for (int i = 0; i < Source->Count(); ++i) ImportMenuItem(item, Source->Items(i));
}

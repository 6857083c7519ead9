// The demo's owner-drawn popup menu: measured and painted by the package through the real
// message road (the menu manager's requests reach the component's hook on the application's
// window), with its submenu's actions updated as the submenu opens.
#include "OwnerDrawScene.h"

#include <stdexcept>

#include <SampleMenus.h>
#include <XEVMenu.h>
#include <vcl/MenuCapture.h>

using namespace vcl;

namespace {

TXEVMenuItem* AddItem(TXEVMenuItem* Parent, TComponent* Owner, const String& Caption, TShortCut Key = 0,
                      Integer Image = -1) {
  auto* item = new TXEVMenuItem(Owner);
  item->SetCaption(Caption);
  item->SetShortCut(Key);
  item->SetImageIndex(Image);
  Parent->Add(item);
  return item;
}

TAction* NewAction(TActionList* List, const String& Caption, TShortCut Key, TNotifyEvent OnUpdate) {
  auto* action = new TAction(List->Owner());
  action->SetActionList(List);
  action->SetCaption(Caption);
  action->SetShortCut(Key);
  action->SetOnExecute([](TObject*) {});
  action->OnUpdate = std::move(OnUpdate);
  return action;
}

void BuildPopup(TXEVPopupMenu* Popup, TForm* Form) {
  Popup->SetImages(ColourSquares(Form));
  Popup->SetSelectType(selRaised);
  Popup->SelectedFont()->SetColor(clHighlightText);
  Popup->DividerFont()->SetName("Small Fonts");
  Popup->DividerFont()->SetSize(7);
  Popup->DividerFont()->SetColor(clNavy);
  TXEVSubMenu* top = Popup->Items()->SubMenuDetails();
  ShowCaptionedGradientBar(top);
  top->SetBarColor(clNavy);

  TXEVMenuItem* root = Popup->Items();
  AddItem(root, Form, "Cu&t", ShortCut('X', {ssCtrl}), 0);
  AddItem(root, Form, "&Copy", ShortCut('C', {ssCtrl}), 1);
  AddItem(root, Form, "Clipboard")->SetDivider(true);
  TXEVMenuItem* edit = AddItem(root, Form, "&Edit", 0, 2);
  AddItem(root, Form, "&Properties", ShortCut(win::VK_RETURN, {ssAlt}));

  // The clipboard is empty: Paste's update handler greys it each time the submenu opens.
  auto* actions = new TActionList(Form);
  TAction* paste = NewAction(actions, "&Paste", ShortCut('V', {ssCtrl}),
                             [](TObject* Sender) { As<TAction>(Sender)->SetEnabled(false); });
  TAction* selectAll = NewAction(actions, "Select &All", ShortCut('A', {ssCtrl}), nullptr);
  AddItem(edit, Form, "")->SetAction(paste);
  AddItem(edit, Form, "")->SetAction(selectAll);
  AddItem(edit, Form, "&Word Wrap")->SetChecked(true);
}

}  // namespace

std::filesystem::path ShowOwnerDrawScene(const std::filesystem::path& Out) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("Owner-drawn XEV menus");
  form->SetBounds(60, 60, 420, 300);
  auto* popup = new TXEVPopupMenu(form);
  BuildPopup(popup, form);
  form->Show();
  Application->ProcessMessages();

  const std::filesystem::path png = Out / "owner-drawn-popup.png";
  // Down to "Edit" (the divider is passed over), open it, and rest on "Select All".
  if (!win::xev::QueueInputScript("key Down\nkey Down\nkey Down\nkey Right\nkey Down"))
    throw std::runtime_error("the demo's input script is wrong");
  const bool captured = CaptureOpenMenu(
      [&] {
        win::POINT at{40, 30};
        win::ClientToScreen(form->Handle(), &at);
        popup->Popup(at.x, at.y);
      },
      png.string());
  if (!captured) throw std::runtime_error("the owner-drawn popup menu did not open");
  delete form;
  return png;
}

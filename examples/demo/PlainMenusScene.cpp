// The demo's plain menus: the package's components with NewStyles off, so that the entries are
// the platform's own text entries, opened by scripted mouse input through the real message road.
#include "PlainMenusScene.h"

#include <stdexcept>

#include <XEVMenu.h>

using namespace vcl;

namespace {

TXEVMenuItem* AddItem(TXEVMenuItem* Parent, const String& Caption, TShortCut Key = 0) {
  // Items belong to the form, as a designed menu's do; the root belongs to its menu.
  auto* item = new TXEVMenuItem(Parent->Menu() ? Parent->Menu()->Owner() : Parent->Owner());
  item->SetCaption(Caption);
  item->SetShortCut(Key);
  Parent->Add(item);
  return item;
}

TXEVMenuItem* AddDivider(TXEVMenuItem* Parent) {
  TXEVMenuItem* item = AddItem(Parent, "-");
  item->SetDivider(true);
  return item;
}

// While a menu is open the menu loop reports idle to its owner window when the script has
// nothing more: the first time the cursor is moved onto an entry of the open menu, the second
// time the screen is captured. The loop then ends as cancelled.
class IdleCapture {
 public:
  IdleCapture(TXEVMenu* Menu, std::filesystem::path Png, win::HMENU Shown, win::UINT Entry)
      : fPng(std::move(Png)), fShown(Shown), fEntry(Entry) {
    Menu->Hook()->AfterMessage = TXEVMenuHookMsg(this, &IdleCapture::AfterMessage);
  }
  bool Captured() const { return fCaptured; }

 private:
  void AfterMessage(TMessage& Msg, bool&) {
    if (Msg.Msg != win::WM_ENTERIDLE || fCaptured) return;
    if (!fMoved) {
      win::RECT rect{};
      if (win::GetMenuItemRect(nullptr, fShown, fEntry, &rect))
        win::xev::MoveMouse((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
      fMoved = true;
      return;
    }
    fCaptured = win::xev::SaveScreenPng(fPng.string());
  }

  std::filesystem::path fPng;
  win::HMENU fShown;
  win::UINT fEntry;
  bool fMoved = false;
  bool fCaptured = false;
};

void BuildBar(TXEVMainMenu* Bar) {
  TXEVMenuItem* file = AddItem(Bar->Items(), "&File");
  AddItem(file, "&New", ShortCut('N', {ssCtrl}));
  AddItem(file, "&Open...", ShortCut('O', {ssCtrl}));
  AddItem(file, "&Save", ShortCut('S', {ssCtrl}))->SetEnabled(false);
  AddDivider(file);
  AddItem(file, "E&xit", ShortCut(win::VK_F4, {ssAlt}));
  TXEVMenuItem* edit = AddItem(Bar->Items(), "&Edit");
  AddItem(edit, "&Undo", ShortCut('Z', {ssCtrl}));
  AddItem(edit, "&Word Wrap")->SetChecked(true);
  AddItem(Bar->Items(), "&Help");
}

void BuildPopup(TXEVPopupMenu* Popup) {
  AddItem(Popup->Items(), "Cu&t", ShortCut('X', {ssCtrl}));
  AddItem(Popup->Items(), "&Copy", ShortCut('C', {ssCtrl}));
  AddItem(Popup->Items(), "&Paste", ShortCut('V', {ssCtrl}));
  AddDivider(Popup->Items());
  TXEVMenuItem* more = AddItem(Popup->Items(), "&More");
  AddItem(more, "Select &All", ShortCut('A', {ssCtrl}));
}

}  // namespace

std::vector<std::filesystem::path> ShowPlainMenusScene(const std::filesystem::path& Out) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("Plain XEV menus");
  form->SetBounds(60, 60, 380, 260);

  auto* bar = new TXEVMainMenu(form);
  bar->SetNewStyles(false);
  BuildBar(bar);
  auto* popup = new TXEVPopupMenu(form);
  popup->SetNewStyles(false);
  BuildPopup(popup);
  form->Show();
  Application->ProcessMessages();

  std::vector<std::filesystem::path> captured;
  // The bar: a click on "File" opens its submenu; the cursor then rests on "Open...".
  win::RECT file{};
  win::GetMenuItemRect(form->Handle(), bar->GetHandle(), 0, &file);
  {
    IdleCapture capture(bar, Out / "plain-main-menu.png", bar->Items()->Items(0)->Handle(), 1);
    win::xev::MoveMouse((file.left + file.right) / 2, (file.top + file.bottom) / 2);
    win::xev::Click();
    Application->ProcessMessages();
    if (!capture.Captured()) throw std::runtime_error("the main menu did not open");
    bar->Hook()->AfterMessage = nullptr;
  }
  captured.push_back(Out / "plain-main-menu.png");

  // The popup, opened inside the form's client area, with the cursor on "Copy".
  {
    win::POINT at{40, 30};
    win::ClientToScreen(form->Handle(), &at);
    IdleCapture capture(popup, Out / "plain-popup-menu.png", popup->Items()->Handle(), 1);
    popup->Popup(at.x, at.y);
    if (!capture.Captured()) throw std::runtime_error("the popup menu did not open");
    popup->Hook()->AfterMessage = nullptr;
  }
  captured.push_back(Out / "plain-popup-menu.png");
  delete form;
  return captured;
}

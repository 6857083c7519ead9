// The demo's plain menus: the package's components with NewStyles off, so that the entries are
// the platform's own text entries, opened by scripted mouse input through the real message road.
#include "PlainMenusScene.h"

#include <stdexcept>

#include <vcl/ShortCuts.h>

#include "DemoSupport.h"

using namespace vcl;

namespace {

// The order of the calls fixes the indexes that the scene below uses: File is bar item 0, and
// within it New is 0 and Open is 1, the entry hovered for the picture.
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

// Copy must stay at index 1 for the popup's hover step to rest on it.
void BuildPopup(TXEVPopupMenu* Popup) {
  AddItem(Popup->Items(), "Cu&t", ShortCut('X', {ssCtrl}));
  AddItem(Popup->Items(), "&Copy", ShortCut('C', {ssCtrl}));
  AddItem(Popup->Items(), "&Paste", ShortCut('V', {ssCtrl}));
  AddDivider(Popup->Items());
  TXEVMenuItem* more = AddItem(Popup->Items(), "&More");
  AddItem(more, "Select &All", ShortCut('A', {ssCtrl}));
}

}  // namespace

std::vector<TGalleryEntry> ShowPlainMenusScene(const std::filesystem::path& Out) {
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
  // Lets the messages raised by showing the form be handled before a menu is opened over it.
  Application->ProcessMessages();

  // The steps capture the local form, bar and popup by reference, so the scenes can run only
  // inside this function and before the form is deleted.
  const TMenuScene scenes[] = {
      {"plain-main-menu.png",
       "NewStyles off: a TXEVMainMenu's File menu as the platform's own text entries.",
       [&] {
         ClickEntry(bar->GetHandle(), 0, form->Handle());
         Application->ProcessMessages();
       },
       {[&] { HoverEntry(bar->Items()->Items(0)->Handle(), 1); }}},
      {"plain-popup-menu.png",
       "NewStyles off: a TXEVPopupMenu as plain text entries, popped up in the form.",
       [&] {
         win::POINT at{40, 30};
         // Popup takes screen coordinates, so the point 40, 30 inside the form is converted first.
         win::ClientToScreen(form->Handle(), &at);
         popup->Popup(at.x, at.y);
       },
       {[&] { HoverEntry(popup->Items()->Handle(), 1); }}},
  };
  std::vector<TGalleryEntry> entries;
  for (const TMenuScene& scene : scenes) {
    const std::filesystem::path png = Out / scene.File;
    // The first menu that fails to open ends the whole run. An entry is added only after its scene
    // succeeded, so the returned list names no picture that was not reported as taken.
    if (!RunMenuScene(scene, &png)) throw std::runtime_error(scene.File + ": the menu did not open");
    entries.push_back({scene.File, scene.Text});
  }
  // The form owns both menus, so this frees them as well; the scenes' captured pointers are not
  // used after this point.
  delete form;
  return entries;
}

// Writes the seed files of fuzz_menu_form_reader: forms of the package's menus built as the
// tests build them, each as a binary and a text form file.
//   write_menu_form_seeds <source dir> <output dir>
#include <vcl/Filer.h>
#include <vcl/ImgList.h>
#include <vcl/ShortCuts.h>
#include <vcl/Streams.h>

#include <cstdio>
#include <memory>

#include "MenuForm.h"

namespace {

// Set by main before a builder runs, because LoadResource builds its paths from it.
vcl::String gSourceDir;

// The item belongs to Owner, which frees it, but it has no place in a menu until the caller adds
// it to a parent item.
TXEVMenuItem* NewItem(vcl::TComponent* Owner, const char* Name, const char* Caption) {
  auto* item = new TXEVMenuItem(Owner);
  item->SetName(Name);
  item->SetCaption(Caption);
  return item;
}

// A small bitmap of the tree's own resources.
void LoadResource(vcl::TBitmap* Bitmap, const char* File) { Bitmap->LoadFromFile(gSourceDir + "/resources/" + File); }

// A main menu with side bars, gradients, backgrounds, bitmap entries, an action and a handler.
void MainMenuForm(TMenuForm* Form) {
  auto* actions = new vcl::TActionList(Form);
  actions->SetName("ActionList1");
  auto* save = new vcl::TAction(Form);
  save->SetName("SaveAction");
  save->SetActionList(actions);
  save->SetCaption("&Save");
  save->SetShortCut(vcl::TextToShortCut("Ctrl+S"));
  // The list stays empty, so the image indexes set further down (3, 2 and 1) are just stored
  // numbers with no picture behind them.
  auto* images = new vcl::TImageList(Form);
  images->SetName("Images1");
  auto* menu = new TXEVMainMenu(Form);
  menu->SetName("Menu1");
  menu->SetImages(images);
  menu->SetSelectedColor(vcl::clRed);
  TXEVMenuItem* file = NewItem(Form, "File1", "&File");
  menu->Items()->Add(file);
  TXEVSubMenu* details = file->SubMenuDetails();
  details->SetBarEnabled(true);
  details->SetBarCaption("Side");
  details->SetBarColor(vcl::clBlue);
  details->SetBarWidth(20);
  details->SetBarFontSize(10);
  details->BarAsGradient()->SetActive(true);
  details->BarAsGradient()->SetFadeToColor(vcl::clYellow);
  details->BarAsGradient()->SetColorCount(8);
  details->SetBackgroundType(btCenter);
  // The background only gets a size and needs no file, while the bar's bitmap is loaded from the
  // resources.
  details->Background()->SetSize(4, 3);
  LoadResource(details->BarBackground(), "TXEVMAINMENU.bmp");
  TXEVMenuItem* open = NewItem(Form, "Open1", "&Open");
  open->SetChecked(true);
  open->SetImageIndex(3);
  open->SetHint("Opens|Opens a file");
  // The handler is a method of the form itself, since a form file stores an event as the name of a
  // method of its root.
  open->OnClick = vcl::TNotifyEvent(Form, &TMenuForm::OpenClick);
  open->OnSelect = vcl::TNotifyEvent(Form, &TMenuForm::OpenClick);
  file->Add(open);
  TXEVMenuItem* picture = NewItem(Form, "Picture1", "Picture");
  picture->AsBitmapItem()->SetCaptionOnTop(true);
  LoadResource(picture->AsBitmapItem()->Bitmap(), "TXEVPOPUPMENU.bmp");
  picture->AsBitmapItem()->SetTransparentColor(vcl::clFuchsia);
  file->Add(picture);
  TXEVMenuItem* line = NewItem(Form, "N1", "");
  line->SetDivider(true);
  file->Add(line);
  // The caption is left empty because the linked action brings its own, "&Save", along with its
  // shortcut.
  TXEVMenuItem* saveItem = NewItem(Form, "Save1", "");
  saveItem->SetAction(save);
  file->Add(saveItem);
  TXEVMenuItem* help = NewItem(Form, "Help1", "&Help");
  help->SetBreak(mbBreak);
  help->SetCheckedIndex(2);
  help->SetDisabledImageIndex(1);
  menu->Items()->Add(help);
}

// A popup menu with its own settings, radio groups, shortcuts and a deep submenu.
void PopupMenuForm(TMenuForm* Form) {
  auto* popup = new TXEVPopupMenu(Form);
  popup->SetName("Popup1");
  popup->PopupDetails()->SetColor(vcl::clInfoBk);
  popup->PopupDetails()->SetBarEnabled(true);
  // Makes Radio0 to Radio2 with Ctrl+0 to Ctrl+2. They share group 1, in which one item at a time
  // is checked, and only Radio0 starts checked.
  for (int i = 0; i < 3; ++i) {
    TXEVMenuItem* radio = NewItem(Form, ("Radio" + std::to_string(i)).c_str(), "Choice");
    radio->SetRadioItem(true);
    radio->SetGroupIndex(1);
    radio->SetChecked(i == 0);
    radio->SetShortCut(vcl::TextToShortCut("Ctrl+" + std::to_string(i)));
    popup->Items()->Add(radio);
  }
  // Starts at the menu's root item and moves down one level per pass: Deep0 lands beside the radio
  // items, Deep1 inside Deep0, and so on to Deep3.
  TXEVMenuItem* parent = popup->Items();
  for (int depth = 0; depth < 4; ++depth) {
    TXEVMenuItem* child = NewItem(Form, ("Deep" + std::to_string(depth)).c_str(), "Deeper");
    child->SubMenuDetails()->SetBackgroundType(btTiled);
    child->SubMenuDetails()->SetTransparentColor(vcl::clWhite);
    parent->Add(child);
    parent = child;
  }
  // After the loop parent is the innermost item, Deep3, so these states apply to it alone and not
  // to the items around it.
  parent->SetEnabled(false);
  parent->SetVisible(false);
  parent->SetDefault(true);
}

// A form menu whose entries stand for the system commands.
void FormMenuForm(TMenuForm* Form) {
  auto* menu = new TXEVFormMenu(Form);
  menu->SetName("FormMenu1");
  for (auto [name, item] : {std::pair{"Move1", sicMove}, std::pair{"Close1", sicClose}}) {
    // The same string serves as component name and caption, so it has to be a valid identifier,
    // unique within the form.
    TXEVMenuItem* entry = NewItem(Form, name, name);
    entry->SetSystemItem(item);
    menu->Items()->Add(entry);
  }
}

// Both files come from one binary image of the form, so they describe the same components. The
// directory in Path must already exist; files of the same name are replaced.
void Write(TMenuForm* Form, const vcl::String& Path) {
  vcl::TMemoryStream binary;
  vcl::TWriter writer(binary);
  writer.WriteRootComponent(Form);
  // The conversion reads from the current position, which writing left at the end.
  binary.SetPosition(0);
  vcl::TFileStream text(Path + ".txt", vcl::fmCreate);
  vcl::ObjectBinaryToText(binary, text);
  // Takes the whole buffer by address and size, so it does not matter that the conversion moved
  // the position. The temporary stream closes the file at the end of the statement.
  vcl::TFileStream(Path + ".bin", vcl::fmCreate).WriteBuffer(binary.Memory(), static_cast<vcl::Longint>(binary.Size()));
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the library raises an exception and 0 once all the
// seeds are written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source dir> <output dir>\n", argv[0]);
    return 2;
  }
  gSourceDir = argv[1];
  const vcl::String output = argv[2];
  try {
    LoadMenuPackage();
    // Each name becomes a file stem: "main-menu" gives main-menu.txt and main-menu.bin in the
    // output directory.
    for (auto [name, build] : {std::pair{"main-menu", &MainMenuForm}, std::pair{"popup-menu", &PopupMenuForm},
                               std::pair{"form-menu", &FormMenuForm}}) {
      // A new form for each seed keeps one builder's components out of the next file; it is freed,
      // with all it owns, at the end of the pass.
      std::unique_ptr<TMenuForm> form(NewMenuForm());
      form->SetName("MenuForm");
      build(form.get());
      Write(form.get(), output + "/" + name);
    }
  } catch (const vcl::Exception& e) {
    // Seeds finished before the exception stay on disk.
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}

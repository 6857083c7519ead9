// Hello, XEV Menus: a first program. A form with the package's menu bar (images from an image
// list, shortcuts) and a popup menu with a gradient side bar, each opened by scripted input on
// the headless desktop and saved to a PNG while it is open.
//
//   hello [OUTPUT-DIR]    writes hello-menu.png and hello-popup.png (default: the current folder)
#include <XEVMenu.h>
#include <vcl/MenuCapture.h>
#include <vcl/Packages.h>
#include <win/Desktop.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace vcl;

namespace {

constexpr const char* kUsage =
    "usage: hello [OUTPUT-DIR]\n"
    "Opens the menu bar and the popup menu of a small form on the headless desktop and saves\n"
    "them, open, to OUTPUT-DIR/hello-menu.png and OUTPUT-DIR/hello-popup.png (default: .).\n"
    "  -h, --help  show this help and exit\n";

// Three 16-pixel images in one strip: a page, a folder and a disk. Fuchsia is transparent.
TImageList* MakeImages(TComponent* Owner) {
  TBitmap strip;
  strip.SetSize(48, 16);
  TCanvas* c = strip.Canvas();
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 48, 16));
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clWhite);
  c->Rectangle(3, 1, 13, 15);
  c->Brush()->SetColor(clYellow);
  c->Rectangle(17, 4, 31, 14);
  c->Brush()->SetColor(clNavy);
  c->Rectangle(33, 1, 47, 15);
  c->Brush()->SetColor(clSilver);
  c->Rectangle(36, 1, 44, 6);
  auto* images = new TImageList(Owner);
  images->AddMasked(&strip, clFuchsia);
  return images;
}

// An entry of Parent, owned by the form as a designed menu's items are.
TXEVMenuItem* Add(TForm* Form, TXEVMenuItem* Parent, const String& Caption, TShortCut Key = 0, int Image = -1) {
  auto* item = new TXEVMenuItem(Form);
  item->SetCaption(Caption);
  item->SetShortCut(Key);
  item->SetImageIndex(Image);
  Parent->Add(item);
  return item;
}

// A divider line; a caption other than "-" is drawn centred on it.
void AddDivider(TForm* Form, TXEVMenuItem* Parent, const String& Caption = "-") {
  Add(Form, Parent, Caption)->SetDivider(true);
}

void Queue(const std::string& Script) {
  std::string error;
  if (!win::xev::QueueInputScript(Script, &error)) throw std::runtime_error("input script: " + error);
}

TXEVMainMenu* MakeMenuBar(TForm* Form, TImageList* Images) {
  auto* bar = new TXEVMainMenu(Form);
  bar->SetImages(Images);
  bar->SelectedFont()->SetColor(clHighlightText);
  TXEVMenuItem* file = Add(Form, bar->Items(), "&File");
  Add(Form, file, "&New", ShortCut('N', {ssCtrl}), 0);
  Add(Form, file, "&Open...", ShortCut('O', {ssCtrl}), 1);
  Add(Form, file, "&Save", ShortCut('S', {ssCtrl}), 2);
  AddDivider(Form, file);
  Add(Form, file, "E&xit", ShortCut(win::VK_F4, {ssAlt}));
  TXEVMenuItem* help = Add(Form, bar->Items(), "&Help");
  Add(Form, help, "&About Hello");
  return bar;
}

TXEVPopupMenu* MakePopup(TForm* Form, TImageList* Images) {
  auto* popup = new TXEVPopupMenu(Form);
  popup->SetImages(Images);
  popup->SelectedFont()->SetColor(clHighlightText);
  // The side bar: a gradient from navy to aqua with a caption written bottom to top.
  TXEVSubMenu* look = popup->PopupDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarCaption("Hello");
  look->SetBarFontColor(clWhite);
  look->SetBarColor(clNavy);
  look->BarAsGradient()->SetFadeToColor(clAqua);
  look->BarAsGradient()->SetActive(true);
  Add(Form, popup->Items(), "&New", ShortCut('N', {ssCtrl}), 0);
  Add(Form, popup->Items(), "&Open...", ShortCut('O', {ssCtrl}), 1);
  Add(Form, popup->Items(), "&Save", ShortCut('S', {ssCtrl}), 2);
  AddDivider(Form, popup->Items(), "More");
  Add(Form, popup->Items(), "&Properties");
  return popup;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = ".";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      std::cerr << "hello: unknown option '" << arg << "'\n" << kUsage;
      return 2;
    }
    if (i > 1) {
      std::cerr << "hello: one output folder only\n" << kUsage;
      return 2;
    }
    out = arg;
  }
  try {
    std::filesystem::create_directories(out);
    InitializePackages();
    win::xev::SetDesktopSize(400, 300);

    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetCaption("Hello, XEV Menus");
    form->SetBounds(20, 20, 360, 240);
    TImageList* images = MakeImages(form);
    MakeMenuBar(form, images);
    form->SetPopupMenu(MakePopup(form, images));
    form->Show();
    Application->ProcessMessages();

    // Alt+F opens File, Down moves to Open; the picture is taken while the menu is open.
    const std::string menu = (out / "hello-menu.png").string();
    if (!CaptureOpenMenu([] { Queue("key Alt+F\nkey Down"); }, menu))
      throw std::runtime_error("the File menu did not open");
    std::cout << "Captured: " << menu << "\n";

    // A right click in the form opens its popup menu where the click was; the cursor then
    // rests on Save.
    win::POINT at{60, 40};
    win::ClientToScreen(form->Handle(), &at);
    const std::string script =
        "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nrclick\nkey Down\nkey Down\nkey Down";
    const std::string popup = (out / "hello-popup.png").string();
    if (!CaptureOpenMenu([&] { Queue(script); }, popup))
      throw std::runtime_error("the popup menu did not open");
    std::cout << "Captured: " << popup << "\n";
    delete form;
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "hello: " << e.what() << "\n";
    return 1;
  }
}

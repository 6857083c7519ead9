#include <XEVMenuClass.h>

#include <algorithm>
#include <memory>

#include <win/ShellApi.h>
#include <win/WinUser.h>

#include <vcl/ExtCtrls.h>
#include <vcl/Graphics.h>
#include <vcl/StdCtrls.h>

#include <XEVDesignResources.h>

using namespace vcl;

const char* const XEVMenusHomePage = "https://xev-menus.example.org/";
const char* const XEVMenusMailAddress = "mailto:menus@xev-menus.example.org";

namespace {

// The widest line of the text column; the dialog is as wide as it and the picture.
const char* const kReferenceLine = "Owner-drawn menus for the class library";

// The text column, by row: the title first, the two links at rows 9 and 12.
struct TAboutLine {
  int Row;
  const char* Text;
};
const TAboutLine kLines[] = {
    {2, kReferenceLine},
    {3, "with side bars, backgrounds,"},
    {4, "images and captioned dividers."},
    {6, "Version 1.0"},
    {8, "On the web:"},
    {11, "Write to us:"},
    {14, "Free to use in your programs."},
};
const int kHomeRow = 9;
const int kMailRow = 12;

// The shell opens the fixed targets of this dialog only; what it answers is not reported.
void OpenLink(const char* Target) {
  win::ShellExecuteA(nullptr, nullptr, Target, nullptr, nullptr, win::SW_SHOWDEFAULT);
}

// Labels size themselves to their text: the dialog is then made wide enough for the widest.
TLabel* AddLabel(TXEVAboutMenusDlgForm* Form, int Left, int Top, const String& Text) {
  auto* label = new TLabel(Form);
  label->SetParent(Form);
  label->SetLeft(Left);
  label->SetTop(Top);
  label->SetCaption(Text);
  return label;
}

TLabel* AddLink(TXEVAboutMenusDlgForm* Form, int L, int Row, const char* Target) {
  TLabel* link = AddLabel(Form, 170, Row * L, Target);
  link->Font()->SetStyle({fsBold, fsUnderline});
  link->Font()->SetColor(clBlue);
  link->SetCursor(crHandPoint);
  link->OnClick = [Target](TObject*) { OpenLink(Target); };
  return link;
}

}  // namespace

void LayoutMenusAbout(TXEVAboutMenusDlgForm* Form) {
  Form->SetCaption("About XEV Menus");
  Form->SetBorderStyle(bsSingle);
  Form->SetBorderIcons({});
  Form->SetPosition(poScreenCenter);
  Form->Font()->SetSize(8);
  // A form has no canvas of its own here; a bitmap's canvas with the form's font measures alike.
  TBitmap measure;
  measure.Canvas()->SetFont(Form->Font());
  const int L = measure.Canvas()->TextHeight("W");
  Form->SetClientWidth(160 + measure.Canvas()->TextWidth(kReferenceLine));
  Form->SetClientHeight(19 * L + 4);

  auto* image = new TImage(Form);
  image->SetParent(Form);
  image->SetBounds(0, 0, 156, 16 * L + L / 2);
  LoadXEVBitmapResource(image->Picture()->Bitmap(), "TXEVMENUABOUTRES");
  image->SetCenter(true);
  image->SetCursor(crHandPoint);
  image->OnClick = [](TObject*) { OpenLink(XEVMenusHomePage); };

  TLabel* title = AddLabel(Form, 157, L / 2, "XEV Menus");
  title->Font()->SetStyle({fsBold});
  title->Font()->SetSize(Form->Font()->Size() + 2);
  for (const TAboutLine& line : kLines) AddLabel(Form, 157, line.Row * L, line.Text);
  AddLink(Form, L, kHomeRow, XEVMenusHomePage);
  AddLink(Form, L, kMailRow, XEVMenusMailAddress);
  int widest = 0;
  for (int i = 0; i < Form->ControlCount(); ++i)
    if (auto* label = dynamic_cast<TLabel*>(Form->Controls(i))) widest = std::max(widest, label->BoundsRect().right);
  Form->SetClientWidth(std::max(Form->ClientWidth(), widest + 8));

  auto* frame = new TBevel(Form);
  frame->SetParent(Form);
  frame->SetShape(bsFrame);
  frame->SetBounds(154, 2 * L - 3, Form->ClientWidth() - 158, 5 * L + 6);
  auto* separator = new TBevel(Form);
  separator->SetParent(Form);
  separator->SetShape(bsTopLine);
  separator->SetBounds(0, 17 * L, Form->ClientWidth(), 2);

  auto* button = new TButton(Form);
  button->SetParent(Form);
  button->SetCaption("OK");
  button->SetDefault(true);
  button->SetCancel(true);
  button->SetModalResult(mrCancel);
  button->SetBounds(Form->ClientWidth() - 80, Form->ClientHeight() - 5 - (L + 10), 75, L + 10);
}

void ShowMenusAbout() {
  std::unique_ptr<TXEVAboutMenusDlgForm> form(new TXEVAboutMenusDlgForm(Application));
  LayoutMenusAbout(form.get());
  form->ShowModal();
}

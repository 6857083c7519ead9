// The about dialog: its layout from the text height and its links opened through the shell.
#include <memory>

#include <vcl/ExtCtrls.h>
#include <vcl/StdCtrls.h>
#include <win/Desktop.h>
#include <win/ShellApi.h>

#include "DesignFixture.h"

using namespace vcl;

namespace {

std::string Bounds(TControl* Control) {
  TRect r = Control->BoundsRect();
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}
std::string Bounds(int Left, int Top, int Right, int Bottom) {
  return std::to_string(Left) + "," + std::to_string(Top) + "," + std::to_string(Right) + "," + std::to_string(Bottom);
}

TLabel* LinkTo(TCustomForm* Form, const String& Target) {
  for (int i = 0; i < Form->ControlCount(); ++i)
    if (auto* label = dynamic_cast<TLabel*>(Form->Controls(i)); label && label->Caption() == Target) return label;
  return nullptr;
}

TEST_F(DesignTime, TheAboutDialogIsLaidOutFromTheTextHeight) {
  std::unique_ptr<TXEVAboutMenusDlgForm> dialog(new TXEVAboutMenusDlgForm(Application));
  LayoutMenusAbout(dialog.get());
  TBitmap measure;
  measure.Canvas()->SetFont(dialog->Font());
  const int L = measure.Canvas()->TextHeight("W");
  EXPECT_EQ(dialog->ClientHeight(), 19 * L + 4);
  EXPECT_EQ(dialog->BorderStyle(), bsSingle);
  EXPECT_TRUE(dialog->BorderIcons().Empty());
  EXPECT_EQ(dialog->Position(), poScreenCenter);

  TLabel* home = LinkTo(dialog.get(), XEVMenusHomePage);
  TLabel* mail = LinkTo(dialog.get(), XEVMenusMailAddress);
  ASSERT_TRUE(home && mail);
  EXPECT_EQ(home->Left(), 170);
  EXPECT_EQ(home->Top(), 9 * L);
  EXPECT_EQ(mail->Top(), 12 * L);
  EXPECT_EQ(home->Font()->Color(), clBlue);
  EXPECT_EQ(home->Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(home->Cursor(), crHandPoint);

  TImage* image = nullptr;
  TButton* button = nullptr;
  for (int i = 0; i < dialog->ControlCount(); ++i) {
    if (!image) image = dynamic_cast<TImage*>(dialog->Controls(i));
    if (!button) button = dynamic_cast<TButton*>(dialog->Controls(i));
  }
  ASSERT_TRUE(image && button);
  EXPECT_EQ(Bounds(image), Bounds(0, 0, 156, 16 * L + L / 2));
  EXPECT_EQ(image->Picture()->Width(), 150);
  EXPECT_TRUE(image->Center());
  EXPECT_EQ(Bounds(button), Bounds(dialog->ClientWidth() - 80, dialog->ClientHeight() - 5 - (L + 10),
                                   dialog->ClientWidth() - 5, dialog->ClientHeight() - 5));
  EXPECT_EQ(button->ModalResult(), mrCancel);
  EXPECT_TRUE(button->Default());
}

// Every text is shown whole: each label is as wide as its text in its own font, and inside the
// dialog.
TEST_F(DesignTime, NoTextOfTheAboutDialogIsClipped) {
  std::unique_ptr<TXEVAboutMenusDlgForm> dialog(new TXEVAboutMenusDlgForm(Application));
  LayoutMenusAbout(dialog.get());
  int labels = 0;
  for (int i = 0; i < dialog->ControlCount(); ++i) {
    auto* label = dynamic_cast<TLabel*>(dialog->Controls(i));
    if (!label) continue;
    ++labels;
    TBitmap measure;
    measure.Canvas()->SetFont(label->Font());
    EXPECT_GE(label->Width(), measure.Canvas()->TextWidth(label->Caption())) << label->Caption();
    EXPECT_GE(label->Height(), measure.Canvas()->TextHeight(label->Caption())) << label->Caption();
    EXPECT_LE(label->BoundsRect().right, dialog->ClientWidth()) << label->Caption();
  }
  EXPECT_EQ(labels, 10);
}

// Enter presses the default button and Esc the cancel button (the one button is both), as in any
// dialog of the class library; a key with a modifier held presses nothing.
TEST_F(DesignTime, EnterAndEscPressTheAboutDialogsButton) {
  for (const char* script : {"key Enter\n", "key Esc\n", "key Shift+Enter\n"}) {
    std::unique_ptr<TXEVAboutMenusDlgForm> dialog(new TXEVAboutMenusDlgForm(Application));
    LayoutMenusAbout(dialog.get());
    int pressed = 0;
    for (int i = 0; i < dialog->ControlCount(); ++i)
      if (auto* button = dynamic_cast<TButton*>(dialog->Controls(i)))
        button->OnClick = [&pressed](TObject*) { ++pressed; };
    std::string error;
    ASSERT_TRUE(win::xev::QueueInputScript(script, &error)) << error;
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(pressed, std::string(script) == "key Shift+Enter\n" ? 0 : 1) << script;
  }
}

// Clicks on the picture and both links reach the shell with the default verb; the button closes
// the dialog, which is then freed.
TEST_F(DesignTime, ShowMenusAboutOpensItsLinksThroughTheShellAndFreesItself) {
  // A twin of the dialog tells where its parts will be: it is centred on the screen alike.
  std::unique_ptr<TXEVAboutMenusDlgForm> twin(new TXEVAboutMenusDlgForm(Application));
  LayoutMenusAbout(twin.get());
  twin->Show();
  std::string script = MoveTo(LinkTo(twin.get(), XEVMenusMailAddress), TPoint(3, 3)) + "click\n" +
                       MoveTo(LinkTo(twin.get(), XEVMenusHomePage), TPoint(3, 3)) + "click\n" +
                       MoveTo(twin.get(), TPoint(40, 40)) + "click\n" +
                       MoveTo(twin.get(), TPoint(twin->ClientWidth() - 40, twin->ClientHeight() - 10)) + "click\n";
  twin.reset();
  std::string error;
  ASSERT_TRUE(win::xev::QueueInputScript(script, &error)) << error;
  int before = Application->ComponentCount();
  ShowMenusAbout();
  EXPECT_EQ(Application->ComponentCount(), before) << "freed once closed";

  const auto& requests = win::xev::ShellRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].file, XEVMenusMailAddress);
  EXPECT_EQ(requests[1].file, XEVMenusHomePage);
  EXPECT_EQ(requests[2].file, XEVMenusHomePage) << "the picture opens the first link";
  for (const auto& request : requests) {
    EXPECT_TRUE(request.operation.empty());
    EXPECT_TRUE(request.parameters.empty());
  }
}

TEST_F(DesignTime, TheBuildersAboutEntryAndTheInspectorShowTheDialog) {
  designer->SelectComponent(menu);
  int before = Application->ComponentCount();
  session.Inspector().Edit("AboutMenus");  // no input: the dialog's loop ends at once, cancelled
  EXPECT_EQ(Application->ComponentCount(), before);
  OpenBuilder();
  before = Application->ComponentCount();
  XEVMenuBuilder->TreePopupMenu->Items()->Items(4)->Click();
  EXPECT_EQ(Application->ComponentCount(), before);
}

}  // namespace

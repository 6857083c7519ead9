// Popping a popup menu up: where it opens for each alignment, the right button choosing an
// entry, OnPopup before the menu is shown, the help context of its top level, and its own
// top-level settings.
#include <ComponentFixture.h>
#include <WhileOpen.h>
#include <vcl/Filer.h>
#include <vcl/Streams.h>

#include "PopupItems.h"

namespace {

using namespace vcl;

class PopupTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    form = NewForm();
    form->Show();
    popup = new TXEVPopupMenu(form);
    for (const char* caption : {"&Cut", "&Copy", "&Paste"}) AddItem(form, popup->Items(), caption, &clicks);
    Application->ProcessMessages();
  }
  TForm* form = nullptr;
  TXEVPopupMenu* popup = nullptr;
  ClickCount clicks;
};

struct AlignmentCase {
  const char* name;
  TPopupAlignment alignment;
  // Where X falls on the menu's window, from its left edge, for a window `width` wide.
  int (*offset)(int width);
};

class PopupAlignmentTest : public PopupTest, public ::testing::WithParamInterface<AlignmentCase> {};

// The popup's window frames its entries by 3 pixels on each side.
TEST_P(PopupAlignmentTest, OpensAlignedOnXAndTheRightButtonChooses) {
  popup->SetPopupAlignment(GetParam().alignment);
  const win::HMENU menu = popup->Items()->Handle();
  win::RECT entry{};
  WhileOpen open(popup, {[&] {
                   entry = EntryRect(menu, 0);
                   ClickEntry(menu, 1, win::xev::MouseButton::Right);
                 }});
  popup->Popup(400, 300);
  Application->ProcessMessages();

  ASSERT_EQ(open.StepsRun(), 1u);
  const int left = entry.left - 3, width = entry.right + 3 - left;
  EXPECT_EQ(left + GetParam().offset(width), 400);
  EXPECT_EQ(entry.top, 300 + 3);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(clicks.last, popup->Items()->Items(1));
}

INSTANTIATE_TEST_SUITE_P(Alignments, PopupAlignmentTest,
                         ::testing::Values(AlignmentCase{"Left", paLeft, [](int) { return 0; }},
                                           AlignmentCase{"Right", paRight, [](int width) { return width; }},
                                           AlignmentCase{"Center", paCenter, [](int width) { return width / 2; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The handler changes the items; the menu shown is the changed one.
TEST_F(PopupTest, OnPopupRunsFirstAndItsChangesAreShown) {
  struct Handler {
    void Popup(TObject* Sender) {
      sender = Sender;
      menu->Items()->Items(0)->SetVisible(false);
      added = AddItem(menu->Owner(), menu->Items(), "Select &All");
    }
    TXEVPopupMenu* menu;
    TObject* sender = nullptr;
    TXEVMenuItem* added = nullptr;
  } handler{popup};
  popup->OnPopup = TNotifyEvent(&handler, &Handler::Popup);
  const win::HMENU menu = popup->Items()->Handle();
  std::vector<win::UINT> shown;
  WhileOpen open(popup, {[&] {
                   for (int i = 0; i < win::GetMenuItemCount(menu); ++i) shown.push_back(win::GetMenuItemID(menu, i));
                   ClickEntry(menu, 2);
                 }});
  popup->Popup(200, 200);
  Application->ProcessMessages();

  EXPECT_EQ(handler.sender, popup);
  TXEVMenuItem* root = popup->Items();
  EXPECT_EQ(shown,
            (std::vector<win::UINT>{root->Items(1)->Command(), root->Items(2)->Command(), handler.added->Command()}));
  // The new item was measured and painted by the component like the others.
  EXPECT_GT(handler.added->MeasuredWidth(), 0);
}

// As a control's context menu it is popped up by the control: the component's own menu, drawn by
// it, where the right button was released.
TEST_F(PopupTest, AControlPopsItUpAsItsContextMenu) {
  form->SetPopupMenu(popup);
  const win::HMENU menu = popup->Items()->Handle();
  win::RECT entry{};
  WhileOpen open(popup, {[&] {
                   entry = EntryRect(menu, 0);
                   ClickEntry(menu, 2);
                 }});
  const TPoint at = form->ClientToScreen(TPoint(50, 40));
  win::xev::MoveMouse(at.x, at.y);
  win::xev::Click(win::xev::MouseButton::Right);
  Application->ProcessMessages();

  ASSERT_EQ(open.StepsRun(), 1u);
  EXPECT_EQ(entry.left - 3, at.x);
  EXPECT_EQ(entry.top - 3, at.y);
  EXPECT_EQ(clicks.last, popup->Items()->Items(2));
  EXPECT_GT(popup->Items()->Items(2)->MeasuredWidth(), 0);
}

// A caption of a million characters: the entry measures as wide as its text, but the menu's
// window stays inside the screen and every entry paints without an error (each paints through a
// bitmap of the part that can be seen); a click still chooses the entry.
TEST_F(PopupTest, AHugeCaptionOpensInAWindowNoLargerThanTheScreen) {
  TXEVMenuItem* huge = AddItem(form, popup->Items(), String(1 << 20, 'W'), &clicks);
  std::vector<String> errors;
  Application->OnException = [&](TObject*, const Exception& E) { errors.push_back(E.Message()); };
  const win::HMENU menu = popup->Items()->Handle();
  win::RECT window{};
  WhileOpen open(popup, {[&] {
                   win::GetWindowRect(win::FindWindowA("#32768", nullptr), &window);
                   win::xev::MoveMouse(window.left + 20, EntryRect(menu, 3).top + 4);
                   win::xev::Click();
                 }});
  popup->Popup(100, 100);
  Application->ProcessMessages();
  Application->OnException = nullptr;

  ASSERT_EQ(open.StepsRun(), 1u);
  EXPECT_EQ(errors, std::vector<String>{});
  EXPECT_GT(huge->MeasuredWidth(), 1000000);
  const win::SIZE screen = win::xev::GetDesktopSize();
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.right, screen.cx);
  EXPECT_EQ(clicks.last, huge);
}

// A popup in two columns has one side bar, as high as the popup, down the first column: the bar
// rendered for it is as high as the taller column, and the second column shows none of it.
TEST_F(PopupTest, APopupInTwoColumnsHasOneBarTheHeightOfThePopup) {
  popup->SetNewStyles(false);  // a break is kept only while the menu draws no entries itself
  for (const char* caption : {"&Undo", "&Redo", "&Find"})
    AddItem(form, popup->Items(), caption)->SetBreak(std::string(caption) == "&Undo" ? ::mbBreak : ::mbNone);
  popup->SetNewStyles(true);
  TXEVSubMenu* details = popup->PopupDetails();
  details->SetEnabled(true);
  details->SetBarEnabled(true);
  details->SetBarColor(clRed);
  win::RECT first{}, firstEnd{}, second{}, secondEnd{}, window{};
  win::HBITMAP picture = nullptr;
  const win::HMENU menu = popup->Items()->Handle();
  WhileOpen open(popup, {[&] {
                   first = EntryRect(menu, 0);
                   firstEnd = EntryRect(menu, 2);
                   second = EntryRect(menu, 3);
                   secondEnd = EntryRect(menu, 5);
                   const win::HWND shown = win::FindWindowA("#32768", nullptr);
                   win::GetWindowRect(shown, &window);
                   picture = win::xev::CaptureWindow(shown);
                 }});
  popup->Popup(100, 100);
  Application->ProcessMessages();
  ASSERT_EQ(open.StepsRun(), 1u);
  ASSERT_NE(picture, nullptr);
  TBitmap shot;
  shot.SetHandle(picture);

  ASSERT_EQ(second.top, first.top) << "the fourth entry opens a second column";
  const auto at = [&](const win::RECT& Entry, int X, int Y) {
    return shot.Canvas()->Pixels(Entry.left - window.left + X, Y - window.top);
  };
  EXPECT_EQ(at(first, 0, first.top), clRed);
  EXPECT_EQ(at(first, 14, first.top + 1), clRed);
  EXPECT_EQ(at(first, 0, firstEnd.bottom - 1), clRed);
  EXPECT_EQ(BarBitmap->Height(), firstEnd.bottom - first.top) << "the bar is as high as one column";
  for (int y = second.top; y < secondEnd.bottom; ++y) EXPECT_NE(at(second, 1, y), clRed) << y;
}

// F1 with no entry selected asks for the help of the popup's top level, kept on the root item.
TEST_F(PopupTest, HelpOnTheTopLevelUsesThePopupsHelpContext) {
  popup->SetHelpContext(4711);
  EXPECT_EQ(popup->Items()->HelpContext(), 4711);
  popup->Items()->SetHelpContext(815);
  EXPECT_EQ(popup->HelpContext(), 815);

  WhileOpen open(popup, {[] { win::xev::PressKey(win::VK_F1); }});
  popup->Popup(200, 200);
  ASSERT_FALSE(Application->HelpCalls().empty());
  EXPECT_EQ(Application->HelpCalls().back(), (THelpCall{HELP_CONTEXT, 815}));
}

// The pixel just inside the popup's frame, above the first entry's text, while the popup is open.
TColor LeftEdgeColor(TXEVPopupMenu* Popup) {
  const win::HMENU menu = Popup->Items()->Handle();
  TColor color = clNone;
  WhileOpen open(Popup, {[&] {
                   const win::RECT entry = EntryRect(menu, 0);
                   const win::HBITMAP screen = win::xev::CaptureScreen();
                   const win::HDC dc = win::CreateCompatibleDC(nullptr);
                   const win::HGDIOBJ old = win::SelectObject(dc, screen);
                   color = static_cast<TColor>(win::GetPixel(dc, entry.left + 1, entry.top + 1));
                   win::SelectObject(dc, old);
                   win::DeleteDC(dc);
                   win::DeleteObject(screen);
                 }});
  Popup->Popup(300, 200);
  return color;
}

TEST_F(PopupTest, PopupDetailsTakeOverTheTopLevelFromTheirFirstChange) {
  TXEVMenuItem* root = popup->Items();
  EXPECT_EQ(root->SubMenuDetails(), root->OwnSubMenuDetails());
  EXPECT_EQ(LeftEdgeColor(popup), ColorToRGB(clMenu));

  // The first change hands the top level to PopupDetails; a side bar needs both switches.
  popup->PopupDetails()->SetEnabled(true);
  EXPECT_EQ(root->SubMenuDetails(), popup->PopupDetails());
  EXPECT_EQ(LeftEdgeColor(popup), ColorToRGB(clMenu));

  BarBitmapOwner = root;
  popup->PopupDetails()->SetBarEnabled(true);
  EXPECT_EQ(BarBitmapOwner, nullptr);
  EXPECT_EQ(LeftEdgeColor(popup), ColorToRGB(clNavy));
}

// Read from a form file, the settings fill the component's own instance, which then paints the
// top level.
TEST_F(PopupTest, PopupDetailsReadFromAFormFileTakeOverTheTopLevel) {
  form->SetName("Form1");
  popup->SetName("Popup1");
  popup->PopupDetails()->SetEnabled(true);
  popup->PopupDetails()->SetBarEnabled(true);
  const std::string text = ComponentToText(form);
  delete form;

  TForm* read = NewForm();
  TMemoryStream stream;
  stream.WriteBuffer(text.data(), static_cast<Longint>(text.size()));
  stream.SetPosition(0);
  ReadComponentStream(stream, read);
  read->Show();
  auto* again = dynamic_cast<TXEVPopupMenu*>(read->FindComponent("Popup1"));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->PopupDetails()->BarEnabled());
  EXPECT_EQ(again->Items()->SubMenuDetails(), again->PopupDetails());
  EXPECT_EQ(LeftEdgeColor(again), ColorToRGB(clNavy));
}

// Writing PopupDetails only points the property elsewhere: the instance stays its owner's, and
// the writer going leaves it serving its owner.
TEST_F(PopupTest, AMenuGivenAnothersPopupDetailsLeavesThemWorkingWhenItGoes) {
  auto* borrower = new TXEVPopupMenu(form);
  borrower->SetPopupDetails(popup->PopupDetails());
  delete borrower;

  popup->PopupDetails()->SetEnabled(true);
  popup->PopupDetails()->SetBarEnabled(true);
  EXPECT_EQ(popup->Items()->SubMenuDetails(), popup->PopupDetails());
  EXPECT_EQ(LeftEdgeColor(popup), ColorToRGB(clNavy));
}

// A popup menu without a window shows nothing and raises nothing.
TEST_F(PopupTest, WithoutAWindowNothingIsShown) {
  std::unique_ptr<TXEVPopupMenu> alone(new TXEVPopupMenu(nullptr));
  int popups = 0;
  struct Counter {
    void Popup(TObject*) { ++*count; }
    int* count;
  } counter{&popups};
  alone->OnPopup = TNotifyEvent(&counter, &Counter::Popup);
  EXPECT_NO_THROW(alone->Popup(10, 10));
  EXPECT_EQ(popups, 1);
}

}  // namespace

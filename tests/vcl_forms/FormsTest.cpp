// Forms, windowed controls and the application's message handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <win/Desktop.h>
#include <win/WinUser.h>

#include "FormsFixture.h"

using namespace vcl;

namespace {

// The first form a test makes becomes the application's main form, so the order of the MakeForm
// calls matters below: the MDI and closing tests depend on which form came first.
class Forms : public FreshApplication {
 protected:
  // CreateForm fills the pointer it is handed, and the form belongs to the application, so no test
  // deletes one. The fixed 300 by 200 size at (40, 40) is what later tests calculate with.
  TForm* MakeForm() {
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->SetBounds(40, 40, 300, 200);
    return form;
  }
  // Records the messages a control's procedure sees, then lets the control handle them.
  void Record(TControl* control) {
    // The message is noted before it is handled, so a message that sends others while being
    // handled still stands ahead of them in the list. The call goes straight to WndProc because
    // calling WindowProc here would call this lambda again.
    control->WindowProc = [this, control](TMessage& m) {
      seen.push_back(m.Msg);
      control->WndProc(m);
    };
  }
  // Belongs to the fixture and not to a test body, because a recorded control may still get
  // messages while TearDown frees the forms.
  std::vector<win::UINT> seen;
};

TEST_F(Forms, RecreatingAWindowDestroysItWhileTheControlLivesAndMakesANewOne) {
  TForm* form = MakeForm();
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  form->Show();
  // Both handles are kept as plain values, since after the recreation the controls can no longer
  // tell what their old windows were.
  win::HWND oldForm = form->Handle(), oldPanel = panel->Handle();
  auto proc = win::GetWindowLongPtrA(oldForm, win::GWLP_WNDPROC);
  // Recording starts after the first window exists, so a WM_CREATE in the list can come only from
  // the recreation.
  Record(form);

  form->RecreateWnd();

  EXPECT_FALSE(win::IsWindow(oldForm));
  EXPECT_FALSE(win::IsWindow(oldPanel));
  ASSERT_TRUE(form->HandleAllocated());
  EXPECT_NE(form->Handle(), oldForm);
  EXPECT_TRUE(win::IsWindow(form->Handle()));
  EXPECT_EQ(win::GetWindowLongPtrA(form->Handle(), win::GWLP_WNDPROC), proc) << "the control's own procedure";
  EXPECT_EQ(TWinControl::FindControl(form->Handle()), form);
  EXPECT_EQ(TWinControl::FindControl(oldForm), nullptr);
  EXPECT_EQ(win::GetParent(panel->Handle()), form->Handle()) << "the children come back with the window";

  // Gives the position of a message's first occurrence, or seen.size() if it never came. The two
  // ASSERT_LT lines rule that out first: a missing WM_CREATE would otherwise count as the latest
  // message and satisfy the last comparison.
  auto at = [&](win::UINT msg) { return std::find(seen.begin(), seen.end(), msg) - seen.begin(); };
  ASSERT_LT(at(win::WM_DESTROY), static_cast<long>(seen.size()));
  ASSERT_LT(at(win::WM_CREATE), static_cast<long>(seen.size()));
  EXPECT_LT(at(win::WM_DESTROY), at(win::WM_NCDESTROY));
  EXPECT_LT(at(win::WM_NCDESTROY), at(win::WM_CREATE)) << "the old window dies before the new one is made";
}

TEST_F(Forms, AWindowDestroyedFromOutsideIsMadeAgainOnRequest) {
  TForm* form = MakeForm();
  win::HWND old = form->Handle();
  win::DestroyWindow(old);
  // Has to be asked before Handle(), because Handle() makes a new window when there is none.
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_NE(form->Handle(), old);
}

TEST_F(Forms, AnMDIChildLivesInTheFrameAndIsNeverActive) {
  TForm* frame = MakeForm();
  // This is the main form, and it needs the frame style before another form can become an MDI
  // child.
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  TForm* child = MakeForm();
  child->SetFormStyle(fsMDIChild);
  child->SetBounds(10, 10, 120, 80);
  child->Show();

  // The frame's MDI client covers its client area and holds the child.
  ASSERT_NE(frame->ClientHandle(), nullptr);
  EXPECT_EQ(win::GetParent(frame->ClientHandle()), frame->Handle());
  EXPECT_EQ(win::GetParent(child->Handle()), frame->ClientHandle());
  auto covers = [&] {
    win::RECT client{}, area{};
    win::GetClientRect(frame->Handle(), &area);
    win::GetWindowRect(frame->ClientHandle(), &client);
    // GetWindowRect answers in screen coordinates and GetClientRect in client ones, so the
    // rectangle is brought into the frame's client area before they are compared. A RECT passes as
    // two points, hence the count of 2.
    win::MapWindowPoints(nullptr, frame->Handle(), reinterpret_cast<win::LPPOINT>(&client), 2);
    return client.left == 0 && client.top == 0 && client.right == area.right && client.bottom == area.bottom;
  };
  EXPECT_TRUE(covers());
  frame->SetBounds(0, 0, 420, 330);
  EXPECT_TRUE(covers()) << "it follows the frame's size";
  EXPECT_EQ(win::GetActiveWindow(), frame->Handle());
  EXPECT_EQ(Screen->ActiveForm(), frame);

  // A click on the child activates the frame, not the child.
  win::POINT inside{20, 20};
  // The point lies 20 pixels into the child's client area and is turned into a screen position for
  // the mouse.
  win::ClientToScreen(child->Handle(), &inside);
  win::xev::MoveMouse(inside.x, inside.y);
  win::xev::Click();
  Application->ProcessMessages();
  EXPECT_EQ(win::GetActiveWindow(), frame->Handle());
  EXPECT_FALSE(child->Active());
}

// A form brought to the front comes above the form that covered it, as the menu builder's
// window does when it is asked for again.
TEST_F(Forms, BringToFrontRaisesTheFormsWindow) {
  TForm* back = MakeForm();
  back->Show();
  TForm* front = MakeForm();
  front->SetBounds(100, 80, 300, 200);
  front->Show();
  Application->ProcessMessages();
  // The back form covers x 40 to 340 and y 40 to 240, the front one x 100 to 400 and y 80 to 280.
  // The point (150, 120) lies in both, so whichever window is on top answers for it.
  const win::POINT overlap{150, 120};
  ASSERT_EQ(win::WindowFromPoint(overlap), front->Handle());
  back->BringToFront();
  Application->ProcessMessages();
  EXPECT_EQ(win::WindowFromPoint(overlap), back->Handle());
}

// Left, Top, Width and Height say where the window is, also when the system placed it.
TEST_F(Forms, TheBoundsFollowTheWindowWhereverTheSystemPutsIt) {
  TForm* frame = MakeForm();
  frame->SetPosition(poScreenCenter);
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  auto bounds = [](TWinControl* c) { return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()}; };
  // On a 1024 by 768 screen, for example, a 300 by 200 form would be expected at ((1024 - 300) /
  // 2, (768 - 200) / 2) = (362, 284).
  EXPECT_EQ(bounds(frame), (std::vector<int>{(Screen->Width() - 300) / 2, (Screen->Height() - 200) / 2, 300, 200}));

  // The window is changed behind the form's back, through the system call and not a setter, so the
  // properties are right only if the form takes its bounds from the window.
  win::ShowWindow(frame->Handle(), win::SW_MAXIMIZE);
  win::RECT r{};
  win::GetWindowRect(frame->Handle(), &r);
  EXPECT_EQ(bounds(frame), (std::vector<int>{r.left, r.top, r.right - r.left, r.bottom - r.top}));

  TForm* child = MakeForm();
  child->SetFormStyle(fsMDIChild);
  child->Show();
  win::MoveWindow(child->Handle(), 7, 9, 150, 100, win::TRUE);
  EXPECT_EQ(bounds(child), (std::vector<int>{7, 9, 150, 100})) << "in the frame's client area";
  // Setting one bound must start from the rectangle the system set. With stale values the width
  // would jump back from 150.
  child->SetLeft(20);
  win::GetWindowRect(child->Handle(), &r);
  // The MDI client fills the frame's client area from its top left corner, so a child's Left is
  // the same number in both.
  win::MapWindowPoints(nullptr, frame->Handle(), reinterpret_cast<win::LPPOINT>(&r), 2);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.right - r.left, 150);
}

TEST_F(Forms, AnMDIChildNeedsAnMDIFrame) {
  // The main form keeps the normal style here, so there is no frame that could hold a child.
  MakeForm();
  TForm* form = MakeForm();
  EXPECT_THROW(form->SetFormStyle(fsMDIChild), EInvalidOperation);
  EXPECT_EQ(form->FormStyle(), fsNormal);
}

TEST_F(Forms, ReleaseFreesTheFormAfterTheMessagesAlreadyQueued) {
  MakeForm();  // the main form
  TForm* form = MakeForm();
  bool freed = false;
  form->OnDestroy = [&](TObject*) { freed = true; };
  // The window is made before recording starts, which keeps the creation messages out of the list
  // and lets WM_USER be its first entry.
  form->HandleNeeded();
  Record(form);
  win::PostMessageA(form->Handle(), win::WM_USER, 0, 0);
  form->Release();
  // Release only queues the form's end, so the form still stands until the messages are processed.
  // The posted WM_USER is ahead in the queue and reaches a living form.
  EXPECT_FALSE(freed);
  Application->ProcessMessages();
  EXPECT_TRUE(freed);
  EXPECT_EQ(seen.front(), win::WM_USER);
  EXPECT_EQ(Screen->FormCount(), 1);
}

TEST_F(Forms, CloseActions) {
  TForm* main = MakeForm();
  TForm* form = MakeForm();
  form->Show();
  // The handler starts from caHide, the default for this form, and replaces it with this variable,
  // so the test steers each Close by changing it. With caNone the form stays open.
  TCloseAction answer = caNone;
  form->OnClose = [&](TObject*, TCloseAction& action) {
    EXPECT_EQ(action, caHide);
    action = answer;
  };
  form->Close();
  EXPECT_TRUE(form->Visible());
  answer = caHide;
  form->Close();
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(win::IsWindowVisible(form->Handle()));

  answer = caFree;
  // From here on the pointer must not be used: the form is freed while the messages are processed,
  // so the outcome is read from the screen's form count.
  form->Close();
  Application->ProcessMessages();
  EXPECT_EQ(Screen->FormCount(), 1);

  // A refusal in OnCloseQuery stops the close, so the program keeps running. Once the handler is
  // cleared, the same call ends it.
  main->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  main->Close();
  EXPECT_FALSE(Application->Terminated());
  main->OnCloseQuery = nullptr;
  main->Close();
  EXPECT_TRUE(Application->Terminated()) << "closing the main form ends the program";
}

TEST_F(Forms, ShowModalEndsWithTheModalResultOrCancelledWhenTheInputEnds) {
  TForm* main = MakeForm();
  main->Show();
  auto* dialog = new TForm(Application);
  dialog->OnKeyDown = [dialog](TObject*, Word& key, TShiftState) {
    if (key == win::VK_RETURN) dialog->SetModalResult(mrOk);
  };
  // ShowModal doesn't return until the dialog is finished, so the key must be waiting beforehand.
  // The modal loop then delivers it to OnKeyDown, which sets the result that ends the loop.
  win::xev::PressKey(win::VK_RETURN);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(win::IsWindowEnabled(main->Handle()));

  // No key is waiting this time, so the loop runs out of input and gives mrCancel. It also shows
  // that mrOk from the first run isn't carried over.
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  // A form that is already visible can't be shown modally.
  dialog->Show();
  EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
}

TEST_F(Forms, AHandlerThatFailsIsReportedAndTheProgramGoesOn) {
  TForm* form = MakeForm();
  form->Show();
  form->OnKeyDown = [](TObject*, Word&, TShiftState) { throw EInvalidOperation("Broken handler"); };
  std::vector<std::string> reported;
  Application->OnException = [&](TObject* sender, const Exception& e) {
    reported.push_back((sender == form ? "form: " : "?: ") + e.Message());
  };
  win::xev::PressKey('A');
  // The second key shows that message handling survives the first exception: two keys must give
  // two reports.
  win::xev::PressKey('B');
  win::xev::PumpUntilIdle();
  EXPECT_EQ(reported, (std::vector<std::string>{"form: Broken handler", "form: Broken handler"}));

  // Without a handler the message goes to the error stream.
  Application->OnException = nullptr;
  ::testing::internal::CaptureStderr();
  // HandleException is given the sender but no exception, so it is called inside the catch block,
  // while the exception is still the current one.
  try {
    throw EConvertError("Bad number");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Bad number"), std::string::npos);
}

TEST_F(Forms, AlignedChildrenShareTheClientArea) {
  TForm* form = MakeForm();
  // The client size is set, not the outer one, so the frame and caption don't enter the sums: 30
  // of the 100 rows go to the top panel and 70 are left for the other.
  form->SetClientWidth(200);
  form->SetClientHeight(100);
  auto* top = new TPanel(form);
  top->SetHeight(30);
  top->SetAlign(alTop);
  top->SetParent(form);
  auto* client = new TPanel(form);
  client->SetAlign(alClient);
  client->SetParent(form);
  auto* label = new TLabel(form);
  label->SetParent(client);
  label->SetBounds(5, 5, 50, 15);

  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(top->BoundsRect().bottom, 30);
  EXPECT_EQ(top->Width(), 200);
  EXPECT_EQ(client->Top(), 30);
  EXPECT_EQ(client->Height(), 70);
  // The label starts 5 pixels into its parent, so its own origin and the parent's x of 5 must be
  // the same screen column.
  EXPECT_EQ(label->ClientToScreen(TPoint(0, 0)).x, client->ClientToScreen(TPoint(5, 0)).x);
  EXPECT_EQ(client->ControlAtPos(TPoint(10, 10)), label);
}

TEST_F(Forms, HelpCallsAndHintsReachTheApplication) {
  std::vector<THelpCall> offered;
  Application->OnHelp = [&](Word command, Longint data, bool&) {
    offered.push_back({command, data});
    return true;
  };
  // HelpContext is expected to arrive as an ordinary HELP_CONTEXT command with the number as its
  // data. The application also keeps its own list of the calls, checked against the same values.
  Application->HelpContext(120);
  Application->HelpCommand(HELP_CONTEXTPOPUP, 7);
  std::vector<THelpCall> expected{{HELP_CONTEXT, 120}, {HELP_CONTEXTPOPUP, 7}};
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(Application->HelpCalls(), expected);

  int hints = 0;
  Application->OnHint = [&](TObject*) { ++hints; };
  Application->SetHint("Opens a file");
  // Setting the same text again is no change, so OnHint must have run once after both calls.
  Application->SetHint("Opens a file");
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(Application->Hint(), "Opens a file");
}

TEST_F(Forms, TheApplicationWindowHasTheButtonsSystemMenu) {
  EXPECT_TRUE(win::IsWindow(Application->Handle()));
  EXPECT_FALSE(win::IsWindowVisible(Application->Handle()));
  EXPECT_NE(win::GetSystemMenu(Application->Handle(), win::FALSE), nullptr);
  TForm* form = MakeForm();
  EXPECT_EQ(win::GetWindow(form->Handle(), win::GW_OWNER), Application->Handle());
  // The message is sent, not posted, so its effect can be checked at once without processing a
  // queue.
  win::SendMessageA(Application->Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace

// Window-procedure hooks: chains of several hooks on one window, removal in either order, the
// messages a hook answers itself, and a hook that fails.
#include <ComponentFixture.h>
#include <vcl/ComponentList.h>

namespace {

using namespace vcl;

constexpr win::UINT kProbe = win::WM_USER + 77;

class HookChain : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    fForm = NewForm();
    fAppSpy = &SpyOn(Application->Handle());
  }
  TForm* fForm = nullptr;
  WindowSpy* fAppSpy = nullptr;
};

// first: which of the two popup menus goes first.
class TwoPopups : public HookChain, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoPopups, EitherCanGoFirstAndTheOtherKeepsWorking) {
  const win::HWND app = Application->Handle();
  auto* first = new TXEVPopupMenu(fForm);
  auto* second = new TXEVPopupMenu(fForm);
  win::WNDPROC bottom = nullptr;
  ASSERT_EQ(Chain(app, bottom), (std::vector{second->Hook(), first->Hook()}));
  EXPECT_EQ(bottom, fAppSpy->Proc());

  TXEVMenu* goes = GetParam() ? static_cast<TXEVMenu*>(first) : second;
  TXEVMenu* stays = GetParam() ? static_cast<TXEVMenu*>(second) : first;
  delete goes;
  EXPECT_EQ(Chain(app, bottom), std::vector{stays->Hook()});
  EXPECT_EQ(bottom, fAppSpy->Proc());
  EXPECT_EQ(WindowProcOf(app), stays->Hook()->NewWndProc());

  // The survivor still sees the window's messages, and passes them on.
  int seen = 0;
  stays->Hook()->AfterMessage = [&](TMessage& Msg, bool&) { seen += Msg.Msg == kProbe; };
  win::SendMessageA(app, kProbe, 0, 0);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(fAppSpy->Count(kProbe), 1);

  delete stays;
  EXPECT_EQ(WindowProcOf(app), fAppSpy->Proc());
}

INSTANTIATE_TEST_SUITE_P(Order, TwoPopups, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FirstGoesFirst" : "SecondGoesFirst"; });

TEST_F(HookChain, RemovingTheLastHookRestoresThePreviousOne) {
  auto* bar = new TXEVMainMenu(fForm);
  auto* system = new TXEVFormMenu(fForm);
  EXPECT_EQ(system->Hook()->OldWndProc(), bar->Hook()->NewWndProc());
  delete system;
  EXPECT_EQ(WindowProcOf(fForm->Handle()), bar->Hook()->NewWndProc());
  EXPECT_EQ(MenuHookList->Count(), 1);
}

TEST_F(HookChain, QueryEndSessionIsAnsweredByTheHook) {
  ControlSpy& own = SpyOn(fForm);
  new TXEVMainMenu(fForm);
  EXPECT_EQ(win::SendMessageA(fForm->Handle(), win::WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(own.Count(win::WM_QUERYENDSESSION), 0);
  win::SendMessageA(fForm->Handle(), kProbe, 0, 0);
  EXPECT_EQ(own.Count(kProbe), 1);
}

TEST_F(HookChain, AHandledMessageGoesNoFurther) {
  ControlSpy& own = SpyOn(fForm);
  auto* bar = new TXEVMainMenu(fForm);
  bar->Hook()->BeforeMessage = [](TMessage& Msg, bool& Handled) {
    Handled = Msg.Msg == kProbe;
    if (Handled) Msg.Result = 42;
  };
  EXPECT_EQ(win::SendMessageA(fForm->Handle(), kProbe, 0, 0), 42);
  EXPECT_EQ(own.Count(kProbe), 0);
}

TEST_F(HookChain, AFailingHookIsReportedAndUnhooked) {
  ControlSpy& own = SpyOn(fForm);
  auto* bar = new TXEVMainMenu(fForm);
  auto* system = new TXEVFormMenu(fForm);
  std::vector<TObject*> senders;
  Application->OnException = [&](TObject* Sender, const Exception&) { senders.push_back(Sender); };
  bar->Hook()->BeforeMessage = [](TMessage&, bool&) { throw Exception("broken"); };

  win::SendMessageA(fForm->Handle(), kProbe, 0, 0);
  EXPECT_EQ(senders, std::vector<TObject*>{bar->Hook()});
  EXPECT_EQ(bar->Hook()->NewWndProc(), nullptr);
  // The hook above it took over its place in the chain.
  win::WNDPROC bottom = nullptr;
  EXPECT_EQ(Chain(fForm->Handle(), bottom), std::vector{system->Hook()});
  win::SendMessageA(fForm->Handle(), kProbe, 0, 0);
  EXPECT_EQ(own.Count(kProbe), 1);
  EXPECT_EQ(senders.size(), 1u);
}

// A hook that left the chain still remembers the procedure it sat on; the hook below must not
// take it for one installed on top of it when it goes in turn.
TEST_F(HookChain, AHookBelowAFailedOneStillLeavesTheChainWhole) {
  const win::WNDPROC ownProc = WindowProcOf(fForm->Handle());
  ControlSpy& own = SpyOn(fForm);
  auto* bar = new TXEVMainMenu(fForm);
  auto* system = new TXEVFormMenu(fForm);
  Application->OnException = [](TObject*, const Exception&) {};
  system->Hook()->BeforeMessage = [](TMessage&, bool&) { throw Exception("broken"); };
  win::SendMessageA(fForm->Handle(), kProbe, 0, 0);
  ASSERT_EQ(system->Hook()->NewWndProc(), nullptr);
  ASSERT_EQ(WindowProcOf(fForm->Handle()), bar->Hook()->NewWndProc());

  delete bar;
  EXPECT_EQ(WindowProcOf(fForm->Handle()), ownProc);
  own.Clear();
  win::SendMessageA(fForm->Handle(), kProbe, 0, 0);
  EXPECT_EQ(own.Count(kProbe), 1);
}

TEST_F(HookChain, DefaultMessageAnswersThroughThePreviousProcedure) {
  ControlSpy& own = SpyOn(fForm);
  auto* bar = new TXEVMainMenu(fForm);
  TMessage msg{kProbe, 1, 2, 0};
  bar->Hook()->DefaultMessage(msg, fForm->Handle());
  EXPECT_EQ(own.Count(kProbe), 1);
}

// A control library subclasses the form after its menu bar was made, and a form menu hooks on top
// of that. Freeing the bar cuts neither out: its procedure stays as a pass-through under the
// foreign one, and leaves once the foreign one has gone.
TEST_F(HookChain, AHookUnderAForeignSubclassStaysAsAPassThroughUntilItCanLeave) {
  const win::HWND wnd = fForm->Handle();
  const win::WNDPROC ownProc = WindowProcOf(wnd);
  ControlSpy& own = SpyOn(fForm);
  auto* bar = new TXEVMainMenu(fForm);
  auto foreign = std::make_unique<WindowSpy>(wnd);
  auto* system = new TXEVFormMenu(fForm);
  int systemSaw = 0;
  system->Hook()->AfterMessage = [&](TMessage& Msg, bool&) { systemSaw += Msg.Msg == kProbe; };
  const win::WNDPROC barProc = bar->Hook()->NewWndProc();

  delete bar;
  EXPECT_EQ(WindowProcOf(wnd), system->Hook()->NewWndProc());
  EXPECT_EQ(system->Hook()->OldWndProc(), foreign->Proc());
  EXPECT_EQ(MenuHookList->WaitingProcedures(), 1);
  EXPECT_EQ(MenuHookList->PreviousOf(wnd, barProc), ownProc);
  win::SendMessageA(wnd, kProbe, 0, 0);
  EXPECT_EQ(systemSaw, 1);
  EXPECT_EQ(foreign->Count(kProbe), 1);
  EXPECT_EQ(own.Count(kProbe), 1);

  delete system;  // on top: leaves at once
  EXPECT_EQ(WindowProcOf(wnd), foreign->Proc());
  foreign.reset();  // puts the bar's old procedure back on top, which may now go
  win::SendMessageA(wnd, kProbe, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(WindowProcOf(wnd), ownProc);
  EXPECT_EQ(MenuHookList->WaitingProcedures(), 0);
  EXPECT_EQ(own.Count(kProbe), 2);
}

// The form is freed (CM_RELEASE, posted from a handler) while its menu bar or its system menu is
// open: the menu loop ends with the window, and the hooks it returns through are gone by then.
// Under the sanitizer build a read of a freed hook is reported.
class FreedWhileOpen : public HookChain, public ::testing::WithParamInterface<const char*> {};

TEST_P(FreedWhileOpen, FreesTheFormAndTouchesNoFreedHook) {
  TForm* form = NewForm();
  auto* bar = new TXEVMainMenu(form);
  auto* file = new TXEVMenuItem(form);
  file->SetCaption("&File");
  bar->Items()->Add(file);
  auto* open = new TXEVMenuItem(form);
  open->SetCaption("&Open");
  file->Add(open);
  auto* system = new TXEVFormMenu(form);
  auto* about = new TXEVMenuItem(form);
  about->SetCaption("&About");
  system->Items()->Add(about);
  form->Show();
  Application->ProcessMessages();
  std::vector<String> errors;
  Application->OnException = [&](TObject*, const Exception& E) { errors.push_back(E.Message()); };
  int idle = 0;
  const TWndMethod previous = form->WindowProc;
  form->WindowProc = [&idle, form, previous](TMessage& Message) {
    if (Message.Msg == win::WM_ENTERIDLE && idle++ == 0) form->Release();
    previous(Message);
  };
  TComponentList watch(false);
  watch.Add(form);
  ASSERT_TRUE(win::xev::QueueInputScript(GetParam()));
  Application->ProcessMessages();
  Application->ProcessMessages();
  Application->OnException = nullptr;
  EXPECT_EQ(idle, 1) << "the menu was open";
  EXPECT_EQ(watch.Count(), 0) << "the form was freed";
  EXPECT_EQ(errors, std::vector<String>{});
  EXPECT_EQ(MenuHookList->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, FreedWhileOpen, ::testing::Values("key Alt+F\n", "key Alt+Space\n"),
                         [](const auto& info) { return std::string(info.index ? "SystemMenu" : "MenuBar"); });

TEST_F(HookChain, TheHookListOwnsEveryHookUntilTheUnitEnds) {
  new TXEVPopupMenu(fForm);
  new TXEVMainMenu(fForm);
  EXPECT_EQ(MenuHookList->Count(), 2);
  EXPECT_EQ(win::SendMessageA(MenuHookList->Handle(), win::WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(win::SendMessageA(MenuHookList->Handle(), kProbe, 0, 0), 0);
}

}  // namespace

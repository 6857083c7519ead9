// Window-procedure hooks: chains of several hooks on one window, removal in either order, the
// messages a hook answers itself, and a hook that fails.
#include <ComponentFixture.h>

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

TEST_F(HookChain, TheHookListOwnsEveryHookUntilTheUnitEnds) {
  new TXEVPopupMenu(fForm);
  new TXEVMainMenu(fForm);
  EXPECT_EQ(MenuHookList->Count(), 2);
  EXPECT_EQ(win::SendMessageA(MenuHookList->Handle(), win::WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_EQ(win::SendMessageA(MenuHookList->Handle(), kProbe, 0, 0), 0);
}

}  // namespace

// Shortcut keys taken by the thread's hook: the items clicked, the key press eaten or passed on.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

struct ShortCutCase {
  const char* name;
  TShortCut itemKey;
  const char* script;
  bool submenuEnabled;
  std::vector<std::string> clicks;
  bool eaten;
};
void PrintTo(const ShortCutCase& c, std::ostream* os) { *os << c.name; }

class ShortCut : public DispatchTest, public testing::WithParamInterface<ShortCutCase> {};

TEST_P(ShortCut, ClicksThePathDownToItsItem) {
  const ShortCutCase& c = GetParam();
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  bar->OnPopup = [this](TObject*) { fLog.push_back("popup"); };
  TXEVMenuItem* sub = Add(Add(bar->Items(), "&File"), "&Sub");
  Add(sub, "&Item", c.itemKey);
  sub->SetEnabled(c.submenuEnabled);
  Press(c.script);
  EXPECT_EQ(fLog, c.clicks);
  EXPECT_EQ(queue.Blanked(), c.eaten ? 1 : 0);
  EXPECT_EQ(queue.KeyDowns('K'), c.eaten ? 0 : 1);
}

const std::vector<std::string> kWholePath{"popup", "&File", "&Sub", "&Item"};

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCut,
    testing::Values(
        ShortCutCase{"Ctrl", vcl::ShortCut('K', {ssCtrl}), "key Ctrl+K", true, kWholePath, true},
        ShortCutCase{"AltFromTheKeyData", vcl::ShortCut('K', {ssAlt}), "key Alt+K", true, kWholePath, true},
        ShortCutCase{"ShiftAndCtrl", vcl::ShortCut('K', {ssShift, ssCtrl}), "key Ctrl+Shift+K", true, kWholePath, true},
        ShortCutCase{"AModifierMissing", vcl::ShortCut('K', {ssShift, ssCtrl}), "key Ctrl+K", true, {}, false},
        // Nothing below the disabled submenu runs, yet the key was the menu's.
        ShortCutCase{
            "InADisabledSubmenu", vcl::ShortCut('K', {ssCtrl}), "key Ctrl+K", false, {"popup", "&File"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A key press of no key (virtual key 0, as some input methods and remote tools send) is no
// shortcut, though most items carry none.
TEST_F(DispatchTest, AKeyOfNoKeyClicksNothing) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  Add(Add(bar->Items(), "&File"), "&Item", vcl::ShortCut('K', {ssCtrl}));
  win::PostMessageA(form->Handle(), win::WM_KEYDOWN, 0, 0);
  Application->ProcessMessages();
  EXPECT_TRUE(fLog.empty());
  EXPECT_EQ(queue.Blanked(), 0);
}

// A loop that looks at each message before it takes it shows the key to the hooks twice, as
// the real API does: the shortcut runs once, when the key is taken.
TEST_F(DispatchTest, AKeyPeekedAtBeforeItIsTakenClicksOnce) {
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  Add(Add(bar->Items(), "&File"), "&Item", vcl::ShortCut('K', {ssCtrl}));
  ASSERT_TRUE(win::xev::QueueInputScript("key Ctrl+K"));
  win::MSG msg{};
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) {
    win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE);
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  EXPECT_EQ(fLog, (std::vector<std::string>{"&File", "&Item"}));
}

// The menus of the form are asked in their order; the first that takes the key ends the offer.
TEST_F(DispatchTest, TheFirstMenuOfTheFormTakingTheKeyEndsTheOffer) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  auto* bar = new TXEVMainMenu(form);
  Add(Add(bar->Items(), "&File"), "&Bar item", vcl::ShortCut('K', {ssCtrl}));
  Add(popup->Items(), "&Popup item", vcl::ShortCut('K', {ssCtrl}));
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, std::vector<std::string>{"&Popup item"});
}

// Each form's menus answer while their form is the active one, whatever form holds the first
// menu made: the key goes to the active form's items only.
TEST_F(DispatchTest, TheActiveFormsMenusAnswerTheShortCut) {
  TForm* first = ShownForm();
  Add(Add((new TXEVMainMenu(first))->Items(), "&File"), "&First item", vcl::ShortCut('K', {ssCtrl}));
  TForm* second = ShownForm();
  Add(Add((new TXEVMainMenu(second))->Items(), "&File"), "&Second item", vcl::ShortCut('K', {ssCtrl}));
  ASSERT_EQ(win::GetActiveWindow(), second->Handle());
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, (std::vector<std::string>{"&File", "&Second item"}));
  win::SetActiveWindow(first->Handle());
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, (std::vector<std::string>{"&File", "&Second item", "&File", "&First item"}));
}

// Every item on the way updates the actions of the items below it before they are looked at,
// so an item its action's update disables is not run; the key is still the menu's.
TEST_F(DispatchTest, AShortCutUpdatesTheActionsOnItsWay) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* list = new TActionList(form);
  auto* action = new TAction(form);
  action->SetActionList(list);
  action->SetCaption("&Paste");
  action->SetShortCut(vcl::ShortCut('V', {ssCtrl}));
  int updates = 0;
  action->OnUpdate = [&](TObject* Sender) {
    ++updates;
    As<TAction>(Sender)->SetEnabled(false);
  };
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* paste = Add(Add(bar->Items(), "&Edit"), "Paste");
  paste->SetAction(action);
  paste->OnClick = [this](TObject*) { fLog.push_back("Paste"); };  // runs whatever the action says
  ASSERT_TRUE(paste->Enabled());
  Press("key Ctrl+V");
  EXPECT_GE(updates, 1);
  EXPECT_FALSE(paste->Enabled());
  EXPECT_EQ(fLog, std::vector<std::string>{"&Edit"});
  EXPECT_EQ(queue.Blanked(), 1);
}

// An OnPopup that builds the items anew frees the item the key was found for: the key is the
// menu's, and nothing of the old items runs.
TEST_F(DispatchTest, AnOnPopupThatRebuildsTheItemsEndsTheShortCut) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  const TShortCut ctrlK = vcl::ShortCut('K', {ssCtrl});
  const auto build = [&] { Add(Add(popup->Items(), "&File"), "&Item", ctrlK); };
  build();
  popup->OnPopup = [&](TObject*) {
    fLog.push_back("popup");
    while (popup->Items()->Count() > 0) delete popup->Items()->Items(0);
    build();
  };
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, std::vector<std::string>{"popup"});
  EXPECT_EQ(queue.Blanked(), 1);
}

// A click that takes the shortcut from its item has the key looked up again.
TEST_F(DispatchTest, AClickThatMovesTheShortCutHasTheKeyLookedUpAgain) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  const TShortCut ctrlK = vcl::ShortCut('K', {ssCtrl});
  TXEVMenuItem* first = Add(popup->Items(), "&First", ctrlK);
  first->OnClick = [&](TObject*) {
    fLog.push_back("&First");
    first->SetShortCut(vcl::ShortCut('L', {ssCtrl}));
  };
  TXEVMenuItem* second = Add(popup->Items(), "&Second", ctrlK);
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, (std::vector<std::string>{"&First", "&Second"}));
  EXPECT_EQ(queue.Blanked(), 1);

  // Moved away with no other item to take it: the key was nobody's.
  fLog.clear();
  second->OnClick = [&](TObject*) {
    fLog.push_back("&Second");
    second->SetShortCut(0);
  };
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, std::vector<std::string>{"&Second"});
  EXPECT_EQ(queue.Blanked(), 1);
  EXPECT_EQ(queue.KeyDowns('K'), 1);
}

// Handlers that hand one shortcut back and forth run once each; the key is still the menu's.
TEST_F(DispatchTest, AShortCutHandedBackAndForthRunsEachItemOnce) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  const TShortCut ctrlK = vcl::ShortCut('K', {ssCtrl});
  TXEVMenuItem* first = Add(popup->Items(), "&First", ctrlK);
  TXEVMenuItem* second = Add(popup->Items(), "&Second");
  first->OnClick = [&](TObject*) {
    fLog.push_back("&First");
    first->SetShortCut(0);
    second->SetShortCut(ctrlK);
  };
  second->OnClick = [&](TObject*) {
    fLog.push_back("&Second");
    second->SetShortCut(0);
    first->SetShortCut(ctrlK);
  };
  Press("key Ctrl+K");
  EXPECT_EQ(fLog, (std::vector<std::string>{"&First", "&Second"}));
  EXPECT_EQ(queue.Blanked(), 1);
}

TEST_F(DispatchTest, AFailingClickIsReportedAndTheItemsBelowStillRun) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "&File");
  Add(file, "&Item", vcl::ShortCut('K', {ssCtrl}));
  file->OnClick = [](TObject*) { throw Exception("file failed"); };
  std::vector<TObject*> senders;
  Application->OnException = [&](TObject* Sender, const Exception&) { senders.push_back(Sender); };
  Press("key Ctrl+K");
  EXPECT_EQ(senders, std::vector<TObject*>{bar});
  EXPECT_EQ(fLog, std::vector<std::string>{"&Item"});
  EXPECT_EQ(queue.Blanked(), 1);
}

// An MDI child's window is never the active one, so its bar answers no shortcut.
TEST_F(DispatchTest, AnMDIChildsBarAnswersNoShortCut) {
  QueueWatch queue;
  TForm* frame = NewForm();
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  TForm* child = NewForm();
  child->SetFormStyle(fsMDIChild);
  child->Show();
  Application->ProcessMessages();
  auto* bar = new TXEVMainMenu(child);
  Add(Add(bar->Items(), "&File"), "&Item", vcl::ShortCut('K', {ssCtrl}));
  Press("key Ctrl+K");
  EXPECT_TRUE(fLog.empty());
  EXPECT_EQ(queue.Blanked(), 0);
  EXPECT_EQ(queue.KeyDowns('K'), 1);
}

// While a menu is open it handles its own keys: the hook passes them on untouched.
TEST_F(DispatchTest, KeysPassTheHookWhileAMenuIsOpen) {
  QueueWatch queue;
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  Add(popup->Items(), "&Item", vcl::ShortCut('K', {ssCtrl}));
  win::HMENU open = nullptr;
  WhileOpen steps(popup, {[&] { open = MenuLoopHandle; }});
  Popup(popup, "key Ctrl+K");
  ASSERT_EQ(steps.StepsRun(), 1u);
  EXPECT_EQ(open, popup->GetHandle());
  EXPECT_EQ(MenuLoopHandle, nullptr);
  EXPECT_TRUE(fLog.empty());
  EXPECT_EQ(queue.Blanked(), 0);
  EXPECT_EQ(queue.KeyDowns('K'), 1);

  Press("key Ctrl+K");
  EXPECT_EQ(fLog, std::vector<std::string>{"&Item"});
  EXPECT_EQ(queue.Blanked(), 1);
}

}  // namespace

// Commands of the menus' entries: WM_COMMAND, WM_SYSCOMMAND, submenus opening with their
// actions, and errors of the application's handlers.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

struct SysCommandCase {
  const char* name;
  win::WPARAM command;  // kItemCommand: the item's own identifier
  bool reachesWindow;
  bool clicked;
};
void PrintTo(const SysCommandCase& c, std::ostream* os) { *os << c.name; }
constexpr win::WPARAM kItemCommand = 1;

class SysCommand : public DispatchTest, public testing::WithParamInterface<SysCommandCase> {};

// Below the system's range a command names an entry of a package menu: the menu takes its own,
// and passes on one it has no item for (it may be another menu's on the same window).
TEST_P(SysCommand, BelowTheSystemsRangeTheMenuTakesOnlyItsOwnItems) {
  const SysCommandCase& c = GetParam();
  NewForm();  // the main form; closing the tested one only hides it
  TForm* form = ShownForm();
  MessageSpy& spy = SpyOn(form);
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* item = Add(bar->Items(), "&Item");
  const win::WPARAM command = c.command == kItemCommand ? item->Command() : c.command;
  win::SendMessageA(form->Handle(), win::WM_SYSCOMMAND, command, 0);
  EXPECT_EQ(spy.Count(win::WM_SYSCOMMAND), c.reachesWindow ? 1 : 0);
  EXPECT_EQ(fLog.size(), c.clicked ? 1u : 0u);
  EXPECT_EQ(form->Visible(), c.command != win::SC_CLOSE);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SysCommand,
    testing::Values(SysCommandCase{"ItsOwnItem", kItemCommand, false, true},
                    SysCommandCase{"NoItem", 0x7777, true, false},
                    SysCommandCase{"WindowCommand", win::SC_CLOSE, true, false},
                    // Negative as a signed 32-bit number: below the range; its low word names the item.
                    SysCommandCase{"NegativeNumber", 0xFFFF0000 | 0x7777, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Chosen from the bar with its mnemonics, a system item runs the window's own command.
TEST_F(DispatchTest, ASystemItemChosenFromTheBarRunsTheWindowsCommand) {
  TForm* form = ShownForm();
  MessageSpy& spy = SpyOn(form);
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* window = Add(bar->Items(), "&Window");
  Add(window, "Mi&nimize")->SetSystemItem(sicMinimize);
  Press("key Alt+W\ntype n");
  EXPECT_TRUE(win::IsIconic(form->Handle()));
  EXPECT_EQ(spy.Count(win::WM_COMMAND), 0) << "the bar's command is the menu's";
  EXPECT_EQ(spy.Count(win::WM_MENUCHAR), 0);
}

// Opening a popup updates the actions of its top level; opening a submenu those of its
// entries (an update that disables one shows it greyed) and clicks the submenu's item.
TEST_F(DispatchTest, OpeningMenusUpdatesTheActionsOfTheirEntries) {
  TForm* form = ShownForm();
  auto* list = new TActionList(form);
  const auto newAction = [&](const char* Caption, TNotifyEvent OnUpdate) {
    auto* action = new TAction(form);
    action->SetActionList(list);
    action->SetCaption(Caption);
    action->OnUpdate = OnUpdate;
    return action;
  };
  std::vector<std::string> updates;
  TAction* refresh = newAction("Refresh", [&](TObject*) { updates.push_back("Refresh"); });
  TAction* paste = newAction("Paste", [&](TObject* Sender) {
    updates.push_back("Paste");
    As<TAction>(Sender)->SetEnabled(false);
  });
  auto* popup = new TXEVPopupMenu(form);
  Add(popup->Items(), "")->SetAction(refresh);
  TXEVMenuItem* edit = Add(popup->Items(), "&Edit");
  TXEVMenuItem* pasteItem = Add(edit, "");
  pasteItem->SetAction(paste);
  win::UINT nativeState = 0;
  WhileOpen steps(popup,
                  {[&] { nativeState = win::GetMenuState(edit->Handle(), pasteItem->Command(), win::MF_BYCOMMAND); }});
  Popup(popup, "key Down\nkey Down\nkey Right");
  ASSERT_EQ(steps.StepsRun(), 1u);
  EXPECT_EQ(updates, (std::vector<std::string>{"Refresh", "Paste"}));
  EXPECT_EQ(fLog, std::vector<std::string>{"&Edit"}) << "the submenu's item is clicked as it opens";
  EXPECT_FALSE(pasteItem->Enabled());
  EXPECT_TRUE(nativeState & win::MF_GRAYED);
}

struct FailureCase {
  const char* name;
  bool inClick;  // otherwise in OnSelect
  int commandsAtWindow;
  int selectsAtWindow;  // the closing one always goes on
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HandlerFailure : public DispatchTest, public testing::WithParamInterface<FailureCase> {};

// The error goes to the application with the menu as Sender, and the message to the window.
TEST_P(HandlerFailure, IsReportedAndLeavesTheMessageToTheWindow) {
  const FailureCase& c = GetParam();
  TForm* form = ShownForm();
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* item = Add(popup->Items(), "&Boom");
  const TNotifyEvent fail = [](TObject*) { throw Exception("handler failed"); };
  (c.inClick ? item->OnClick : item->OnSelect) = fail;
  std::vector<std::pair<TObject*, String>> reported;
  Application->OnException = [&](TObject* Sender, const Exception& E) { reported.emplace_back(Sender, E.Message()); };
  Popup(popup, "key Down\nkey Enter");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].first, popup);
  EXPECT_EQ(reported[0].second, "handler failed");
  EXPECT_EQ(window.Count(win::WM_COMMAND), c.commandsAtWindow);
  EXPECT_EQ(window.Count(win::WM_MENUSELECT), c.selectsAtWindow);
}

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerFailure,
                         testing::Values(FailureCase{"Click", true, 1, 1}, FailureCase{"Select", false, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

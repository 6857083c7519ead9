#include <win/WinUser.h>

#include "MenuFixture.h"

namespace {

using Commands = MenuTest;

TEST_F(Commands, PoolHandsOutTheLowestFreeIdentifier) {
  // The package is loaded afresh for each test: the first item of the run gets 0.
  TXEVMenuItem* first = NewItem();
  TXEVMenuItem* second = NewItem();
  TXEVMenuItem* third = NewItem();
  EXPECT_EQ(first->Command(), 0);
  EXPECT_EQ(second->Command(), 1);
  EXPECT_EQ(third->Command(), 2);
  delete second;
  EXPECT_EQ(NewItem()->Command(), 1);
  delete first;  // 0, once handed out, stays taken
  EXPECT_EQ(NewItem()->Command(), 3);
}

// Identifiers are 16 bits wide: with all of them taken an item cannot be made.
TEST_F(Commands, NoItemWithoutAFreeIdentifier) {
  NewItem();  // takes 0
  for (int id = 1; id <= 0xFFFF; ++id) CommandIdPool->SetBits(id, true);
  const int owned = fOwner->ComponentCount();
  try {
    NewItem();
    ADD_FAILURE() << "no exception";
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  EXPECT_EQ(fOwner->ComponentCount(), owned);
  ReleaseCommandId(0x1234);
  EXPECT_EQ(NewItem()->Command(), 0x1234);
}

TEST_F(Commands, ItemsNeedTheLoadedPackage) {
  TearDown();
  EXPECT_THROW(new TXEVMenuItem(nullptr), vcl::EInvalidOperation);
  SetUp();
}

TEST_F(Commands, SystemItemsRoundTrip) {
  NewItem();  // takes 0
  TXEVMenuItem* item = NewItem();
  const win::WORD pooled = item->Command();
  item->OnClick = [](vcl::TObject*) {};
  item->SetSystemItem(sicClose);
  EXPECT_EQ(item->Command(), 0xF060);
  EXPECT_EQ(item->OnClick.Code(), vcl::TNotifyEvent::CodeOf(&TXEVMenuItem::SystemClick));
  EXPECT_EQ(NewItem()->Command(), pooled);  // the pool identifier was given back

  item->SetSystemItem(sicMaximize);  // from one system command to another: nothing to give back
  EXPECT_EQ(item->Command(), 0xF030);
  item->SetSystemItem(sicNone);
  EXPECT_NE(item->Command(), pooled);
  EXPECT_LT(item->Command(), 0xF000);
  EXPECT_FALSE(item->OnClick);

  const std::pair<TXEVSystemItem, int> table[] = {
      {sicRestore, 0xF120},     {sicMaximize, 0xF030}, {sicMinimize, 0xF020},
      {sicSize, 0xF000},        {sicMove, 0xF010},     {sicClose, 0xF060},
      {sicContextHelp, 0xF180}, {sicTaskList, 0xF130}, {sicMonitorPower, 0xF170}};
  for (auto [value, command] : table) {
    item->SetSystemItem(value);
    EXPECT_EQ(item->Command(), command) << value;
  }
}

// Records the WM_SYSCOMMAND messages of a window whose procedure it replaces.
struct SysCommandLog {
  static inline std::vector<std::pair<win::WPARAM, win::LPARAM>> received;
  static inline win::WNDPROC previous = nullptr;
  static win::LRESULT CALLBACK Proc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    if (msg == win::WM_SYSCOMMAND) {
      received.emplace_back(wParam, lParam);
      return 0;
    }
    return win::CallWindowProcA(previous, hwnd, msg, wParam, lParam);
  }
  explicit SysCommandLog(win::HWND Window) : window(Window) {
    received.clear();
    previous = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc)));
  }
  ~SysCommandLog() { win::SetWindowLongPtrA(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(previous)); }
  win::HWND window;
};

// A plain overlapped window of a class of its own, destroyed and unregistered with the scope.
struct TestWindow {
  TestWindow() {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = &win::DefWindowProcA;
    wc.lpszClassName = kClass;
    win::RegisterClassA(&wc);
    handle = win::CreateWindowExA(0, kClass, "", win::WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                  nullptr);
  }
  ~TestWindow() {
    win::DestroyWindow(handle);
    win::UnregisterClassA(kClass, nullptr);
  }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;
  static constexpr const char* kClass = "XEVMenuTestWindow";
  win::HWND handle = nullptr;
};

TEST_F(Commands, SystemClickSendsTheCommandToTheMenusWindow) {
  const TestWindow owner;
  const win::HWND window = owner.handle;
  ASSERT_NE(window, nullptr);
  auto* menu = new TXEVPopupMenu(fOwner);
  menu->SetWindowHandle(window);
  TXEVMenuItem* close = NewItem("Close");
  TXEVMenuItem* below = NewItem("Restore");
  menu->Items()->Add(close);
  close->Add(below);
  close->SetSystemItem(sicClose);
  below->SetSystemItem(sicRestore);
  {
    const win::HWND target = menu->GetWindowHandle();
    ASSERT_NE(target, nullptr);
    SysCommandLog log(target);
    close->Click();
    below->Click();
    close->SystemClick(fOwner);  // not an item: nothing is sent
    ASSERT_EQ(log.received.size(), 2u);
    EXPECT_EQ(log.received[0], std::make_pair(win::WPARAM{0xF060}, win::LPARAM{-1}));
    EXPECT_EQ(log.received[1].first, 0xF120u);
  }
}

// A form's system menu taken over by a root item: the first rebuild replaces the standard
// entries by the items, whose system commands stand in for them.
TEST_F(Commands, ARootOnASystemMenu) {
  const TestWindow owner;
  const win::HWND window = owner.handle;
  const win::HMENU system = win::GetSystemMenu(window, win::FALSE);
  ASSERT_GT(win::GetMenuItemCount(system), 1);
  auto* menu = new TXEVPopupMenu(fOwner);
  menu->Items()->SetHandle(system);
  TXEVMenuItem* close = NewItem("Close");
  close->SetSystemItem(sicClose);
  menu->Items()->Add(close);
  ASSERT_EQ(win::GetMenuItemCount(system), 1);
  EXPECT_EQ(win::GetMenuItemID(system, 0), 0xF060u);
  menu->Items()->SetHandle(nullptr);  // the window's menu goes with the window
}

// An item whose action link the test sets up directly.
class LinkedItem : public TXEVMenuItem {
  XEV_CLASS(LinkedItem, TXEVMenuItem)
  using TXEVMenuItem::TXEVMenuItem;
  void Link(vcl::TBasicAction* Action) {
    FActionLink = vcl::TBasicActionLink::Create<TXEVMenuActionLink>(this);
    FActionLink->SetAction(Action);
  }
};

struct ClickRecorder : vcl::TObject {
  int clicks = 0;
  int executes = 0;
  void Clicked(vcl::TObject*) { ++clicks; }
  void Executed(vcl::TObject*) { ++executes; }
};

TEST_F(Commands, ClickPrefersAHandlerOfItsOwnOverTheAction) {
  auto* action = new vcl::TBasicAction(fOwner);
  ClickRecorder onAction, onItem;
  action->SetOnExecute(vcl::TNotifyEvent(&onAction, &ClickRecorder::Executed));
  auto* item = new LinkedItem(fOwner);
  item->Link(action);

  item->OnClick = vcl::TNotifyEvent(&onItem, &ClickRecorder::Clicked);
  item->Click();  // a handler of its own
  EXPECT_EQ(onItem.clicks, 1);
  EXPECT_EQ(onAction.executes, 0);

  item->OnClick = vcl::TNotifyEvent(&onItem, &ClickRecorder::Executed);  // the action's method
  item->Click();                                                         // on another object
  EXPECT_EQ(onAction.executes, 1);
  EXPECT_EQ(onItem.executes, 0);

  item->SetEnabled(false);
  item->Click();
  EXPECT_EQ(onAction.executes + onItem.executes + onItem.clicks, 2);

  item->SetEnabled(true);
  item->SetDesigning(true);  // designing: the action does not run, the handler does
  item->Click();
  EXPECT_EQ(onAction.executes, 1);
  EXPECT_EQ(onItem.executes, 1);
}

TEST_F(Commands, ResourceStrings) {
  const std::pair<const vcl::TResStringRec*, const char*> table[] = {
      {&SAboutMenus, "A&bout the Menus"},
      {&SGroupIndexTooLow, "GroupIndex cannot be less than a previous menu item's GroupIndex"},
      {&SOutOfResources, "Out of system resources"},
      {&SMenuIndexError, "Menu index out of range"},
      {&SMenuReinserted, "Menu inserted twice"},
      {&SMenuNotFound, "Sub-menu is not in menu"},
      {&SNeedsWinControl, " needs to reside on a TWincontrol Descendant"},
      {&SDuplicateMainMenu, "You can not have two TXEVMainMenus on the same form"},
      {&SMenuBuilderVerb, "XEV's Menu Builder ..."},
      {&SCannotRenameItem, "This MenuItem can not have the new Name"},
      {&SBuilderAdd, "&Add"},
      {&SBuilderInsert, "&Insert"},
      {&SBuilderDelete, "&Delete"},
      {&SBuilderTest, "&Test"},
      {&SBuilderAddItem, "&Add a new menuitem"},
      {&SBuilderInsertItem, "&Insert a new menuitem"},
      {&SBuilderDeleteItem, "&Delete selected item"},
  };
  win::UINT id = 65520;
  for (auto [rec, text] : table) {
    EXPECT_EQ(vcl::LoadResString(rec), text);
    if (rec != &SAboutMenus) {
      EXPECT_EQ(rec->Identifier, id++);
    }
  }
  EXPECT_EQ(SAboutMenus.Identifier, 65504u);
  char buffer[64];
  EXPECT_GT(win::LoadStringA(win::GetModuleHandleA("XEVMenusC40"), 65523, buffer, sizeof buffer), 0);

  TearDown();  // unloaded, the texts are gone with the module
  EXPECT_EQ(vcl::LoadResString(&SMenuReinserted), "");
  SetUp();
}

}  // namespace

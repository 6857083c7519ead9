// The form and application menus in their windows' system menus: the entries are exactly the
// component's, owner-drawn; an ordinary entry runs its OnClick and a system entry its command;
// the items come back in the system menu of a window made anew.
#include <ComponentFixture.h>
#include <WhileOpen.h>

#include "PopupItems.h"

namespace {

using namespace vcl;

class SystemMenuTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    NewForm();  // the main form, so that closing the form below does not end the application
    form = NewForm();
    formMenu = new TXEVFormMenu(form);
    move = AddItem(form, formMenu->Items(), "&Move");
    move->SetSystemItem(sicMove);
    hello = AddItem(form, formMenu->Items(), "Say &hello", &clicks);
    close = AddItem(form, formMenu->Items(), "&Close");
    close->SetSystemItem(sicClose);
    form->Show();
    Application->ProcessMessages();
  }
  // Opens the form's system menu from the keyboard (its first entry selected), then runs Keys.
  void ChooseFromSystemMenu(const char* Keys) {
    WhileOpen open(formMenu, {[&] { ASSERT_TRUE(win::xev::QueueInputScript(Keys)); }});
    ASSERT_TRUE(win::xev::QueueInputScript("key Alt+Space"));
    Application->ProcessMessages();
    ASSERT_EQ(open.StepsRun(), 1u);
    Application->ProcessMessages();
  }
  TForm* form = nullptr;
  TXEVFormMenu* formMenu = nullptr;
  TXEVMenuItem *move = nullptr, *hello = nullptr, *close = nullptr;
  ClickCount clicks;
};

std::vector<win::UINT> EntryIds(win::HMENU Menu) {
  std::vector<win::UINT> ids;
  for (int i = 0; i < win::GetMenuItemCount(Menu); ++i) ids.push_back(win::GetMenuItemID(Menu, i));
  return ids;
}

// The system's own system menu, as a window without a form menu shows it (Windows has seven
// entries, Wine more).
std::vector<win::UINT> StandardEntryIds(TForm* Plain) { return EntryIds(win::GetSystemMenu(Plain->Handle(), win::FALSE)); }

bool AllOwnerDrawn(win::HMENU Menu) {
  for (int i = 0; i < win::GetMenuItemCount(Menu); ++i)
    if (!(win::GetMenuState(Menu, static_cast<win::UINT>(i), win::MF_BYPOSITION) & win::MF_OWNERDRAW)) return false;
  return win::GetMenuItemCount(Menu) > 0;
}

TEST_F(SystemMenuTest, TheFormsSystemMenuShowsExactlyTheItems) {
  const win::HMENU system = win::GetSystemMenu(form->Handle(), win::FALSE);
  EXPECT_EQ(formMenu->Items()->Handle(), system);
  EXPECT_EQ(EntryIds(system), (std::vector<win::UINT>{win::SC_MOVE, hello->Command(), win::SC_CLOSE}));
  EXPECT_TRUE(AllOwnerDrawn(system));
}

TEST_F(SystemMenuTest, AnOrdinaryEntryClicksAndTheSystemEntriesDoTheirCommands) {
  ChooseFromSystemMenu("key Down\nkey Enter");
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(clicks.last, hello);
  // Shown through the form's window, so measured by the component.
  EXPECT_GT(hello->MeasuredWidth(), 0);
  EXPECT_GT(close->MeasuredHeight(), 0u);
  EXPECT_TRUE(form->Visible());

  ChooseFromSystemMenu("key Down\nkey Down\nkey Enter");
  EXPECT_EQ(clicks.count, 1);
  EXPECT_FALSE(form->Visible());
}

// Move starts the system's keyboard move: Right moves the window to the right only, and Enter
// keeps it there (Esc would put it back).
TEST_F(SystemMenuTest, TheMoveEntryStartsTheWindowsKeyboardMove) {
  const int left = form->Left(), top = form->Top();
  ChooseFromSystemMenu("key Enter\nkey Right\nkey Enter");
  EXPECT_GT(form->Left(), left);
  EXPECT_EQ(form->Top(), top);
}

// A menu bar hooked above the form menu on the same window, holding an entry of the same system
// command: the system menu's entries are still measured by the form menu's own items, and its
// ordinary entry still clicks (the bar passes on the command it has no item for).
TEST_F(SystemMenuTest, AMenuBarHookedAboveLeavesTheFormMenusEntriesToIt) {
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = AddItem(form, bar->Items(), "&File");
  TXEVMenuItem* barClose = AddItem(form, file, "E&xit the whole application now");
  barClose->SetSystemItem(sicClose);
  Application->ProcessMessages();
  ASSERT_EQ(barClose->Command(), close->Command());

  ChooseFromSystemMenu("key Down\nkey Enter");
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(clicks.last, hello);
  EXPECT_GT(close->MeasuredWidth(), 0);
  EXPECT_EQ(barClose->MeasuredWidth(), 0) << "the bar's item measured the system menu's entry";
}

// The items come back in the new window's system menu, their submenus built anew; a form menu
// without items leaves the new window its standard entries.
TEST_F(SystemMenuTest, AWindowMadeAnewShowsTheItemsAgain) {
  TXEVMenuItem* more = AddItem(form, formMenu->Items(), "Mo&re");
  AddItem(form, more, "&Details", &clicks);
  TForm* other = NewForm();
  auto* emptyMenu = new TXEVFormMenu(other);
  const std::vector<win::UINT> standardIds = StandardEntryIds(NewForm());
  ASSERT_FALSE(standardIds.empty());
  const win::HWND before = form->Handle();

  form->RecreateWnd();
  other->RecreateWnd();
  Application->ProcessMessages();

  ASSERT_NE(form->Handle(), before);
  const win::HMENU system = win::GetSystemMenu(form->Handle(), win::FALSE);
  EXPECT_EQ(formMenu->Items()->Handle(), system);
  ASSERT_EQ(win::GetMenuItemCount(system), 4);
  EXPECT_EQ(EntryIds(system)[1], hello->Command());
  EXPECT_TRUE(win::IsMenu(more->Handle()));
  EXPECT_EQ(win::GetSubMenu(system, 3), more->Handle());
  EXPECT_TRUE(AllOwnerDrawn(system));
  EXPECT_TRUE(AllOwnerDrawn(more->Handle()));

  const win::HMENU standard = win::GetSystemMenu(other->Handle(), win::FALSE);
  EXPECT_EQ(emptyMenu->Items()->Handle(), standard);
  EXPECT_EQ(EntryIds(standard), standardIds);

  ChooseFromSystemMenu("key Down\nkey Enter");
  EXPECT_EQ(clicks.last, hello);
}

// Two form menus with submenus on one form: the second fills the shared system menu and so
// detaches the first one's submenus; re-creating the window forgets none of them, so that once
// the form is freed every native menu is gone.
TEST_F(SystemMenuTest, TwoFormMenusOnOneFormLeakNothingWhenTheWindowIsMadeAnew) {
  const auto userObjects = [] { return win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS); };
  const win::DWORD before = userObjects();
  TForm* shared = NewForm();
  shared->Show();
  auto* first = new TXEVFormMenu(shared);
  AddItem(shared, AddItem(shared, first->Items(), "Mo&re"), "&Details");
  auto* second = new TXEVFormMenu(shared);
  AddItem(shared, AddItem(shared, second->Items(), "&Other"), "&Inside");
  for (int i = 0; i < 3; ++i) {
    shared->RecreateWnd();
    Application->ProcessMessages();
    EXPECT_TRUE(AllOwnerDrawn(win::GetSystemMenu(shared->Handle(), win::FALSE)));
  }
  delete shared;
  Application->ProcessMessages();
  EXPECT_EQ(userObjects(), before);
}

// The application menu is the task-bar button's menu: the application window's system menu.
TEST_F(SystemMenuTest, TheApplicationMenuIsTheApplicationWindowsSystemMenu) {
  auto* appMenu = new TXEVApplicationMenu(form);
  TXEVMenuItem* about = AddItem(form, appMenu->Items(), "&About", &clicks);
  const win::HMENU system = win::GetSystemMenu(Application->Handle(), win::FALSE);
  EXPECT_EQ(appMenu->Items()->Handle(), system);
  EXPECT_EQ(EntryIds(system), (std::vector<win::UINT>{about->Command()}));

  WhileOpen open(appMenu, {[&] { ClickEntry(system, 0); }});
  EXPECT_TRUE(win::xev::OpenTaskbarMenu(Application->Handle()));
  Application->ProcessMessages();
  EXPECT_EQ(clicks.last, about);
  EXPECT_GT(about->MeasuredWidth(), 0);
}

// Without a windowed owner the menu has no hook on the application's window, so nothing would
// draw or answer its entries: the standard entries stay.
TEST_F(SystemMenuTest, AnApplicationMenuWithoutAnOwnerLeavesTheSystemMenuAlone) {
  const win::HMENU system = win::GetSystemMenu(Application->Handle(), win::FALSE);
  const int standard = win::GetMenuItemCount(system);
  ASSERT_GT(standard, 0);
  std::unique_ptr<TXEVApplicationMenu> appMenu(new TXEVApplicationMenu(nullptr));
  AddItem(nullptr, appMenu->Items(), "&About");
  EXPECT_NE(appMenu->Items()->Handle(), system);
  EXPECT_EQ(win::GetMenuItemCount(win::GetSystemMenu(Application->Handle(), win::FALSE)), standard);
}

// At design time the root keeps a popup menu of its own and the form's system menu is untouched.
TEST_F(SystemMenuTest, DesignTimeLeavesTheSystemMenuAlone) {
  TForm* designed = NewForm();
  designed->SetDesigning(true);
  auto* designedMenu = new TXEVFormMenu(designed);
  AddItem(designed, designedMenu->Items(), "&Item");
  EXPECT_NE(designedMenu->Items()->Handle(), win::GetSystemMenu(designed->Handle(), win::FALSE));
  const std::vector<win::UINT> standardIds = StandardEntryIds(NewForm());
  ASSERT_FALSE(standardIds.empty());
  EXPECT_EQ(EntryIds(win::GetSystemMenu(designed->Handle(), win::FALSE)), standardIds);
}

}  // namespace

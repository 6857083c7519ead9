// A menu bar popped up: its top level as a vertical popup over the bar's own submenus, the bar
// given back afterwards, and the failure when no temporary menu can be made.
#include <ComponentFixture.h>
#include <WhileOpen.h>

#include "PopupItems.h"

namespace {

using namespace vcl;

class MainMenuPopupTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    form = NewForm();
    bar = new TXEVMainMenu(form);
    file = AddItem(form, bar->Items(), "&File");
    AddItem(form, file, "&Open", &opens);
    AddItem(form, file, "&Save", &saves);
    AddItem(form, AddItem(form, bar->Items(), "&Edit"), "&Undo");
    AddItem(form, bar->Items(), "&Help");
    form->Show();
    Application->ProcessMessages();
  }
  TForm* form = nullptr;
  TXEVMainMenu* bar = nullptr;
  TXEVMenuItem* file = nullptr;
  ClickCount opens, saves;
};

TEST_F(MainMenuPopupTest, ShowsTheTopLevelVerticallyAndGivesTheBarBack) {
  const win::HMENU barMenu = bar->Items()->Handle();
  const win::HMENU fileMenu = file->Handle();
  const win::DWORD menus = win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS);
  win::HMENU shown = nullptr;
  std::vector<win::RECT> entries;
  WhileOpen open(bar, {[&] {
                         shown = bar->Items()->Handle();
                         for (int i = 0; i < win::GetMenuItemCount(shown); ++i) entries.push_back(EntryRect(shown, i));
                         ClickEntry(shown, 0);  // opens File's submenu
                       },
                       [&] { ClickEntry(fileMenu, 0); }});
  bar->Popup(100, 100);
  Application->ProcessMessages();

  ASSERT_EQ(open.StepsRun(), 2u);
  EXPECT_NE(shown, barMenu);
  ASSERT_EQ(entries.size(), 3u);
  for (std::size_t i = 1; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].left, entries[0].left);
    EXPECT_EQ(entries[i].top, entries[i - 1].bottom);
  }
  EXPECT_EQ(opens.count, 1);

  // The bar is as it was, the temporary menu is gone and the bar's submenus still work.
  EXPECT_EQ(bar->Items()->Handle(), barMenu);
  EXPECT_EQ(win::GetMenu(form->Handle()), barMenu);
  EXPECT_EQ(win::GetMenuItemCount(barMenu), 3);
  EXPECT_FALSE(win::IsMenu(shown));
  EXPECT_EQ(file->Handle(), fileMenu);
  EXPECT_EQ(win::GetSubMenu(barMenu, 0), fileMenu);
  EXPECT_EQ(win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS), menus);

  WhileOpen again(bar, {[&] { ClickEntry(fileMenu, 1); }});
  MoveTo(EntryRect(barMenu, 0, form->Handle()));
  win::xev::Click();
  Application->ProcessMessages();
  EXPECT_EQ(saves.count, 1);
}

// With every menu handle in use the temporary menu cannot be made: the error is raised and the
// root keeps its bar.
TEST_F(MainMenuPopupTest, NoTemporaryMenuRaisesOutOfResources) {
  const win::HMENU barMenu = bar->Items()->Handle();
  std::vector<win::HMENU> hoard;
  while (win::HMENU menu = win::CreateMenu()) hoard.push_back(menu);
  int popups = 0;
  struct Counter {
    void Popup(TObject*) { ++*count; }
    int* count;
  } counter{&popups};
  bar->OnPopup = TNotifyEvent(&counter, &Counter::Popup);

  try {
    bar->Popup(100, 100);
    ADD_FAILURE() << "no exception";
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(bar->Items()->Handle(), barMenu);
  EXPECT_EQ(win::GetMenu(bar->WindowHandle()), barMenu);

  for (win::HMENU menu : hoard) win::DestroyMenu(menu);
}

}  // namespace

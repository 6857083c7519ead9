// The in-place operations: the accelerator table of chosen groups, the shared menu and the
// component working on it while it is set.
#include <vcl/ShortCuts.h>

#include <tuple>

#include "MainMenuFixture.h"

namespace {

using namespace vcl;

// The table's records as (fVirt, key, cmd).
using Record = std::tuple<int, int, int>;
std::vector<Record> Records(win::HACCEL Table) {
  std::vector<win::ACCEL> accels(static_cast<std::size_t>(win::CopyAcceleratorTableA(Table, nullptr, 0)));
  win::CopyAcceleratorTableA(Table, accels.data(), static_cast<int>(accels.size()));
  std::vector<Record> records;
  for (const win::ACCEL& a : accels) records.emplace_back(a.fVirt, a.key, a.cmd);
  return records;
}

// Groups 0 and 2 hold shortcuts at every depth; an item with a shortcut hides what is below it,
// hidden and disabled items count, and group 1 is not asked for.
TEST_F(MainMenuTest, TheAcceleratorTableCollectsTheShortcutsOfTheGroupsAsked) {
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "File", 0);
  TXEVMenuItem* open = Add(file, "Open", 0, ShortCut('O', {ssCtrl}));
  TXEVMenuItem* recent = Add(file, "Recent");
  TXEVMenuItem* last = Add(recent, "Last", 0, ShortCut(win::VK_F2, {ssShift, ssAlt}));
  last->SetVisible(false);
  TXEVMenuItem* exportAs = Add(file, "Export", 0, ShortCut('E', {ssAlt}));
  Add(exportAs, "As text", 0, ShortCut('T', {ssCtrl}));
  Add(Add(bar->Items(), "Edit", 1), "Copy", 0, ShortCut('C', {ssCtrl}));
  TXEVMenuItem* run = Add(bar->Items(), "Run", 2, ShortCut(win::VK_F9, {}));
  run->SetEnabled(false);
  Add(run, "Step", 0, ShortCut(win::VK_F8, {}));

  win::HACCEL table = nullptr;
  int count = -1;
  const int groups[] = {0, 2, 4};
  bar->GetOle2AcceleratorTable(table, count, groups);

  ASSERT_NE(table, nullptr);
  EXPECT_EQ(count, 4);
  const int virtKey = win::FVIRTKEY | win::FNOINVERT;
  const std::vector<Record> expected = {
      {virtKey | win::FCONTROL, 'O', open->Command()},
      {virtKey | win::FSHIFT | win::FALT, win::VK_F2, last->Command()},
      {virtKey | win::FALT, 'E', exportAs->Command()},
      {virtKey, win::VK_F9, run->Command()},
  };
  EXPECT_EQ(Records(table), expected);
  win::DestroyAcceleratorTable(table);

  const int onlyEdit[] = {1};
  bar->GetOle2AcceleratorTable(table, count, onlyEdit);
  EXPECT_EQ(count, 1);
  win::DestroyAcceleratorTable(table);
}

TEST_F(MainMenuTest, NoShortcutInTheGroupsGivesNoTable) {
  auto* bar = new TXEVMainMenu(form);
  Add(Add(bar->Items(), "File", 0), "Open");
  Add(Add(bar->Items(), "Edit", 1), "Copy", 0, ShortCut('C', {ssCtrl}));
  win::HACCEL table = reinterpret_cast<win::HACCEL>(1);
  int count = -1;
  const int groups[] = {0, 3};
  bar->GetOle2AcceleratorTable(table, count, groups);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(count, 0);
}

// The merged menu's groups take part, in the bar's order.
TEST_F(MainMenuTest, TheSharedMenuGetsTheItemsOfTheGroupsAsked) {
  TXEVMainMenu* bar = NewBar({{"File", 0}, {"Edit", 1}, {"View", 1}, {"Help", 5}});
  TXEVMainMenu* server = NewBar({{"Object", 3}});
  bar->Merge(server);
  Add(bar->Items()->Items(1), "Copy");
  const win::HMENU shared = win::CreateMenu();
  std::vector<Integer> widths(6, 7);

  bar->PopulateOle2Menu(shared, std::vector<int>{1}, widths);
  EXPECT_EQ(widths, (std::vector<Integer>{0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Shown(shared, {bar}), (std::vector<std::string>{"Edit", "View"}));
  EXPECT_EQ(win::GetSubMenu(shared, 0), bar->Items()->Items(1)->Handle());

  bar->PopulateOle2Menu(shared, std::vector<int>{3, 1, 3}, widths);
  EXPECT_EQ(widths, (std::vector<Integer>{0, 2, 0, 2, 0, 0}));
  EXPECT_EQ(Shown(shared, {bar, server}),
            (std::vector<std::string>{"Edit", "View", "Edit", "View", "Object", "Object"}));

  // A group that is no index of the widths changes nothing.
  EXPECT_THROW(bar->PopulateOle2Menu(shared, std::vector<int>{1, 6}, widths), EListError);
  EXPECT_THROW(bar->PopulateOle2Menu(shared, std::vector<int>{-1}, widths), EListError);
  EXPECT_EQ(widths, (std::vector<Integer>{0, 2, 0, 2, 0, 0}));
  EXPECT_EQ(win::GetMenuItemCount(shared), 6);
  while (win::GetMenuItemCount(shared) > 0) win::RemoveMenu(shared, 0, win::MF_BYPOSITION);
  win::DestroyMenu(shared);
}

// While the shared menu is set the component answers for it: its handle, and the re-flagging
// the handle change asks for.
TEST_F(MainMenuTest, TheSharedMenuHandleIsTheComponentsUntilCleared) {
  auto* bar = new TXEVMainMenu(form);
  Add(bar->Items(), "File", 0);
  Add(bar->Items(), "Edit", 1);
  const win::HMENU own = bar->GetHandle();
  const win::HMENU shared = win::CreateMenu();
  win::AppendMenuA(shared, win::MF_STRING, bar->Items()->Items(1)->Command(), "Edit");
  WindowSpy& spy = SpyOn(form->Handle());

  bar->SetOle2MenuHandle(shared);
  EXPECT_EQ(bar->GetHandle(), shared);
  EXPECT_EQ(spy.Count(CM_MENUCHANGED), 1);
  EXPECT_TRUE(win::GetMenuState(shared, 0, win::MF_BYPOSITION) & win::MF_OWNERDRAW);
  EXPECT_EQ(win::GetMenu(form->Handle()), own);

  bar->SetOle2MenuHandle(nullptr);
  EXPECT_EQ(bar->GetHandle(), own);
  EXPECT_EQ(spy.Count(CM_MENUCHANGED), 2);
  win::DestroyMenu(shared);
}

}  // namespace

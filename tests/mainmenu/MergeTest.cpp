// Merging another main menu into a bar by group index, unmerging it, and the refreshes that
// AutoMerge and changes of the bar ask for.
#include "MainMenuFixture.h"

namespace {

using namespace vcl;
using Captions = std::vector<std::string>;

TEST_F(MainMenuTest, MergeShowsTheOtherBarsGroupsAndUnmergeOnlyUndoesItsOwn) {
  TXEVMainMenu* a = NewBar({{"File", 0}, {"Edit", 1}, {"Window", 4}, {"Help", 9}});
  TXEVMainMenu* b = NewBar({{"Object", 1}, {"Verbs", 1}, {"Tools", 2}});
  TXEVMainMenu* c = NewBar({{"Other", 3}});
  const win::HMENU bar = a->GetHandle();

  a->Merge(b);
  EXPECT_EQ(Shown(bar, {a, b}), (Captions{"File", "Object", "Verbs", "Tools", "Window", "Help"}));
  a->Unmerge(c);
  EXPECT_EQ(a->Items()->Merged(), b->Items());
  a->Unmerge(nullptr);
  EXPECT_EQ(a->Items()->Merged(), b->Items());

  a->Merge(c);  // a later merge replaces the earlier
  EXPECT_EQ(Shown(bar, {a, c}), (Captions{"File", "Edit", "Other", "Window", "Help"}));
  a->Unmerge(b);
  EXPECT_EQ(a->Items()->Merged(), c->Items());
  a->Unmerge(c);
  EXPECT_EQ(Shown(bar, {a}), (Captions{"File", "Edit", "Window", "Help"}));

  a->Merge(b);
  a->Merge(nullptr);
  EXPECT_EQ(a->Items()->Merged(), nullptr);
  EXPECT_EQ(win::GetMenuItemCount(bar), 4);
  EXPECT_EQ(win::GetMenu(static_cast<TWinControl*>(a->Owner())->Handle()), bar);
}

// An entry of the merged bar lives in the host's native menu: checking its item shows there.
TEST_F(MainMenuTest, CheckingAMergedItemShowsInTheHostsBar) {
  TXEVMainMenu* host = NewBar({{"File", 0}});
  TXEVMainMenu* guest = NewBar({{"Edit", 1}});
  host->Merge(guest);
  TXEVMenuItem* edit = guest->Items()->Items(0);
  edit->SetChecked(true);
  EXPECT_TRUE(win::GetMenuState(host->GetHandle(), edit->Command(), win::MF_BYCOMMAND) & win::MF_CHECKED);
  edit->SetChecked(false);
  EXPECT_FALSE(win::GetMenuState(host->GetHandle(), edit->Command(), win::MF_BYCOMMAND) & win::MF_CHECKED);
}

// A merge that would close a circle is refused with the package's error and changes nothing: the
// links and the bars stay as they were, and both go on rebuilding (they would go round for ever).
TEST_F(MainMenuTest, AMergeThatClosesACircleIsRefused) {
  TXEVMainMenu* a = NewBar({{"File", 0}, {"Help", 9}});
  TXEVMainMenu* b = NewBar({{"Edit", 1}});
  TXEVMainMenu* c = NewBar({{"Tools", 2}});
  a->Merge(b);
  b->Merge(c);
  struct Case {
    TXEVMainMenu* Host;
    TXEVMainMenu* Guest;
  };
  for (const Case& refused : {Case{a, a}, Case{b, a}, Case{c, a}, Case{c, b}}) {
    try {
      refused.Host->Merge(refused.Guest);
      ADD_FAILURE() << "a circle was closed";
    } catch (const EXEVMenuError& e) {
      EXPECT_EQ(e.Message(), "A menu cannot be merged into itself or into a menu merged into it");
    }
    EXPECT_EQ(a->Items()->Merged(), b->Items());
    EXPECT_EQ(b->Items()->Merged(), c->Items());
    EXPECT_EQ(c->Items()->Merged(), nullptr);
    EXPECT_EQ(b->Items()->MergedWith(), a->Items());
    EXPECT_EQ(Shown(a->GetHandle(), {a, b}), (Captions{"File", "Edit", "Help"}));
  }
  c->Items()->Items(0)->SetCaption("Tools 2");  // rebuilds through b and a, once
  b->Items()->Items(0)->SetCaption("Edit 2");
  EXPECT_EQ(Shown(a->GetHandle(), {a, b}), (Captions{"File", "Edit 2", "Help"}));
}

// Spies sit on top of the menu's hook, so they see what reaches the component.
TEST_F(MainMenuTest, AutoMergeIsStoredAndOnlyAsksForARefresh) {
  auto* bar = new TXEVMainMenu(form);
  Add(bar->Items(), "File");
  WindowSpy& spy = SpyOn(form->Handle());
  EXPECT_FALSE(bar->AutoMerge());

  bar->SetAutoMerge(true);
  EXPECT_TRUE(bar->AutoMerge());
  EXPECT_EQ(spy.Count(CM_MENUCHANGED), 1);
  bar->SetAutoMerge(true);
  EXPECT_EQ(spy.Count(CM_MENUCHANGED), 1);
  EXPECT_EQ(bar->Items()->Merged(), nullptr);
  EXPECT_EQ(win::GetMenuItemCount(bar->GetHandle()), 1);

  const TPropInfo* prop = GetPropInfo(bar, "AutoMerge");
  ASSERT_NE(prop, nullptr);
  EXPECT_TRUE(prop->HasDefault());
  EXPECT_EQ(prop->Default(), 0);
}

// The frame is repainted only when the text summary of the bar's top level has changed.
TEST_F(MainMenuTest, TheBarIsRedrawnOnlyWhenItsTopLevelChanged) {
  auto* bar = new TXEVMainMenu(form);
  Add(Add(bar->Items(), "File"), "Open");
  Add(bar->Items(), "Edit");
  bar->MenuChanged(nullptr, nullptr, false);
  Application->ProcessMessages();
  WindowSpy& spy = SpyOn(form->Handle());

  bar->MenuChanged(nullptr, nullptr, false);
  EXPECT_EQ(spy.Count(win::WM_NCPAINT), 0);
  win::EnableMenuItem(bar->GetHandle(), 1, win::MF_BYPOSITION | win::MF_GRAYED);
  bar->MenuChanged(nullptr, nullptr, false);
  EXPECT_EQ(spy.Count(win::WM_NCPAINT), 1);
  bar->MenuChanged(nullptr, nullptr, false);
  EXPECT_EQ(spy.Count(win::WM_NCPAINT), 1);
}

}  // namespace

#include <functional>

#include "MenuFixture.h"

namespace {

struct SetterCase {
  const char* name;
  std::function<void(TXEVMenuItem*)> change;
  bool loading;
  int changes;   // change events the item sends
  bool rebuild;  // the flag of the last one
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name << (c.loading ? " (loading)" : ""); }

class SetterSignals : public MenuTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterSignals, SignalAndRebuildFlag) {
  const SetterCase& c = GetParam();
  TXEVMenuItem* item = NewItem("caption");
  ChangeLog& log = Watch(item);
  if (c.loading) item->SetLoading(true);
  c.change(item);
  ASSERT_EQ(static_cast<int>(log.Changes.size()), c.changes);
  if (c.changes == 0) return;
  EXPECT_EQ(log.Changes.back().Rebuild, c.rebuild);
  EXPECT_EQ(log.Changes.back().Sender, item);
  EXPECT_EQ(log.Changes.back().Source, item);  // a free item is its own source
}

INSTANTIATE_TEST_SUITE_P(
    Setters, SetterSignals,
    ::testing::Values(
        SetterCase{"Caption", [](TXEVMenuItem* i) { i->SetCaption("other"); }, false, 1, true},
        SetterCase{"Caption unchanged", [](TXEVMenuItem* i) { i->SetCaption("caption"); }, false, 0, false},
        SetterCase{"Caption", [](TXEVMenuItem* i) { i->SetCaption("other"); }, true, 1, false},
        SetterCase{"Checked", [](TXEVMenuItem* i) { i->SetChecked(true); }, false, 0, false},
        SetterCase{"Enabled", [](TXEVMenuItem* i) { i->SetEnabled(false); }, false, 1, false},
        SetterCase{"Enabled unchanged", [](TXEVMenuItem* i) { i->SetEnabled(true); }, false, 0, false},
        SetterCase{"Default", [](TXEVMenuItem* i) { i->SetDefault(true); }, false, 1, true},
        SetterCase{"RadioItem", [](TXEVMenuItem* i) { i->SetRadioItem(true); }, true, 1, false},
        SetterCase{"Visible", [](TXEVMenuItem* i) { i->SetVisible(false); }, false, 1, true},
        SetterCase{"Visible", [](TXEVMenuItem* i) { i->SetVisible(false); }, true, 1, true},
        SetterCase{"Divider unchanged", [](TXEVMenuItem* i) { i->SetDivider(false); }, false, 1, true},
        SetterCase{"Break", [](TXEVMenuItem* i) { i->SetBreak(mbBarBreak); }, false, 1, true},
        SetterCase{"ShortCut unchanged", [](TXEVMenuItem* i) { i->SetShortCut(0); }, false, 1, true},
        SetterCase{"ImageIndex -5", [](TXEVMenuItem* i) { i->SetImageIndex(-5); }, false, 0, false},
        SetterCase{"ImageIndex unchanged", [](TXEVMenuItem* i) { i->SetImageIndex(-1); }, false, 1, true},
        SetterCase{"CheckedIndex", [](TXEVMenuItem* i) { i->SetCheckedIndex(3); }, true, 1, false},
        SetterCase{"DisabledImageIndex -2", [](TXEVMenuItem* i) { i->SetDisabledImageIndex(-2); }, false, 0, false},
        SetterCase{"SystemItem", [](TXEVMenuItem* i) { i->SetSystemItem(sicMove); }, true, 1, true},
        SetterCase{"HelpContext, Hint, GroupIndex",
                   [](TXEVMenuItem* i) {
                     i->SetHelpContext(7);
                     i->SetHint("a|b");
                     i->SetGroupIndex(4);
                   },
                   false, 0, false},
        SetterCase{"SubMenuDetails.BarColor",
                   [](TXEVMenuItem* i) { i->SubMenuDetails()->SetBarColor(vcl::clBlue); }, false, 1, true},
        SetterCase{"SubMenuDetails.BarColor", [](TXEVMenuItem* i) { i->SubMenuDetails()->SetBarColor(vcl::clBlue); },
                   true, 0, false},
        SetterCase{"AsBitmapItem.CaptionOnTop unchanged",
                   [](TXEVMenuItem* i) { i->AsBitmapItem()->SetCaptionOnTop(false); }, false, 1, true},
        SetterCase{"AsBitmapItem.Bitmap",
                   [](TXEVMenuItem* i) {
                     vcl::TBitmap picture;
                     picture.SetSize(4, 4);
                     i->AsBitmapItem()->SetBitmap(&picture);
                   },
                   false, 1, true}));

// The list operations signal the parent: Insert and Delete rebuild when the list starts or ends,
// Add and Remove signal once more with the default flag, and Add outside loading also reports a
// changed submenu look (the side-bar cache is dropped).
TEST_F(MenuTest, ListOperationsSignalTheParent) {
  TXEVMenuItem* parent = NewItem("parent");
  ChangeLog& log = Watch(parent);
  const auto flags = [&] {
    std::vector<bool> rebuilds;
    for (const auto& change : log.Changes) rebuilds.push_back(change.Rebuild);
    log.Changes.clear();
    return rebuilds;
  };
  TXEVMenuItem* first = NewItem();
  BarBitmapOwner = parent;
  parent->Add(first);
  EXPECT_EQ(flags(), (std::vector{true, true, true}));
  EXPECT_EQ(BarBitmapOwner, nullptr);

  parent->SetLoading(true);
  BarBitmapOwner = parent;
  parent->Add(NewItem());
  EXPECT_EQ(flags(), (std::vector{false, false}));
  EXPECT_EQ(BarBitmapOwner, parent);
  parent->SetLoading(false);
  BarBitmapOwner = nullptr;

  parent->Insert(0, NewItem());
  EXPECT_EQ(flags(), std::vector{false});
  parent->Delete(0);
  EXPECT_EQ(flags(), std::vector{false});
  parent->Remove(first);
  EXPECT_EQ(flags(), (std::vector{false, true}));
  parent->Delete(0);
  EXPECT_EQ(flags(), std::vector{true});
}

// An entry is greyed in place unless it opens a submenu on Windows NT, or lives in a host's
// native menu through a merge: then the menu is rebuilt.
TEST_F(MenuTest, EnabledRebuildsWhereTheEntryCannotChangeInPlace) {
  TXEVMenuItem* submenu = NewParent({0});
  ChangeLog& log = Watch(submenu);
  submenu->SetEnabled(false);
  win::xev::SetEmulatedVersion(win::xev::kVersionWindows95);
  vcl::InitPlatformId();
  submenu->SetEnabled(true);
  win::xev::SetEmulatedVersion(win::xev::kVersionWindowsNT4);
  vcl::InitPlatformId();
  ASSERT_EQ(log.Changes.size(), 2u);
  EXPECT_TRUE(log.Changes[0].Rebuild);
  EXPECT_FALSE(log.Changes[1].Rebuild);

  TXEVMenuItem* host = NewItem();
  TXEVMenuItem* guest = NewParent({0});
  host->MergeWith(guest);
  TXEVMenuItem* merged = guest->Items(0);
  ChangeLog& mergedLog = Watch(merged);
  merged->SetEnabled(false);
  ASSERT_EQ(mergedLog.Changes.size(), 1u);
  EXPECT_TRUE(mergedLog.Changes[0].Rebuild);
}

TEST_F(MenuTest, ValuesTheSettersStore) {
  TXEVMenuItem* item = NewItem();
  item->SetImageIndex(4);
  item->SetImageIndex(-5);
  EXPECT_EQ(item->ImageIndex(), 4);
  item->SetBreak(mbBarBreak);  // no menu: kept as given
  EXPECT_EQ(item->Break(), mbBarBreak);

  auto* menu = new TXEVPopupMenu(fOwner);
  TXEVMenuItem* entry = NewItem();
  menu->Items()->Add(entry);
  entry->SetBreak(mbBarBreak);
  EXPECT_EQ(entry->Break(), mbNone);  // owner-drawn menus keep no column breaks
  menu->SetNewStyles(false);
  entry->SetBreak(mbBreak);
  EXPECT_EQ(entry->Break(), mbBreak);
}

// The settings have no copy operation of their own.
TEST_F(MenuTest, AssigningOtherBitmapItemSettingsFailsAndKeepsTheOwnedOnes) {
  TXEVMenuItem* item = NewItem();
  TXEVBitmapItem* own = item->AsBitmapItem();
  TXEVBitmapItem other(nullptr);
  other.SetCaptionOnTop(true);
  try {
    item->SetAsBitmapItem(&other);
    FAIL();
  } catch (const vcl::EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TXEVBitmapItem to a TXEVBitmapItem");
  }
  EXPECT_EQ(item->AsBitmapItem(), own);
  EXPECT_FALSE(own->CaptionOnTop());
}

// A bar entry's change reaches the bar's ItemChanged; the root's own change event hears only
// of the root's own changes.
class RecordingBar : public TXEVMainMenu {
  XEV_CLASS(RecordingBar, TXEVMainMenu)
  using TXEVMainMenu::TXEVMainMenu;
  void ItemChanged() override { ++itemChanges; }
  void MenuChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) override {
    rootChanges.push_back({Sender, Source, Rebuild});
  }
  int itemChanges = 0;
  std::vector<ChangeLog::Change> rootChanges;
};

TEST_F(MenuTest, ChangesTravelUpToTheMenu) {
  auto* bar = new RecordingBar(fOwner);
  TXEVMenuItem* entry = NewItem("File");
  TXEVMenuItem* command = NewItem("Open");
  bar->Items()->Add(entry);
  entry->Add(command);
  bar->GetHandle();
  ASSERT_FALSE(bar->rootChanges.empty());
  EXPECT_EQ(bar->rootChanges.back().Source, nullptr);  // the root reports itself as no source
  bar->rootChanges.clear();
  bar->itemChanges = 0;

  // The entry rebuilds its submenu and reports that, then passes the change on: two calls.
  command->SetCaption("Open...");
  EXPECT_EQ(bar->itemChanges, 2);
  EXPECT_TRUE(bar->rootChanges.empty());
}

}  // namespace

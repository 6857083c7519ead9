/*
 * Builds menus from the component's items and reads the native result back through the platform's
 * own menu calls, so the checks rest on what the system holds. The NativeMenu fixture gives each
 * test a popup menu, AddEntry fills it, and GetHandle yields the native menu that EntryAt and
 * TextAt then inspect by position. Type and state words come from a table of cases. The other
 * tests change, hide, merge or delete items after that and look again, often through a handle
 * saved earlier, which shows whether the native menu was updated, kept or destroyed.
 */
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <algorithm>
#include <functional>

#include "MenuFixture.h"

namespace {

// An entry as the platform reports it.
struct Entry {
  // 0xDEAD equals no type or state word expected in this file, so a failed lookup shows up as a
  // mismatch, where a zero would pass for a plain enabled entry.
  win::UINT type = 0xDEAD;
  win::UINT state = 0xDEAD;
  win::UINT id = 0xDEAD;
  win::HMENU submenu = nullptr;
};

// Positions count native entries, not items, so hidden items shift them. When the position has no
// entry, the untouched defaults of Entry come back.
Entry EntryAt(win::HMENU menu, int position) {
  win::MENUITEMINFOA info{};
  // The call checks the structure's size, so cbSize has to be filled in first; fMask then names
  // the fields to be returned.
  info.cbSize = sizeof info;
  info.fMask = win::MIIM_FTYPE | win::MIIM_STATE | win::MIIM_ID | win::MIIM_SUBMENU;
  Entry entry;
  if (!win::GetMenuItemInfoA(menu, static_cast<win::UINT>(position), win::TRUE, &info)) return entry;
  return {info.fType, info.fState, info.wID, info.hSubMenu};
}

vcl::String TextAt(win::HMENU menu, int position) {
  // The initial "#" tells a call that wrote nothing from an entry whose text is empty. The buffer
  // holds 127 characters and the terminator; longer text is cut.
  char text[128] = "#";
  win::GetMenuStringA(menu, static_cast<win::UINT>(position), text, sizeof text, win::MF_BYPOSITION);
  return text;
}

// Counts windows and other user objects of the process as well as menus, so only the difference
// between two readings around one action means anything.
int UserObjects() { return static_cast<int>(win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS)); }

class NativeMenu : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    fMenu = new TXEVPopupMenu(fOwner);
  }
  // A child of the menu's root; with `submenu` it gets a child of its own.
  TXEVMenuItem* AddEntry(const vcl::String& Caption, bool submenu = false, TXEVMenuItem* parent = nullptr) {
    TXEVMenuItem* item = NewItem(Caption);
    (parent ? parent : fMenu->Items())->Add(item);
    // The child turns the item into a submenu entry with a native menu of its own.
    if (submenu) item->Add(NewItem(Caption + " child"));
    return item;
  }
  TXEVPopupMenu* fMenu = nullptr;
};

// One row: how to set up a single item, and the native type and state words its entry must then
// have.
struct FlagCase {
  const char* name;
  bool newStyles;
  std::function<void(TXEVMenuItem*)> setup;
  win::UINT type;
  win::UINT state;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class EntryFlags : public NativeMenu, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(EntryFlags, TypeAndStateWords) {
  const FlagCase& c = GetParam();
  // The drawing style and the item's setup both come before GetHandle, so the entry is read with
  // all of them applied.
  fMenu->SetNewStyles(c.newStyles);
  TXEVMenuItem* item = AddEntry("entry");
  c.setup(item);
  const Entry entry = EntryAt(fMenu->GetHandle(), 0);
  EXPECT_EQ(entry.type, c.type);
  EXPECT_EQ(entry.state, c.state);
  EXPECT_EQ(entry.id, item->Command());
}

// A picture of 16 by 16 counts as present, so the entry becomes owner-drawn although the menu has
// new styles off. The local bitmap is gone before the test asks for the menu handle.
void WithBitmap(TXEVMenuItem* item) {
  vcl::TBitmap picture;
  picture.SetSize(16, 16);
  item->AsBitmapItem()->SetBitmap(&picture);
}

// With new styles on, entries carry MFT_OWNERDRAW; with them off the type word holds only the
// break or separator bits, unless a bitmap is set. The owner-drawn divider's 0x900 is
// MFT_SEPARATOR (0x800) plus MFT_OWNERDRAW (0x100).
INSTANTIATE_TEST_SUITE_P(
    Items, EntryFlags,
    ::testing::Values(
        FlagCase{"owner-drawn", true, [](TXEVMenuItem*) {}, win::MFT_OWNERDRAW, 0},
        FlagCase{"owner-drawn divider", true, [](TXEVMenuItem* i) { i->SetDivider(true); }, 0x900, 0},
        FlagCase{"checked disabled default radio", true,
                 [](TXEVMenuItem* i) {
                   // The radio mark goes into the type word, the other three into the state word:
                   // default 0x1000, checked 0x8 and grayed 0x3 add up to 0x100B.
                   i->SetRadioItem(true);
                   i->SetChecked(true);
                   i->SetEnabled(false);
                   i->SetDefault(true);
                 },
                 win::MFT_RADIOCHECK | win::MFT_OWNERDRAW, 0x100B},
        FlagCase{"plain text", false, [](TXEVMenuItem*) {}, 0, 0},
        FlagCase{"plain bar break", false, [](TXEVMenuItem* i) { i->SetBreak(mbBarBreak); }, win::MFT_MENUBARBREAK, 0},
        FlagCase{"plain break disabled", false,
                 [](TXEVMenuItem* i) {
                   // Two words are touched here: the break changes the type, disabling changes the
                   // state.
                   i->SetBreak(mbBreak);
                   i->SetEnabled(false);
                 },
                 win::MFT_MENUBREAK, win::MFS_GRAYED},
        FlagCase{"plain divider", false, [](TXEVMenuItem* i) { i->SetDivider(true); }, win::MFT_SEPARATOR, 0},
        FlagCase{"bitmap in a plain menu", false, WithBitmap, win::MFT_OWNERDRAW, 0}));

TEST_F(NativeMenu, EntryText) {
  fMenu->SetNewStyles(false);  // plain entries keep their text
  const vcl::TShortCut ctrlS = vcl::ShortCut('S', {vcl::ssCtrl});
  TXEVMenuItem* save = AddEntry("&Save");
  save->SetShortCut(ctrlS);
  TXEVMenuItem* open = AddEntry("Open", true);
  open->SetShortCut(ctrlS);
  AddEntry("Close");
  const win::HMENU menu = fMenu->GetHandle();
  // Caption and shortcut share one string, parted by a tab, which the system uses to line the
  // shortcuts up in a column.
  EXPECT_EQ(TextAt(menu, 0), "&Save\t" + vcl::ShortCutToText(ctrlS));
  EXPECT_EQ(TextAt(menu, 1), "Open");  // an entry with a submenu shows no shortcut
  EXPECT_EQ(TextAt(menu, 2), "Close");

  auto* bar = new TXEVMainMenu(fOwner);
  bar->SetNewStyles(false);
  // The same shortcut is given to an entry on the bar and to one inside a submenu, so the place in
  // the menu alone decides whether it is shown.
  TXEVMenuItem* barEntry = NewItem("&File");
  barEntry->SetShortCut(ctrlS);
  bar->Items()->Add(barEntry);
  TXEVMenuItem* edit = NewItem("&Edit");
  bar->Items()->Add(edit);
  TXEVMenuItem* copy = NewItem("&Copy");
  copy->SetShortCut(ctrlS);
  edit->Add(copy);
  const win::HMENU barMenu = bar->GetHandle();
  // The bar shows captions alone; the entries of its submenus show their shortcuts, also
  // once the entries are flagged again as the menu loop starts.
  for (const char* when : {"built", "flagged again"}) {
    SCOPED_TRACE(when);
    EXPECT_EQ(TextAt(barMenu, 0), "&File");
    EXPECT_EQ(TextAt(win::GetSubMenu(barMenu, 1), 0), "&Copy\t" + vcl::ShortCutToText(ctrlS));
    // Comes after the checks, so the first pass reads the menu as built and the second reads what
    // this call left.
    bar->SetOwnerDrawAll();
  }
}

// A build that fails for want of a menu handle must raise, leave the item without a handle, and
// succeed when tried again later.
TEST_F(NativeMenu, NoNativeMenuLeft) {
  TXEVMenuItem* parent = NewParent({0});
  // Takes menus until CreateMenu returns null, so the next build has none to get.
  std::vector<win::HMENU> hoard;
  while (win::HMENU menu = win::CreateMenu()) hoard.push_back(menu);
  try {
    parent->GetHandle();
    ADD_FAILURE() << "no exception";
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  EXPECT_EQ(parent->Handle(), nullptr);
  // The hoard has to go before the second GetHandle, which would otherwise fail like the first.
  for (win::HMENU menu : hoard) win::DestroyMenu(menu);
  ASSERT_EQ(win::GetMenuItemCount(parent->GetHandle()), 1);
  EXPECT_EQ(EntryAt(parent->Handle(), 0).id, parent->Items(0)->Command());
}

TEST_F(NativeMenu, HiddenChildrenHaveNoEntry) {
  AddEntry("a");
  AddEntry("b")->SetVisible(false);
  AddEntry("c");
  const win::HMENU menu = fMenu->GetHandle();
  ASSERT_EQ(win::GetMenuItemCount(menu), 2);
  // With "b" hidden the native positions close up: native position 1 is "c", while its index among
  // the items stays 2.
  EXPECT_EQ(EntryAt(menu, 1).id, fMenu->Items()->Items(2)->Command());
}

TEST_F(NativeMenu, RebuildingKeepsTheSubmenus) {
  TXEVMenuItem* file = AddEntry("File", true);
  TXEVMenuItem* edit = AddEntry("Edit", true);
  const win::HMENU menu = fMenu->GetHandle();
  const win::HMENU fileMenu = file->Handle();
  ASSERT_TRUE(win::IsMenu(fileMenu));
  EXPECT_EQ(EntryAt(menu, 0).submenu, fileMenu);

  edit->SetCaption("Edit!");  // the root rebuilds
  AddEntry("View");
  // Read through the handle saved before the changes, so the new entry arrived in the same native
  // menu.
  ASSERT_EQ(win::GetMenuItemCount(menu), 3);
  EXPECT_EQ(fMenu->GetHandle(), menu);
  EXPECT_EQ(file->Handle(), fileMenu);
  EXPECT_EQ(EntryAt(menu, 0).submenu, fileMenu);
  // Matching handles alone would not show that the submenu survived; its one entry shows it is
  // still alive and filled.
  EXPECT_EQ(win::GetMenuItemCount(fileMenu), 1);
}

TEST_F(NativeMenu, StatesChangeInPlace) {
  TXEVMenuItem* item = AddEntry("item");
  const win::HMENU menu = fMenu->GetHandle();
  item->SetChecked(true);
  EXPECT_EQ(win::GetMenuState(menu, item->Command(), win::MF_BYCOMMAND) & win::MF_CHECKED, win::MF_CHECKED);
  item->SetEnabled(false);
  // MFS_GRAYED is two bits, grayed and disabled (0x3), so the masked value is compared with the
  // whole constant instead of being tested for non-zero.
  EXPECT_EQ(win::GetMenuState(menu, item->Command(), win::MF_BYCOMMAND) & win::MFS_GRAYED, win::MFS_GRAYED);
}

TEST_F(NativeMenu, OldStyleInsertionBelowVersion4) {
  // The low version must be in force while the menu is built, and is put back before the result is
  // read.
  win::xev::SetEmulatedVersion(win::xev::kVersionWin32s);
  TXEVMenuItem* item = AddEntry("item");
  item->SetRadioItem(true);
  item->SetDefault(true);
  item->SetChecked(true);
  item->SetEnabled(false);
  // Its single child gives the count of 1 in the high byte: 0x100 with MF_POPUP (0x10) makes
  // 0x110.
  TXEVMenuItem* sub = AddEntry("sub", true);
  const win::HMENU menu = fMenu->GetHandle();
  win::xev::SetEmulatedVersion(win::xev::kVersionWindowsNT4);

  // No radio or default entries in the older call; owner-drawing follows NewStyles.
  EXPECT_EQ(win::GetMenuState(menu, 0, win::MF_BYPOSITION),
            win::MF_OWNERDRAW | win::MF_CHECKED | win::MF_GRAYED | win::MF_DISABLED);
  // A submenu entry reports its entry count in the high byte.
  EXPECT_EQ(win::GetMenuState(menu, 1, win::MF_BYPOSITION), (1u << 8) | win::MF_POPUP);
  EXPECT_EQ(win::GetSubMenu(menu, 1), sub->Handle());
}

TEST_F(NativeMenu, DestroyingAnItemInsideABuiltMenu) {
  TXEVMenuItem* keep = AddEntry("keep");
  TXEVMenuItem* doomed = AddEntry("doomed");
  TXEVMenuItem* inner = AddEntry("inner", true, doomed);
  AddEntry("leaf", false, doomed);
  const win::HMENU menu = fMenu->GetHandle();
  // Handles, counts and identifiers are all noted before the delete, since the items cannot be
  // asked afterwards. Only doomed and inner have native menus, hence two user objects fewer.
  const win::HMENU doomedMenu = doomed->Handle();
  const win::HMENU innerMenu = inner->Handle();
  ASSERT_TRUE(win::IsMenu(doomedMenu) && win::IsMenu(innerMenu));
  const int users = UserObjects();
  const int owned = fOwner->ComponentCount();
  const win::WORD lowest = std::min({doomed->Command(), inner->Command(), inner->Items(0)->Command()});

  delete doomed;
  ASSERT_EQ(win::GetMenuItemCount(menu), 1);  // the parent rebuilt
  EXPECT_EQ(EntryAt(menu, 0).id, keep->Command());
  EXPECT_FALSE(win::IsMenu(doomedMenu));
  EXPECT_FALSE(win::IsMenu(innerMenu));
  EXPECT_EQ(UserObjects(), users - 2);             // each native menu destroyed once
  EXPECT_EQ(fOwner->ComponentCount(), owned - 4);  // doomed, inner, inner's child, leaf
  EXPECT_EQ(NewItem()->Command(), lowest);         // identifiers back in the pool
}

// DestroyMenu takes along only submenus still attached to the menu. The hidden item's menu has no
// entry in its parent any more, so it has to be destroyed separately; top's menu is the second
// object counted.
TEST_F(NativeMenu, DestroyingFreesTheMenusOfHiddenDescendants) {
  TXEVMenuItem* top = AddEntry("top");
  TXEVMenuItem* hidden = AddEntry("hidden", true, top);
  fMenu->GetHandle();
  const win::HMENU hiddenMenu = hidden->Handle();
  hidden->SetVisible(false);  // its entry goes, its menu stays with it
  ASSERT_TRUE(win::IsMenu(hiddenMenu));
  const int users = UserObjects();
  delete top;
  EXPECT_FALSE(win::IsMenu(hiddenMenu));
  EXPECT_EQ(UserObjects(), users - 2);
}

// A merged item's children live in the host's menu: their changes rebuild the host.
TEST_F(NativeMenu, ChangesInsideAMergedItemRebuildTheHost) {
  TXEVMenuItem* host = fMenu->Items();
  TXEVMenuItem* guest = NewParent({1});
  AddEntry("own");
  // The host now shows its own entry at position 0 and the guest's children from position 1 on.
  host->MergeWith(guest);
  ASSERT_EQ(win::GetMenuItemCount(host->Handle()), 2);
  guest->Add(NewItem("", 2));  // a new entry shows at once
  EXPECT_EQ(win::GetMenuItemCount(host->Handle()), 3);
  EXPECT_EQ(EntryAt(host->Handle(), 2).id, guest->Items(1)->Command());
  guest->Items(1)->SetCaption("changed");
  // A caption change must replace the merged entries, not append them a second time.
  EXPECT_EQ(win::GetMenuItemCount(host->Handle()), 3);
  delete guest->Items(0);  // and a freed one goes at once
  ASSERT_EQ(win::GetMenuItemCount(host->Handle()), 2);
  EXPECT_EQ(EntryAt(host->Handle(), 1).id, guest->Items(0)->Command());
  EXPECT_EQ(guest->Handle(), nullptr);  // the guest never built a menu of its own
}

}  // namespace

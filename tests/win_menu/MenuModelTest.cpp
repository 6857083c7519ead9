// Conformance of the menu tree calls: one test per behaviour, output fields poisoned first so
// that a field the call should not write shows up.
#include <gtest/gtest.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>
#include <win/WinMenu.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace win {
namespace {

// The byte 0xCD repeated four times, so a UINT field still equal to it after a call was not
// written. A pointer-sized field holds the pattern twice, which is why such fields are masked to
// their low 32 bits before the comparison.
constexpr UINT kPoison = 0xCDCDCDCD;
// The record before hbmpItem was added, the other size 64-bit Windows takes.
constexpr UINT kRecordWithoutBitmap = offsetof(MENUITEMINFOA, hbmpItem);

// Builds the string from the length GetMenuStringA returns, not from the terminator, so a length
// larger than the text copied brings the 'x' filling or the terminator into the result. A return
// of 0 gives "", whether the entry has no text or does not exist. Texts up to 63 characters fit.
std::string EntryText(HMENU menu, UINT pos) {
  char buffer[64];
  std::memset(buffer, 'x', sizeof buffer);
  const int n = GetMenuStringA(menu, pos, buffer, sizeof buffer, MF_BYPOSITION);
  return std::string(buffer, n);
}

// The size is set after the fill, since the calls check it. The caller still has to set fMask, and
// dwTypeData too when the mask asks for text, because until then both hold poison.
MENUITEMINFOA Poisoned() {
  MENUITEMINFOA info;
  std::memset(&info, 0xCD, sizeof info);
  info.cbSize = sizeof info;
  return info;
}

// A menu "File" > "Open", "Recent" > "One" (id 31), built the way the package builds its menus.
struct Tree {
  HMENU root = CreateMenu();
  HMENU file = CreateMenu();
  HMENU recent = CreateMenu();
  Tree() {
    AppendMenuA(recent, MF_STRING, 31, "One");
    AppendMenuA(file, MF_STRING, 10, "&Open");
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
    // Zeroed rather than poisoned: fType 0 means a text entry and fState 0 an enabled, unchecked
    // one, so the mask can name both without setting them.
    MENUITEMINFOA info{};
    info.cbSize = kRecordWithoutBitmap;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
    // Gives the "File" entry an identifier of its own, so tests reach it from root by command 1 as
    // well as by position 0.
    info.wID = 1;
    info.hSubMenu = file;
    info.dwTypeData = const_cast<LPSTR>("&File");
    // With TRUE the second argument is a position, and 0xFFFFFFFF appends.
    InsertMenuItemA(root, 0xFFFFFFFF, TRUE, &info);
  }
  // Destroying root takes file and recent with it while they are still attached. A test that
  // detaches one of them has to attach it again or destroy it itself.
  ~Tree() { DestroyMenu(root); }
};

TEST(MenuModel, CreateAndDestroyCountAsUserObjects) {
  // The count is compared with a starting value because the process may already own other user
  // objects.
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  {
    Tree tree;
    // Three menus, three objects: the entries do not count.
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before + 3);
    EXPECT_TRUE(IsMenu(tree.recent));
  }
  // The inner block has ended, so Tree's destructor has run before this count.
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before);
}

TEST(MenuModel, DestroyMenuDestroysSubmenus) {
  Tree tree;
  ASSERT_TRUE(DestroyMenu(tree.root));
  EXPECT_FALSE(IsMenu(tree.file));
  EXPECT_FALSE(IsMenu(tree.recent));
  EXPECT_FALSE(DestroyMenu(tree.root));
  // Keeps the destructor from using the handle destroyed above; it calls DestroyMenu on null
  // instead, which just fails.
  tree.root = nullptr;
}

TEST(MenuModel, AppendAtMinusOneAndInsertBeforePosition) {
  HMENU menu = CreatePopupMenu();
  // The order grows as "b", then "a b", then "a b c", and finally "a b before c, c".
  InsertMenuA(menu, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 1, "b");
  InsertMenuA(menu, 0, MF_BYPOSITION | MF_STRING, 2, "a");
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_TYPE;
  info.wID = 3;
  info.dwTypeData = const_cast<LPSTR>("c");
  InsertMenuItemA(menu, 0xFFFFFFFF, TRUE, &info);
  // MF_BYCOMMAND makes the 3 an identifier. Read as a position it would be the end of the three
  // entries, and the new one would land after "c".
  InsertMenuA(menu, 3, MF_BYCOMMAND | MF_STRING, 4, "before c");  // before the entry with id 3
  ASSERT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(EntryText(menu, 0), "a");
  EXPECT_EQ(EntryText(menu, 1), "b");
  EXPECT_EQ(EntryText(menu, 2), "before c");
  EXPECT_EQ(EntryText(menu, 3), "c");
  DestroyMenu(menu);
}

TEST(MenuModel, ModifyByCommandReachesSubmenus) {
  Tree tree;
  // Identifier 31 sits two levels below root, in recent, so the call has to search the submenus.
  // It replaces the identifier, the text and the state together.
  ASSERT_TRUE(ModifyMenuA(tree.root, 31, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 32, "Two"));
  EXPECT_EQ(EntryText(tree.recent, 0), "Two");
  EXPECT_EQ(GetMenuItemID(tree.recent, 0), 32u);
  EXPECT_EQ(GetMenuState(tree.recent, 0, MF_BYPOSITION), MF_CHECKED);
  // Fails because the first call renamed the entry's identifier to 32, so 31 no longer exists
  // anywhere in the tree.
  EXPECT_FALSE(ModifyMenuA(tree.root, 31, MF_BYCOMMAND, 31, "gone"));
}

// Lookups by command give the first match depth first (a submenu searched before the entries
// after it, a submenu entry's own identifier last) through every kind of change, asked after
// each change so that a remembered answer that went stale shows up.
TEST(MenuModel, LookupsByCommandFollowEveryChange) {
  // The starting tree is "a" (1), sub with "b" (2) and "c" (1), then "d" (3). Identifier 1 occurs
  // twice and "a" wins by coming first. The menu other is never attached to root, so its "x" (3)
  // must not be found there.
  HMENU root = CreateMenu();
  HMENU sub = CreatePopupMenu();
  HMENU other = CreatePopupMenu();
  AppendMenuA(root, MF_STRING, 1, "a");
  AppendMenuA(sub, MF_STRING, 2, "b");
  AppendMenuA(sub, MF_STRING, 1, "c");
  AppendMenuA(root, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "sub");
  AppendMenuA(root, MF_STRING, 3, "d");
  AppendMenuA(other, MF_STRING, 3, "x");
  // Turns a length of 0 into "none". That is unambiguous here because the entries in this test all
  // have text.
  auto found = [](HMENU Menu, UINT Id) {
    char text[16] = {};
    return GetMenuStringA(Menu, Id, text, sizeof text, MF_BYCOMMAND) > 0 ? std::string(text) : "none";
  };
  // An entry appended with MF_POPUP takes its identifier from the submenu's handle, cut to 32
  // bits.
  const auto sub_id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(sub));
  struct Step {
    const char* What;
    // The steps build on each other: each change acts on the tree the earlier ones left, so
    // reordering or dropping one shifts the positions used by those after it.
    std::function<void()> Change;
    std::vector<std::pair<UINT, std::string>> Expected;  // in root
  } steps[] = {
      {"built", [] {}, {{1, "a"}, {2, "b"}, {3, "d"}, {sub_id, "sub"}}},
      {"appended where the identifier is new", [&] { AppendMenuA(root, MF_STRING, 4, "f"); }, {{4, "f"}, {3, "d"}}},
      {"appended in the submenu, before a match", [&] { AppendMenuA(sub, MF_STRING, 3, "e"); }, {{3, "e"}}},
      {"appended with a submenu entry's identifier",
       [&] { AppendMenuA(sub, MF_STRING, sub_id, "s"); },
       {{sub_id, "s"}}},
      {"the last entry, a first match, removed",
       [&] { RemoveMenu(sub, 3, MF_BYPOSITION); },
       {{sub_id, "sub"}, {3, "e"}}},
      {"appended after a match", [&] { AppendMenuA(root, MF_STRING, 2, "h"); }, {{2, "b"}, {4, "f"}}},
      {"the last entry, not a first match, removed", [&] { RemoveMenu(root, 4, MF_BYPOSITION); }, {{2, "b"}, {4, "f"}}},
      {"the first entry removed", [&] { RemoveMenu(root, 0, MF_BYPOSITION); }, {{1, "c"}, {2, "b"}, {3, "e"}}},
      {"inserted in front", [&] { InsertMenuA(sub, 0, MF_BYPOSITION | MF_STRING, 1, "g"); }, {{1, "g"}, {2, "b"}}},
      {"an entry in the middle, not a first match, removed",
       [&] { RemoveMenu(sub, 2, MF_BYPOSITION); },
       {{1, "g"}, {3, "e"}}},
      {"another menu changed", [&] { RemoveMenu(other, 0, MF_BYPOSITION); }, {{3, "e"}}},
      {"an identifier changed",
       [&] {
         // By now root holds sub, "d" and "f", so position 2 is "f" and its identifier goes from 4
         // to 5. The mask names the identifier alone, which keeps the text.
         MENUITEMINFOA info{};
         info.cbSize = sizeof info;
         info.fMask = MIIM_ID;
         info.wID = 5;
         SetMenuItemInfoA(root, 2, TRUE, &info);
       },
       {{4, "none"}, {5, "f"}}},
      {"the submenu deleted", [&] { DeleteMenu(root, 0, MF_BYPOSITION); }, {{1, "none"}, {2, "none"}, {3, "d"}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    step.Change();
    for (const auto& [id, text] : step.Expected) EXPECT_EQ(found(root, id), text) << id;
  }
  // sub went with the last step's DeleteMenu. The menu other has no parent and needs a call of its
  // own.
  DestroyMenu(root);
  DestroyMenu(other);
}

TEST(MenuModel, ModifyKeepsTheRadioCheckType) {
  Tree tree;
  ASSERT_TRUE(ModifyMenuA(tree.root, 31, MF_BYCOMMAND | MF_STRING | MFT_RADIOCHECK | MF_CHECKED, 31, "Two"));
  EXPECT_EQ(GetMenuState(tree.recent, 0, MF_BYPOSITION), MFT_RADIOCHECK | MF_CHECKED);
  MENUITEMINFOA info = Poisoned();
  info.fMask = MIIM_TYPE;
  // MIIM_TYPE also asks for the text; a null pointer means none is copied, whereas the poison
  // would be taken for a buffer's address.
  info.dwTypeData = nullptr;
  ASSERT_TRUE(GetMenuItemInfoA(tree.recent, 0, TRUE, &info));
  // The check mark is state, not type, so it does not appear in fType.
  EXPECT_EQ(info.fType, MFT_RADIOCHECK);
  ASSERT_TRUE(ModifyMenuA(tree.root, 31, MF_BYCOMMAND | MF_OWNERDRAW | MFT_RADIOCHECK, 31, nullptr));
  // MF_CHECKED was not passed this time and is gone: ModifyMenuA sets the state afresh instead of
  // adding to it.
  EXPECT_EQ(GetMenuState(tree.recent, 0, MF_BYPOSITION), MF_OWNERDRAW | MFT_RADIOCHECK);
}

// As Windows documents, the entry's submenu goes even when no other replaces it.
TEST(MenuModel, ModifyWithoutPopupDestroysTheSubmenu) {
  Tree tree;
  ASSERT_TRUE(ModifyMenuA(tree.root, 1, MF_BYCOMMAND | MF_OWNERDRAW, 1, nullptr));
  EXPECT_EQ(GetSubMenu(tree.root, 0), nullptr);
  EXPECT_FALSE(IsMenu(tree.file));
  EXPECT_FALSE(IsMenu(tree.recent)) << "with the submenus below it";
  // Masked to the two flags of interest: owner-drawn is set and the popup flag has gone with the
  // submenu.
  EXPECT_EQ(GetMenuState(tree.root, 0, MF_BYPOSITION) & (MF_OWNERDRAW | MF_POPUP), MF_OWNERDRAW);
  EXPECT_EQ(EntryText(tree.root, 0), "") << "owner-drawn entries carry no text";
}

// SetMenuItemInfoA changes an entry's type and keeps its submenu.
TEST(MenuModel, SetMenuItemInfoKeepsTheSubmenu) {
  Tree tree;
  MENUITEMINFOA info{};
  info.cbSize = kRecordWithoutBitmap;
  info.fMask = MIIM_TYPE | MIIM_DATA;
  info.fType = MFT_OWNERDRAW;
  info.dwItemData = 0x77;
  // FALSE makes the 1 an identifier, that of the "File" entry. The mask leaves out MIIM_SUBMENU,
  // so hSubMenu being null in the record does not detach anything.
  ASSERT_TRUE(SetMenuItemInfoA(tree.root, 1, FALSE, &info));
  EXPECT_EQ(GetSubMenu(tree.root, 0), tree.file);
  MENUITEMINFOA out = Poisoned();
  out.fMask = MIIM_FTYPE | MIIM_DATA;
  ASSERT_TRUE(GetMenuItemInfoA(tree.root, 0, TRUE, &out));
  EXPECT_EQ(out.fType, MFT_OWNERDRAW);
  EXPECT_EQ(out.dwItemData, 0x77u);
}

TEST(MenuModel, RemoveKeepsTheSubmenuDeleteDestroysIt) {
  Tree tree;
  ASSERT_TRUE(RemoveMenu(tree.file, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(tree.recent));
  EXPECT_EQ(GetMenuItemCount(tree.file), 1);
  // Attached again so that DeleteMenu has a submenu to destroy, in the same position RemoveMenu
  // took it from.
  AppendMenuA(tree.file, MF_POPUP, reinterpret_cast<UINT_PTR>(tree.recent), "Recent");
  ASSERT_TRUE(DeleteMenu(tree.file, 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(tree.recent));
  // One entry is left, so position 5 is out of range.
  EXPECT_FALSE(RemoveMenu(tree.file, 5, MF_BYPOSITION));
}

TEST(MenuModel, GetMenuStateOfASubmenuEntryCarriesTheCount) {
  Tree tree;
  AppendMenuA(tree.recent, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(tree.recent, MF_GRAYED, 33, "Three");
  // The entry count goes in the second byte and the flags in the lowest: "One", the separator and
  // "Three" make 3, giving 0x0310 with MF_POPUP.
  EXPECT_EQ(GetMenuState(tree.file, 1, MF_BYPOSITION), (3u << 8) | MF_POPUP);
  EXPECT_TRUE(GetMenuState(tree.recent, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(tree.root, 33, MF_BYCOMMAND), MF_GRAYED);
  // All bits set means not found, which no real state can be mistaken for.
  EXPECT_EQ(GetMenuState(tree.root, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
}

TEST(MenuModel, CheckAndEnableReturnThePreviousState) {
  Tree tree;
  EXPECT_EQ(CheckMenuItem(tree.root, 31, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(tree.root, 31, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  // The previous state MF_ENABLED is 0, distinct from the -1 that reports a missing entry below.
  // The casts are needed because the call returns a signed BOOL.
  EXPECT_EQ(EnableMenuItem(tree.root, 31, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED), static_cast<BOOL>(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(tree.root, 31, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED | MF_DISABLED));
  EXPECT_EQ(CheckMenuItem(tree.root, 99, MF_BYCOMMAND | MF_CHECKED), 0xFFFFFFFFu);
  EXPECT_EQ(EnableMenuItem(tree.root, 99, MF_BYCOMMAND | MF_GRAYED), -1);
  EXPECT_EQ(CheckMenuItem(tree.file, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  // Identifier 10 is the entry just checked by position 0, so both ways of naming it reach the
  // same state.
  EXPECT_EQ(GetMenuState(tree.file, 10, MF_BYCOMMAND), MF_CHECKED);
}

TEST(MenuModel, InsertMenuItemRecordsTypeStateAndContent) {
  HMENU menu = CreatePopupMenu();
  MENUITEMINFOA in{};
  in.cbSize = kRecordWithoutBitmap;
  in.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE | MIIM_DATA;
  in.fType = MFT_RADIOCHECK | MFT_OWNERDRAW;
  in.fState = MFS_CHECKED | MFS_GRAYED | MFS_DEFAULT;
  in.wID = 77;
  in.dwItemData = 0x1234;
  in.dwTypeData = const_cast<LPSTR>("ignored for owner-drawn entries");
  ASSERT_TRUE(InsertMenuItemA(menu, 0xFFFFFFFF, TRUE, &in));
  MENUITEMINFOA out = Poisoned();
  // MIIM_FTYPE asks for the type without the content, unlike MIIM_TYPE, so cch and dwTypeData are
  // not part of the request.
  out.fMask = MIIM_STATE | MIIM_ID | MIIM_FTYPE | MIIM_DATA;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 77, FALSE, &out));
  EXPECT_EQ(out.fType, MFT_RADIOCHECK | MFT_OWNERDRAW);
  // MFS_DEFAULT 0x1000, MFS_CHECKED 0x8 and MFS_GRAYED 0x3 add up to 0x100B.
  EXPECT_EQ(out.fState, 0x100Bu);
  EXPECT_EQ(out.wID, 77u);
  EXPECT_EQ(out.dwItemData, 0x1234u);
  EXPECT_EQ(out.cch, kPoison) << "cch is not asked for";
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(out.hSubMenu) & 0xFFFFFFFF, kPoison);
  DestroyMenu(menu);
}

TEST(MenuModel, GetMenuItemInfoCopiesTextWithinTheBuffer) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 5, "&Save\tCtrl+S");
  // Room for the five characters of "&Save" and the terminator.
  char buffer[6];
  std::memset(buffer, 'x', sizeof buffer);
  MENUITEMINFOA info = Poisoned();
  info.fMask = MIIM_STRING;
  info.dwTypeData = buffer;
  info.cch = sizeof buffer;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_STREQ(buffer, "&Save");
  // On input cch is the buffer's size; on return it is the full length of the text, not of the
  // part copied: 5 for "&Save", 1 for the tab, 6 for "Ctrl+S".
  EXPECT_EQ(info.cch, 12u);
  EXPECT_EQ(GetMenuStringA(menu, 5, nullptr, 0, MF_BYCOMMAND), 12);
  DestroyMenu(menu);
}

TEST(MenuModel, BitmapEntriesFindTheirBitmapFromTheLowWord) {
  HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
  ASSERT_NE(bitmap, nullptr);
  HMENU menu = CreatePopupMenu();
  // Keeps 16 bits of the handle, as a caller does that packs it into a low word. The menu has to
  // find the whole handle from these.
  const auto low = reinterpret_cast<LPCSTR>(reinterpret_cast<ULONG_PTR>(bitmap) & 0xFFFF);
  ASSERT_TRUE(AppendMenuA(menu, MF_BITMAP, 9, low));
  MENUITEMINFOA info = Poisoned();
  info.fMask = MIIM_TYPE;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_EQ(info.fType, MFT_BITMAP);
  BITMAP found{};
  // GetObjectA returns the size of the structure it filled, so this shows that the content is a
  // live bitmap handle before the width is compared.
  ASSERT_EQ(GetObjectA(reinterpret_cast<HBITMAP>(info.dwTypeData), sizeof found, &found),
            static_cast<int>(sizeof found));
  EXPECT_EQ(found.bmWidth, 16) << "the content names the bitmap given";
  DestroyMenu(menu);
  DeleteObject(bitmap);
}

TEST(MenuModel, SetMenuItemInfoChangesOnlyMaskedFields) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | MF_CHECKED, 5, "Five");
  // All fields but the size, the mask and the identifier stay poisoned, so a call that ignored the
  // mask would spoil the state or the text checked below.
  MENUITEMINFOA info = Poisoned();
  info.fMask = MIIM_ID;
  info.wID = 6;
  ASSERT_TRUE(SetMenuItemInfoA(menu, 0, TRUE, &info));
  EXPECT_EQ(GetMenuItemID(menu, 0), 6u);
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), MF_CHECKED);
  EXPECT_EQ(EntryText(menu, 0), "Five");
  DestroyMenu(menu);
}

TEST(MenuModel, DefaultAndRadioItems) {
  HMENU menu = CreatePopupMenu();
  for (UINT id = 1; id <= 3; ++id) AppendMenuA(menu, MF_STRING, id, "r");
  ASSERT_TRUE(CheckMenuRadioItem(menu, 1, 3, 2, MF_BYCOMMAND));
  // CheckMenuRadioItem sets the radio type along with the check mark, and GetMenuState reports
  // both.
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), MFT_RADIOCHECK | MFS_CHECKED);
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) & MFS_CHECKED, 0u);
  ASSERT_TRUE(SetMenuDefaultItem(menu, 3, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), 3u);
  // TRUE asks for the position, which counts from 0: identifier 3 is at position 2.
  EXPECT_EQ(GetMenuDefaultItem(menu, TRUE, 0), 2u);
  DestroyMenu(menu);
}

// Every call given a stale, foreign or null menu fails with its documented value.
TEST(MenuModel, InvalidMenusFailCleanly) {
  HMENU stale = CreateMenu();
  DestroyMenu(stale);
  // Null, a handle already destroyed, and a value that CreateMenu never returned.
  const HMENU bad[] = {nullptr, stale, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x12345678))};
  for (HMENU menu : bad) {
    SCOPED_TRACE(reinterpret_cast<ULONG_PTR>(menu));
    char text[4] = "abc";
    MENUITEMINFOA info = Poisoned();
    info.fMask = MIIM_ID;
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_FALSE(AppendMenuA(menu, MF_STRING, 1, "x"));
    EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, &info));
    EXPECT_FALSE(ModifyMenuA(menu, 0, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(RemoveMenu(menu, 0, MF_BYPOSITION));
    EXPECT_FALSE(DeleteMenu(menu, 0, MF_BYPOSITION));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(CheckMenuItem(menu, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(menu, 0, MF_BYPOSITION), -1);
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), 0xFFFFFFFFu);
    EXPECT_EQ(GetMenuStringA(menu, 0, text, 4, MF_BYPOSITION), 0);
    // A failed call leaves the caller's buffer as it was, without even a terminator.
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(GetMenuItemID(menu, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(menu, 0), nullptr);
    EXPECT_FALSE(GetMenuItemInfoA(menu, 0, TRUE, &info));
    EXPECT_EQ(info.wID, kPoison);
  }
}

// 64-bit Windows takes the whole record or the record without hbmpItem and nothing else: the
// 44 bytes of a 32-bit record leave every owner-drawn menu of a 64-bit program empty.
TEST(MenuModel, OnlyTheRecordSizesOf64BitWindowsAreAccepted) {
  // hbmpItem is an 8-byte pointer at the end of the record, which accounts for 80 against 72.
  static_assert(sizeof(MENUITEMINFOA) == 80 && kRecordWithoutBitmap == 72);
  const struct {
    UINT size;
    bool accepted;
  } cases[] = {{sizeof(MENUITEMINFOA), true},
               {kRecordWithoutBitmap, true},
               {44, false},
               {0, false},
               {12, false},
               {76, false},
               {88, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Tree tree;
    MENUITEMINFOA info{};
    info.cbSize = c.size;
    info.fMask = MIIM_ID | MIIM_TYPE;
    info.fType = MFT_OWNERDRAW;
    info.wID = 50;
    // Cleared so that the check at the end sees what the three record calls left: still no error
    // when the size is accepted, an invalid parameter when it is refused.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(InsertMenuItemA(tree.file, 0xFFFFFFFF, TRUE, &info) != FALSE, c.accepted);
    // file starts with "Open" and "Recent", so a refused insertion leaves 2.
    EXPECT_EQ(GetMenuItemCount(tree.file), c.accepted ? 3 : 2);
    // A different identifier from the inserted entry's, so that the change made by
    // SetMenuItemInfoA can be told apart. Refused, it leaves "Open" with its 10.
    info.wID = 51;
    EXPECT_EQ(SetMenuItemInfoA(tree.file, 0, TRUE, &info) != FALSE, c.accepted);
    EXPECT_EQ(GetMenuItemID(tree.file, 0), c.accepted ? 51u : 10u);
    MENUITEMINFOA out = Poisoned();
    // Replaces the full size that Poisoned() set with the one under test.
    out.cbSize = c.size;
    out.fMask = MIIM_ID;
    EXPECT_EQ(GetMenuItemInfoA(tree.file, 0, TRUE, &out) != FALSE, c.accepted);
    EXPECT_EQ(out.wID, c.accepted ? 51u : kPoison);
    EXPECT_EQ(GetLastError(), c.accepted ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
  }
}

TEST(MenuModel, TheRecordWithoutBitmapLeavesHbmpItemAlone) {
  Tree tree;
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_BITMAP;
  info.hbmpItem = bitmap;
  ASSERT_TRUE(SetMenuItemInfoA(tree.file, 0, TRUE, &info));
  MENUITEMINFOA out = Poisoned();
  // The mask asks for the bitmap but the stated size ends before that field. The call succeeds and
  // must not write past the size.
  out.cbSize = kRecordWithoutBitmap;
  out.fMask = MIIM_BITMAP;
  ASSERT_TRUE(GetMenuItemInfoA(tree.file, 0, TRUE, &out));
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(out.hbmpItem) & 0xFFFFFFFF, kPoison);
  // The same request with the full size does write the field, which shows that the entry had the
  // bitmap all along.
  out.cbSize = sizeof out;
  ASSERT_TRUE(GetMenuItemInfoA(tree.file, 0, TRUE, &out));
  EXPECT_EQ(out.hbmpItem, bitmap);
  DeleteObject(bitmap);
}

TEST(MenuModel, BadRecordsAndSubmenusAreRejected) {
  HMENU menu = CreatePopupMenu();
  HMENU stale = CreateMenu();
  DestroyMenu(stale);
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID;
  EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, nullptr));
  info.cbSize = sizeof info;
  info.fMask = MIIM_SUBMENU;
  info.hSubMenu = stale;
  EXPECT_FALSE(InsertMenuItemA(menu, 0, TRUE, &info));
  EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(stale), "x"));
  // A refused insertion leaves no half-made entry behind.
  EXPECT_EQ(GetMenuItemCount(menu), 0);
  DestroyMenu(menu);
}

TEST(MenuModel, AMenuMadeItsOwnSubmenuDoesNotHang) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "self");
  // Identifier 42 does not exist, so the search has to look everywhere; following "self" without a
  // limit, it would never end.
  EXPECT_EQ(GetMenuState(menu, 42, MF_BYCOMMAND), 0xFFFFFFFFu);
  // Destroying submenus along with their parent would lead back to this same menu, so this call
  // has to end as well.
  EXPECT_TRUE(DestroyMenu(menu));
}

}  // namespace
}  // namespace win

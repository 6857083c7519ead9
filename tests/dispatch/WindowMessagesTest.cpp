// Messages of the menu's window outside the owner-draw protocol: refreshes and the cursor.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

struct RefreshCase {
  const char* name;
  win::UINT message;
};
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class Refresh : public DispatchTest, public testing::WithParamInterface<RefreshCase> {};

// An entry turned plain behind the menu's back is owner-drawn again, and the window does not
// see the message.
TEST_P(Refresh, FlagsEveryEntryOwnerDrawnAgain) {
  TForm* form = ShownForm();
  MessageSpy& spy = SpyOn(form);
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "&File");
  TXEVMenuItem* open = Add(file, "&Open");
  const auto command = static_cast<win::UINT>(open->Command());
  ASSERT_TRUE(win::ModifyMenuA(file->Handle(), command, win::MF_BYCOMMAND | win::MF_STRING, command, "Open"));
  const auto ownerDrawn = [&] {
    win::MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = win::MIIM_FTYPE;
    EXPECT_TRUE(win::GetMenuItemInfoA(file->Handle(), command, win::FALSE, &info));
    return (info.fType & win::MFT_OWNERDRAW) != 0;
  };
  ASSERT_FALSE(ownerDrawn());
  spy.Clear();
  win::SendMessageA(form->Handle(), GetParam().message, 0, 0);
  EXPECT_TRUE(ownerDrawn());
  EXPECT_EQ(spy.Count(GetParam().message), 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, Refresh,
                         testing::Values(RefreshCase{"SysColorChange", win::WM_SYSCOLORCHANGE},
                                         RefreshCase{"MenuChanged", CM_MENUCHANGED}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CursorCase {
  const char* name;
  bool newStyles;
  TCursor cursor;
  win::WORD mouseMessage;  // the high word of LParam; 0 in menu mode
  bool taken;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class MenuCursor : public DispatchTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(MenuCursor, IsShownOnlyInMenuModeForACursorOfItsOwn) {
  const CursorCase& c = GetParam();
  TForm* form = ShownForm();
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  popup->SetNewStyles(c.newStyles);
  popup->SetCursor(c.cursor);
  win::SetCursor(nullptr);
  win::SendMessageA(Application->Handle(), win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(Application->Handle()),
                    win::MAKELPARAM(win::HTCLIENT, c.mouseMessage));
  EXPECT_EQ(window.Count(win::WM_SETCURSOR), c.taken ? 0 : 1);
  if (c.taken) {
    EXPECT_EQ(win::GetCursor(), Screen->Cursors(c.cursor));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuCursor,
                         testing::Values(CursorCase{"OwnCursorInMenuMode", true, crHandPoint, 0, true},
                                         CursorCase{"OutsideMenuMode", true, crHandPoint, win::WM_MOUSEMOVE, false},
                                         CursorCase{"DefaultCursor", true, crDefault, 0, false},
                                         CursorCase{"ArrowCursor", true, crArrow, 0, false},
                                         CursorCase{"PlainEntries", false, crHandPoint, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Through the road: the menu manager tells the window of menu mode as the menu opens, so the
// component's cursor is up while the menu is tracked (seen here as a submenu opens).
TEST_F(DispatchTest, APoppedUpMenuShowsItsCursorWhileItIsOpen) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* more = Add(popup->Items(), "More");
  Add(more, "Inner");
  popup->SetCursor(vcl::crHandPoint);
  win::HCURSOR seen = nullptr;
  more->OnClick = [&](vcl::TObject*) { seen = win::GetCursor(); };
  win::SetCursor(nullptr);
  Popup(popup, "key Down\nkey Right\nkey Escape\nkey Escape");
  EXPECT_EQ(seen, vcl::Screen->Cursors(vcl::crHandPoint));
}

}  // namespace

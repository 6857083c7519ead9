// Which item measures and paints an entry of an open menu, and which requests go on to the
// window.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

struct HoverCase {
  const char* name;
  bool enabled;
  bool painted;  // with the selection colour
};
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class HoveredEntry : public DispatchTest, public testing::WithParamInterface<HoverCase> {};

// A disabled entry under the cursor is reported selected and disabled; its request is answered
// without painting, so it keeps its greyed look.
TEST_P(HoveredEntry, IsPaintedSelectedUnlessDisabled) {
  const HoverCase& c = GetParam();
  TForm* form = ShownForm();
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  popup->SetSelectedColor(clRed);
  Add(popup->Items(), "First");
  Add(popup->Items(), "Hovered")->SetEnabled(c.enabled);
  int selectionPixels = -1;
  WhileOpen steps(popup, {[&] { MoveTo(EntryRect(popup->Items()->Handle(), 1)); },
                          [&] { selectionPixels = PixelsOf(EntryRect(popup->Items()->Handle(), 1), clRed); }});
  Popup(popup, "");
  ASSERT_EQ(steps.StepsRun(), 2u);
  EXPECT_EQ(selectionPixels > 0, c.painted) << selectionPixels;
  EXPECT_EQ(window.Count(win::WM_DRAWITEM), 0) << "every request is the menu's";
  EXPECT_EQ(window.Count(win::WM_MEASUREITEM), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, HoveredEntry,
                         testing::Values(HoverCase{"Enabled", true, true}, HoverCase{"Disabled", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A system command entry whose identifier carries the system's low bits is still painted by
// its item; measuring has no such second lookup.
TEST_F(DispatchTest, ASystemCommandEntryIsFoundWithoutItsLowBitsForPaintingOnly) {
  TForm* form = ShownForm();
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* open = Add(popup->Items(), "Open");
  TXEVMenuItem* close = Add(popup->Items(), "Close");
  close->SetSystemItem(sicClose);
  const win::HMENU menu = popup->Items()->Handle();
  ASSERT_TRUE(win::ModifyMenuA(menu, static_cast<win::UINT>(win::SC_CLOSE), win::MF_BYCOMMAND | win::MF_OWNERDRAW,
                               win::SC_CLOSE | 3, nullptr));
  int textPixels = -1;
  WhileOpen steps(popup, {[&] { textPixels = PixelsOf(EntryRect(menu, 1), clWindowText); }});
  Popup(popup, "");
  ASSERT_EQ(steps.StepsRun(), 1u);
  EXPECT_GT(textPixels, 0) << "the caption is painted";
  EXPECT_EQ(window.Count(win::WM_DRAWITEM), 0);
  EXPECT_EQ(window.Count(win::WM_MEASUREITEM), 1) << "the masked entry's measure request is the window's";
  EXPECT_GT(open->MeasuredWidth(), 0);
  EXPECT_EQ(close->MeasuredWidth(), 0);
}

// With NewStyles off the entries are plain: the manager paints them, and a stray owner-draw
// request is left to the window.
TEST_F(DispatchTest, PlainMenusLeaveOwnerDrawRequestsToTheWindow) {
  TForm* form = ShownForm();
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  popup->SetNewStyles(false);
  TXEVMenuItem* item = Add(popup->Items(), "Plain");
  win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, item->Command(), 0, 0, 0};
  win::SendMessageA(Application->Handle(), win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
  EXPECT_EQ(window.Count(win::WM_MEASUREITEM), 1);
  EXPECT_EQ(item->MeasuredWidth(), 0);
}

// Every entry of a submenu makes room for the widest shortcut among its siblings. A submenu
// whose OnClick (run as it opens) drops that shortcut is measured again whole: reopened, it is
// narrower.
TEST_F(DispatchTest, ASubmenuChangedAfterItWasMeasuredIsMeasuredAgainWhole) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* sub = Add(popup->Items(), "Sub");
  Add(sub, "Short");
  TXEVMenuItem* wide = Add(sub, "Wide", ShortCut(win::VK_F12, TShiftState{ssCtrl, ssShift, ssAlt}));
  bool dropShortCut = false;
  sub->OnClick = [&](TObject*) {
    if (dropShortCut) wide->SetShortCut(0);
  };
  int before = 0;
  int after = 0;
  const auto width = [&] {
    const win::RECT r = EntryRect(sub->Handle(), 0);
    return r.right - r.left;
  };
  WhileOpen steps(popup, {[&] { ASSERT_TRUE(win::xev::QueueInputScript("key Down\nkey Right\n")); },
                          [&] {
                            before = width();
                            dropShortCut = true;
                            ASSERT_TRUE(win::xev::QueueInputScript("key Left\nkey Right\n"));
                          },
                          [&] { after = width(); }});
  Popup(popup, "");
  ASSERT_EQ(steps.StepsRun(), 3u);
  EXPECT_EQ(wide->ShortCut(), 0);
  EXPECT_GT(before, 0);
  EXPECT_LT(after, before);
}

}  // namespace

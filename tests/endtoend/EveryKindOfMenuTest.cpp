// Every kind of menu of the package on one form, opened by input as a user gives it (clicks and
// keys that reach the windows as messages), measured and painted through WM_MEASUREITEM and
// WM_DRAWITEM, and run: the entry chosen fires its OnClick. The same source runs on the
// headless desktop and, built for the real Windows API, under Wine. Each open menu's geometry
// (the size of its window and of its capture, and its entries' rectangles in the window) is
// checked against one table, so the two back ends must lay the menus out alike.
#include <ComponentFixture.h>
#include <MenuItems.h>
#include <WhileOpen.h>
#include <vcl/ShortCuts.h>
#include <win/Desktop.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vcl;

struct ClickLog {
  void Click(TObject* Sender) { clicked.push_back(Sender); }
  std::vector<TObject*> clicked;
};

// An open popup: its window's width and height, then left, top, right and bottom of each entry
// in window coordinates; and the size of the window's capture.
struct OpenMenu {
  std::vector<int> geometry;
  std::vector<int> capture;
};

OpenMenu Look(win::HMENU Menu) {
  OpenMenu seen;
  const win::RECT first = EntryRect(Menu, 0);
  const win::HWND window = win::WindowFromPoint({(first.left + first.right) / 2, (first.top + first.bottom) / 2});
  win::RECT frame{};
  win::GetWindowRect(window, &frame);
  seen.geometry = {frame.right - frame.left, frame.bottom - frame.top};
  for (int i = 0; i < win::GetMenuItemCount(Menu); ++i) {
    const win::RECT r = EntryRect(Menu, i);
    seen.geometry.insert(seen.geometry.end(),
                         {r.left - frame.left, r.top - frame.top, r.right - frame.left, r.bottom - frame.top});
  }
  if (win::HBITMAP capture = win::xev::CaptureWindow(window)) {
    win::BITMAP info{};
    win::GetObjectA(capture, sizeof info, &info);
    seen.capture = {info.bmWidth, info.bmHeight};
    win::DeleteObject(capture);
  }
  return seen;
}

// Widths follow the text's extent, which Wine's GDI and the headless desktop's text round
// differently in the same face (a pixel here and there, up to 3 over an entry); everything else
// is the same to the pixel: heights, rows, left edges, and every entry as wide as the window.
constexpr int kTextWidthSlack = 3;

void ExpectSameGeometry(const std::vector<int>& Seen, const std::vector<int>& Expected) {
  ASSERT_EQ(Seen.size(), Expected.size()) << "the number of entries";
  ASSERT_GE(Seen.size(), 2u);
  EXPECT_NEAR(Seen[0], Expected[0], kTextWidthSlack) << "the window's width";
  EXPECT_EQ(Seen[1], Expected[1]) << "the window's height";
  for (std::size_t i = 2; i + 3 < Seen.size(); i += 4) {
    SCOPED_TRACE("entry " + std::to_string((i - 2) / 4));
    EXPECT_EQ(Seen[i], Expected[i]) << "left";
    EXPECT_EQ(Seen[i + 1], Expected[i + 1]) << "top";
    EXPECT_EQ(Seen[i + 3], Expected[i + 3]) << "bottom";
    EXPECT_EQ(Seen[0] - Seen[i + 2], Expected[0] - Expected[i + 2]) << "the room right of the entry";
  }
}

class EveryKindOfMenuTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    form = NewForm();
    form->SetBounds(40, 40, 360, 260);

    bar = new TXEVMainMenu(form);
    TXEVMenuItem* file = Add(bar->Items(), "&File");
    Add(file, "&Open...", ShortCut('O', {ssCtrl}));
    save = Add(file, "&Save", ShortCut('S', {ssCtrl}));
    Add(file, "E&xit");

    popup = new TXEVPopupMenu(form);
    TXEVSubMenu* look = popup->PopupDetails();
    look->SetEnabled(true);
    look->SetBarEnabled(true);
    look->SetBarWidth(24);
    look->SetBarCaption("XEV Menus");
    look->SetBarColor(clNavy);
    look->BarAsGradient()->SetFadeToColor(clAqua);
    look->BarAsGradient()->SetActive(true);
    Add(popup->Items(), "Cu&t", ShortCut('X', {ssCtrl}));
    Add(popup->Items(), "&Copy", ShortCut('C', {ssCtrl}));
    Add(popup->Items(), "Selection")->SetDivider(true);
    selectAll = Add(popup->Items(), "Select &all", ShortCut('A', {ssCtrl}));
    Add(popup->Items(), "")->SetDivider(true);
    Add(popup->Items(), "P&roperties");
    form->SetPopupMenu(popup);

    formMenu = new TXEVFormMenu(form);
    hello = Add(formMenu->Items(), "Say &hello");
    Add(formMenu->Items(), "Window")->SetDivider(true);
    Add(formMenu->Items(), "&Close", ShortCut(win::VK_F4, {ssAlt}))->SetSystemItem(sicClose);

    appMenu = new TXEVApplicationMenu(form);
    about = Add(appMenu->Items(), "&About...");
    Add(appMenu->Items(), "&Restore")->SetSystemItem(sicRestore);

    for (TXEVMenuItem* chosen : {save, selectAll, hello, about})
      chosen->OnClick = TNotifyEvent(&clicks, &ClickLog::Click);
    form->Show();
    Application->ProcessMessages();
  }

  TXEVMenuItem* Add(TXEVMenuItem* Parent, const String& Caption, TShortCut Key = 0) {
    return AddItem(form, Parent, Caption, Key);
  }

  // Opens a menu with Open, looks at it once it is at rest and clicks entry Choose of Menu.
  OpenMenu OpenAndChoose(TXEVMenu* Component, win::HMENU Menu, int Choose, const std::function<void()>& Open) {
    OpenMenu seen;
    WhileOpen open(Component, {[&] {
                     seen = Look(Menu);
                     ClickEntry(Menu, Choose);
                   }});
    Open();
    Application->ProcessMessages();
    EXPECT_EQ(open.StepsRun(), 1u) << "the menu did not open";
    return seen;
  }

  TForm* form = nullptr;
  TXEVMainMenu* bar = nullptr;
  TXEVPopupMenu* popup = nullptr;
  TXEVFormMenu* formMenu = nullptr;
  TXEVApplicationMenu* appMenu = nullptr;
  TXEVMenuItem *save = nullptr, *selectAll = nullptr, *hello = nullptr, *about = nullptr;
  ClickLog clicks;
};

TEST_F(EveryKindOfMenuTest, EachOpensByInputPaintsItsEntriesAndRunsTheOneChosen) {
  MessageSpy& formMessages = SpyOn(form->Handle());
  MessageSpy& appMessages = SpyOn(Application->Handle());
  struct Case {
    const char* name;
    TXEVMenu* component;
    win::HMENU menu;
    int choose;
    TXEVMenuItem* runs;
    MessageSpy* owner;
    std::function<void()> open;
    std::vector<int> geometry;
  };
  const win::HMENU file = bar->Items()->Items(0)->Handle();
  const win::HMENU system = win::GetSystemMenu(form->Handle(), win::FALSE);
  const win::HMENU taskbar = win::GetSystemMenu(Application->Handle(), win::FALSE);
  const std::vector<Case> cases{
      {"main menu: a click on the bar",
       bar,
       file,
       1,
       save,
       &formMessages,
       [&] {
         MoveTo(EntryRect(bar->GetHandle(), 0, form->Handle()));
         win::xev::Click();
       },
       {106, 63, 3, 3, 103, 22, 3, 22, 103, 41, 3, 41, 103, 60}},
      {"popup: a right click in the form",
       popup,
       popup->Items()->Handle(),
       3,
       selectAll,
       &appMessages,
       [&] {
         const TPoint at = form->ClientToScreen(TPoint(60, 50));
         win::xev::MoveMouse(at.x, at.y);
         win::xev::Click(win::xev::MouseButton::Right);
       },
       {144, 120, 3, 3, 141, 22, 3, 22, 141, 41, 3, 41, 141, 60, 3, 60, 141, 79, 3, 79, 141, 98, 3, 98, 141, 117}},
      {"form menu: Alt+Space",
       formMenu,
       system,
       0,
       hello,
       &formMessages,
       [&] { ASSERT_TRUE(win::xev::QueueInputScript("key Alt+Space")); },
       {116, 63, 3, 3, 113, 22, 3, 22, 113, 41, 3, 41, 113, 60}},
      {"application menu: the task-bar button",
       appMenu,
       taskbar,
       0,
       about,
       &appMessages,
       [&] { ASSERT_TRUE(win::xev::OpenTaskbarMenu(Application->Handle())); },
       {79, 44, 3, 3, 76, 22, 3, 22, 76, 41}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.owner->Clear();
    clicks.clicked.clear();
    const OpenMenu seen = OpenAndChoose(c.component, c.menu, c.choose, c.open);
    ExpectSameGeometry(seen.geometry, c.geometry);
    ASSERT_GE(seen.geometry.size(), 2u);
    EXPECT_EQ(seen.capture, std::vector<int>(seen.geometry.begin(), seen.geometry.begin() + 2));
    EXPECT_GE(c.owner->Count(win::WM_MEASUREITEM), 1);
    EXPECT_GE(c.owner->Count(win::WM_DRAWITEM), win::GetMenuItemCount(c.menu));
    EXPECT_GT(c.runs->MeasuredWidth(), 0);
    EXPECT_EQ(clicks.clicked, std::vector<TObject*>{c.runs});
  }
}

}  // namespace

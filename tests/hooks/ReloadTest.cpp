// The reload protocol: hooks re-established on a re-created window, and no reload for a window
// that goes with its control or for a hook that is gone.
#include <ComponentFixture.h>

namespace {

using namespace vcl;

constexpr win::UINT kProbe = win::WM_USER + 78;

class Reload : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    fForm = NewForm();
    fOwnProc = WindowProcOf(fForm->Handle());
    fBar = new TXEVMainMenu(fForm);
    for (const char* caption : {"&File", "&Edit", "&Help"}) {
      auto* item = new TXEVMenuItem(fForm);
      item->SetCaption(caption);
      fBar->Items()->Add(item);
    }
    auto* open = new TXEVMenuItem(fForm);
    open->SetCaption("&Open");
    fBar->Items()->Items(0)->Add(open);
  }
  TForm* fForm = nullptr;
  win::WNDPROC fOwnProc = nullptr;
  TXEVMainMenu* fBar = nullptr;
};

TEST_F(Reload, ARecreatedWindowGetsItsBarAndItsHooksBack) {
  auto* system = new TXEVFormMenu(fForm);
  ControlSpy& own = SpyOn(fForm);
  const win::HWND old = fForm->Handle();
  fForm->RecreateWnd();
  EXPECT_TRUE(ReloadPending());
  Application->ProcessMessages();
  EXPECT_FALSE(ReloadPending());

  const win::HWND wnd = fForm->Handle();
  ASSERT_NE(wnd, old);
  ASSERT_EQ(win::GetMenu(wnd), fBar->GetHandle());
  ASSERT_EQ(win::GetMenuItemCount(win::GetMenu(wnd)), 3);
  EXPECT_EQ(win::GetMenuItemCount(win::GetSubMenu(win::GetMenu(wnd), 0)), 1);
  EXPECT_EQ(fBar->WindowHandle(), wnd);
  EXPECT_EQ(fBar->Hook()->Window(), wnd);
  win::WNDPROC bottom = nullptr;
  const auto chain = Chain(wnd, bottom);
  EXPECT_EQ(chain.size(), 2u);
  EXPECT_EQ(bottom, fOwnProc);
  EXPECT_NE(std::find(chain.begin(), chain.end(), system->Hook()), chain.end());
  // The new bar's entries are owner-drawn again.
  win::MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = win::MIIM_FTYPE;
  ASSERT_TRUE(win::GetMenuItemInfoA(win::GetMenu(wnd), 0, win::TRUE, &info));
  EXPECT_EQ(info.fType & win::MFT_OWNERDRAW, win::MFT_OWNERDRAW);
  win::SendMessageA(wnd, kProbe, 0, 0);
  EXPECT_EQ(own.Count(kProbe), 1);
}

// The old window takes its bar and system menu with it; the reload builds new ones, so that
// re-creating the window again and again uses up nothing.
TEST_F(Reload, RecreatingTheWindowAgainAndAgainLeaksNoMenus) {
  new TXEVFormMenu(fForm);
  const auto inUse = [] {
    const win::HANDLE process = win::GetCurrentProcess();
    return std::pair(win::GetGuiResources(process, win::GR_USEROBJECTS),
                     win::GetGuiResources(process, win::GR_GDIOBJECTS));
  };
  fForm->RecreateWnd();
  Application->ProcessMessages();
  const auto before = inUse();
  for (int round = 0; round < 5; ++round) {
    fForm->RecreateWnd();
    Application->ProcessMessages();
  }
  EXPECT_EQ(inUse(), before);
  EXPECT_EQ(win::GetMenuItemCount(win::GetMenu(fForm->Handle())), 3);
}

// A plain popup menu's native menus are its own, not its window's: its reload step keeps them,
// and leaves the window's system menu alone.
TEST_F(Reload, APlainPopupKeepsItsNativeMenusThroughAReload) {
  auto* popup = new TXEVPopupMenu(fForm);
  auto* more = new TXEVMenuItem(fForm);
  more->SetCaption("&More");
  popup->Items()->Add(more);
  auto* inner = new TXEVMenuItem(fForm);
  inner->SetCaption("&Inner");
  more->Add(inner);
  const win::HMENU root = popup->GetHandle();
  const win::HMENU system = win::GetSystemMenu(Application->Handle(), win::FALSE);
  const auto userObjects = [] { return win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS); };
  const win::DWORD before = userObjects();
  popup->ReloadHook(popup->Hook());
  EXPECT_EQ(popup->GetHandle(), root);
  EXPECT_EQ(win::GetSubMenu(root, 0), more->Handle());
  EXPECT_TRUE(win::IsMenu(system));
  EXPECT_EQ(userObjects(), before);
}

TEST_F(Reload, AWindowThatGoesWithItsControlPostsNoReload) {
  delete fForm;
  EXPECT_FALSE(ReloadPending());
  EXPECT_EQ(MenuHookList->Count(), 0);
}

TEST_F(Reload, AReloadForAFreedHookDoesNothing) {
  fForm->RecreateWnd();
  ASSERT_TRUE(ReloadPending());
  delete fBar;
  EXPECT_EQ(MenuHookList->Count(), 0);
  Application->ProcessMessages();
  EXPECT_FALSE(ReloadPending());
  EXPECT_EQ(WindowProcOf(fForm->Handle()), fOwnProc);
}

// A hook made since at the freed one's address must not be installed a second time.
TEST_F(Reload, AReloadNamingAnInstalledHookLeavesItAlone) {
  win::PostMessageA(MenuHookList->Handle(), XEV_RELOADMENUHOOK, 0, reinterpret_cast<win::LPARAM>(fBar->Hook()));
  const win::WNDPROC proc = WindowProcOf(fForm->Handle());
  Application->ProcessMessages();
  EXPECT_EQ(WindowProcOf(fForm->Handle()), proc);
  win::WNDPROC bottom = nullptr;
  EXPECT_EQ(Chain(fForm->Handle(), bottom).size(), 1u);
  EXPECT_EQ(bottom, fOwnProc);
}

}  // namespace

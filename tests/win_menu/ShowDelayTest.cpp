// The menu show delay: a hovered entry is highlighted at once, and the popups beside it change
// (its submenu opens, another closes) once the pointer has rested there for the delay. Timed
// on the headless clock, which moves only with the input (10 ms a step, `Wait` for a rest).
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <functional>
#include <vector>

#include "CascadeMenu.h"
#include "MenuOwner.h"

namespace menutest {
namespace {

using namespace win;

constexpr int kMore = 1, kLast = 2;

class ShowDelay : public testing::Test {
 protected:
  MenuOwner owner;
  Cascade menu;
  DWORD delay = 0;

  void SetUp() override { ASSERT_TRUE(SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &delay, 0)); }
  void TearDown() override { SystemParametersInfoA(SPI_SETMENUSHOWDELAY, delay, nullptr, 0); }

  // Tracks the menu, running one stage at each rest of its loop: a stage looks at what is
  // open and queues the next input. The menu is cancelled after the last stage.
  void TrackInStages(const std::vector<std::function<void()>>& stages) {
    std::size_t next = 0;
    owner.onIdle = [&](HWND) {
      if (next < stages.size()) stages[next++]();
    };
    TrackPopupMenu(menu.root, TPM_RETURNCMD, 100, 100, 0, owner.hwnd(), nullptr);
    EXPECT_EQ(next, stages.size()) << "the menu closed before its last stage";
  }
  void MoveTo(HMENU m, int position) {
    RECT r{};
    ASSERT_TRUE(GetMenuItemRect(nullptr, m, static_cast<UINT>(position), &r));
    xev::MoveMouse(r.left + 5, r.top + 5);
  }
  bool SubmenuOpen() const {
    RECT r{};
    return GetMenuItemRect(nullptr, menu.sub, 0, &r) != FALSE;
  }
  bool Highlighted(HMENU m, int position) const {
    return (GetMenuState(m, static_cast<UINT>(position), MF_BYPOSITION) & MF_HILITE) != 0;
  }
  std::size_t Opened() const { return owner.Only(WM_INITMENUPOPUP).size() - 1; }
};

TEST_F(ShowDelay, TheSubmenuOpensAndClosesOnceThePointerHasRestedForTheDelay) {
  EXPECT_EQ(delay, 400u) << "the default";
  TrackInStages({
      [&] {
        MoveTo(menu.root, kMore);
        xev::Wait(delay - 20);
      },
      [&] {
        EXPECT_TRUE(Highlighted(menu.root, kMore)) << "highlighted at once";
        EXPECT_FALSE(SubmenuOpen()) << "not open before the delay";
        xev::Wait(30);
      },
      [&] {
        EXPECT_TRUE(SubmenuOpen());
        EXPECT_FALSE(Highlighted(menu.sub, 0)) << "a hover selects nothing in the submenu";
        MoveTo(menu.root, kLast);
        xev::Wait(delay - 20);
      },
      [&] {
        EXPECT_TRUE(Highlighted(menu.root, kLast));
        EXPECT_FALSE(Highlighted(menu.root, kMore));
        EXPECT_TRUE(SubmenuOpen()) << "the open submenu waits for the delay too";
        xev::Wait(30);
      },
      [&] { EXPECT_FALSE(SubmenuOpen()); },
  });
  const auto closed = owner.Only(WM_UNINITMENUPOPUP);
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[0].wParam, reinterpret_cast<WPARAM>(menu.sub)) << "the submenu, before the menu closed";
  EXPECT_EQ(Opened(), 1u);
}

// The pointer passes over an entry, or leaves the open submenu for a moment: nothing changes.
TEST_F(ShowDelay, MovingOnBeforeTheDelayKeepsThePopupsAsTheyAre) {
  TrackInStages({
      [&] {
        MoveTo(menu.root, kMore);
        xev::Wait(delay / 2);
        MoveTo(menu.root, kLast);
        xev::Wait(delay);
      },
      [&] {
        EXPECT_FALSE(SubmenuOpen()) << "passed over";
        MoveTo(menu.root, kMore);
        xev::Wait(delay);
      },
      [&] {
        ASSERT_TRUE(SubmenuOpen());
        MoveTo(menu.root, kLast);
        xev::Wait(delay / 2);
        MoveTo(menu.sub, 1);
        xev::Wait(delay);
      },
      [&] {
        EXPECT_TRUE(SubmenuOpen()) << "back in the submenu before the delay";
        EXPECT_TRUE(Highlighted(menu.root, kMore)) << "its entry highlighted again";
        EXPECT_FALSE(Highlighted(menu.root, kLast));
        EXPECT_TRUE(Highlighted(menu.sub, 1));
      },
  });
  EXPECT_EQ(Opened(), 1u);
}

// A click on the entry, or Right or Enter while it is highlighted, opens the submenu at once.
TEST_F(ShowDelay, AClickRightOrEnterOpensTheSubmenuAtOnce) {
  const std::function<void()> ways[] = {
      [] { xev::Click(); },
      [] { xev::PressKey(VK_RIGHT); },
      [] { xev::PressKey(VK_RETURN); },
  };
  for (const auto& way : ways) {
    owner.ClearLog();
    TrackInStages({
        [&] {
          MoveTo(menu.root, kMore);
          way();
        },
        [&] { EXPECT_TRUE(SubmenuOpen()); },
    });
  }
}

// A key that moves the highlight on before the delay ran out drops the hover's change: only
// the mouse waits for the delay, and keys open nothing by themselves.
TEST_F(ShowDelay, AKeyBeforeTheDelayDropsTheHoversChange) {
  HMENU first = CreatePopupMenu();
  AppendMenuA(first, MF_STRING, 11, "First 1");
  ModifyMenuA(menu.root, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(first), "One");
  TrackInStages({
      [&] {
        MoveTo(menu.root, kMore);
        xev::PressKey(VK_UP);
        xev::Wait(delay);
      },
      [&] { EXPECT_TRUE(Highlighted(menu.root, 0)); },
  });
  EXPECT_EQ(Opened(), 0u) << "neither \"More\"'s submenu nor \"One\"'s";
}

// The delay is the one set when the pointer arrives; 0 opens the submenu with the hover.
TEST_F(ShowDelay, TheDelaySetTakesEffectAtTheNextHover) {
  for (DWORD set : {0u, 150u}) {
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETMENUSHOWDELAY, set, nullptr, 0));
    DWORD read = 1;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, &read, 0));
    EXPECT_EQ(read, set);
    std::vector<std::function<void()>> stages{[&] { MoveTo(menu.root, kMore); },
                                              [&] {
                                                EXPECT_EQ(SubmenuOpen(), set == 0) << set;
                                                if (set) xev::Wait(set);
                                              }};
    if (set) stages.push_back([&] { EXPECT_TRUE(SubmenuOpen()) << set; });
    TrackInStages(stages);
  }
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETMENUSHOWDELAY, 0, nullptr, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace menutest

// Time on the desktop: timers, the clock behind MSG.time, double clicks told from presses,
// the wheel, and the idle wait a live host supplies.
#include <win/DesktopHost.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <deque>
#include <functional>

#include "WindowFixture.h"

using namespace win;
using xevtest::Log;

namespace {

// Each test starts with one visible framed window covering x 100 to 399 and y 100 to 299, and with
// an empty log. Without a host, time moves only as the tests and their scripts move it, so exact
// tick values can be expected.
class TimeTest : public xevtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window = Framed("Window", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Creating and showing the window has logged messages of its own; they are drained and dropped
    // here so that counts start from zero.
    xev::PumpUntilIdle();
    Log().clear();
  }
  void TearDown() override {
    // A host is a local of the test body and is gone by now, so the pointer to it is dropped
    // before the desktop is reset.
    xev::SetDesktopHost(nullptr);
    // In Win32 a zero restores the default time, which undoes the 300 ms that DoubleClickTest
    // sets.
    SetDoubleClickTime(0);
    WindowTest::TearDown();
  }
  // The timer identifiers `window` received WM_TIMER for, in order.
  std::vector<WPARAM> TimerIds() const {
    std::vector<WPARAM> ids;
    for (const auto& r : Log())
      if (r.hwnd == window && r.message == WM_TIMER) ids.push_back(r.wParam);
    return ids;
  }
  HWND window = nullptr;
};

TEST_F(TimeTest, TimersFireWhenTheClockPassesTheirPeriod) {
  ASSERT_EQ(SetTimer(window, 7, 100, nullptr), 7u);
  ASSERT_EQ(SetTimer(window, 8, 250, nullptr), 8u);
  // 90 ms is not yet the period; then each wait is one check of the queue.
  ASSERT_TRUE(xev::QueueInputScript("wait 90\nwait 20\nwait 100\nwait 100"));
  xev::PumpUntilIdle();
  // 110 ms: 7; 210: 7; 310: 7 and 8 (the older first), and never two of one at once.
  EXPECT_EQ(TimerIds(), (std::vector<WPARAM>{7, 7, 7, 8}));
  // 90 + 20 + 100 + 100: the clock of a fresh desktop starts at zero and holds just what the
  // script waited.
  EXPECT_EQ(GetTickCount(), 310u);
}

TEST_F(TimeTest, SetTimerReplacesKillTimerStopsAndDestroyingTheWindowKillsIt) {
  ASSERT_EQ(SetTimer(window, 1, 50, nullptr), 1u);
  ASSERT_EQ(SetTimer(window, 1, 1000, nullptr), 1u) << "the same identifier: a new period";
  // 100 ms is past the first period of 50 but far short of the new 1000, so a WM_TIMER here would
  // mean that the old timer lived on.
  xev::Wait(100);
  xev::PumpUntilIdle();
  EXPECT_TRUE(TimerIds().empty());
  EXPECT_TRUE(KillTimer(window, 1));
  EXPECT_FALSE(KillTimer(window, 1)) << "no longer runs";
  EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x4321), 1, 10, nullptr), 0u) << "not a window";

  ASSERT_EQ(SetTimer(window, 2, 10, nullptr), 2u);
  DestroyWindow(window);
  EXPECT_FALSE(KillTimer(window, 2)) << "went with its window";
}

TEST_F(TimeTest, PeriodsBelowTheMinimumAreClamped) {
  ASSERT_EQ(SetTimer(window, 3, 1, nullptr), 3u);
  // USER_TIMER_MINIMUM is 10 in Win32, so the clock stops at 9, long after the 1 ms asked for, and
  // the last millisecond makes the timer due.
  xev::Wait(USER_TIMER_MINIMUM - 1);
  xev::PumpUntilIdle();
  EXPECT_TRUE(TimerIds().empty()) << "1 ms runs as " << USER_TIMER_MINIMUM;
  xev::Wait(1);
  xev::PumpUntilIdle();
  EXPECT_EQ(TimerIds().size(), 1u);
}

// A timer procedure has no parameter for a caller's own data, so its calls go to this static list.
// The fixture does not clear it; a test that uses it must do so first.
std::vector<std::pair<HWND, UINT_PTR>>& ProcCalls() {
  static std::vector<std::pair<HWND, UINT_PTR>> calls;
  return calls;
}

void CALLBACK RecordTimer(HWND hwnd, UINT msg, UINT_PTR id, DWORD) {
  if (msg == WM_TIMER) ProcCalls().push_back({hwnd, id});
}

TEST_F(TimeTest, ThreadTimersGetTheirOwnIdentifiersAndCallTheirProcedure) {
  ProcCalls().clear();
  // With no window and no running timer of that identifier, the system picks the identifier, and
  // the return value is the only way to learn it for KillTimer.
  const UINT_PTR a = SetTimer(nullptr, 0, 100, RecordTimer);
  const UINT_PTR b = SetTimer(nullptr, 0, 100, RecordTimer);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(SetTimer(nullptr, a, 200, RecordTimer), a) << "a running thread timer is replaced";
  // 150 ms is past the 100 of `b` but short of the 200 that `a` was just given, so a single call
  // is expected.
  xev::Wait(150);
  xev::PumpUntilIdle();
  EXPECT_EQ(ProcCalls(), (std::vector<std::pair<HWND, UINT_PTR>>{{nullptr, b}}));
  EXPECT_TRUE(TimerIds().empty()) << "the procedure, not a window, hears of it";

  // A WM_TIMER that names a procedure no timer runs is not called.
  ProcCalls().clear();
  ASSERT_TRUE(KillTimer(nullptr, a));
  ASSERT_TRUE(KillTimer(nullptr, b));
  // WM_TIMER carries the address of the procedure in lParam. Both timers were killed first, so
  // this address belongs to no running timer when the message is dispatched.
  MSG forged{window, WM_TIMER, 1, reinterpret_cast<LPARAM>(&RecordTimer), 0, {0, 0}};
  DispatchMessageA(&forged);
  EXPECT_TRUE(ProcCalls().empty());
}

TEST_F(TimeTest, PeekingLeavesTheTimerDueAndTheFilterApplies) {
  HWND other = Framed("Other", 0, 0, 100, 100);
  ASSERT_EQ(SetTimer(window, 5, 100, nullptr), 5u);
  // The clock lands exactly on the period, which already counts as due; the message is then
  // stamped 100.
  xev::AdvanceClock(100);
  MSG msg{};
  EXPECT_FALSE(PeekMessageA(&msg, other, 0, 0, PM_NOREMOVE)) << "another window's filter";
  EXPECT_FALSE(PeekMessageA(&msg, window, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) << "outside the range";
  // PM_NOREMOVE must not restart the period, or the removing peek below would find nothing at the
  // same clock reading.
  ASSERT_TRUE(PeekMessageA(&msg, window, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(msg.time, 100u);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "still due";
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "taking it started the next period";
}

TEST_F(TimeTest, MessageTimesFollowTheClock) {
  ASSERT_TRUE(xev::QueueInputScript("move 150 150\nwait 1000\nmove 160 160"));
  std::vector<DWORD> times;
  MSG msg;
  // Nothing is dispatched, as only the stamps matter. With no host to wait on, GetMessageA ends
  // the loop once the script and the queue are used up.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    if (msg.message == WM_MOUSEMOVE) times.push_back(msg.time);
  ASSERT_EQ(times.size(), 2u);
  // 1000 ms for the wait and 10 for the script step.
  EXPECT_EQ(times[1] - times[0], 1010u) << "the wait and one step";
}

// One row of the table below: `name` becomes the suffix of the test's name, and `dbl` tells
// whether the second click must arrive as a double click.
struct ClickCase {
  const char* name;
  const char* between;  // script between the two clicks
  bool dbl;
};

// WithParamInterface adds just the parameter, because TimeTest already derives from testing::Test.
class DoubleClickTest : public TimeTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(DoubleClickTest, TheSecondPressIsADoubleClickOnlyCloseInTimeAndPlace) {
  SetDoubleClickTime(300);
  // For "wait 280" the script is a move, a click, the wait and a click. An empty `between` leaves
  // a blank line, which the script has to accept.
  const std::string script = std::string("move 200 200\nclick\n") + GetParam().between + "\nclick\n";
  ASSERT_TRUE(xev::QueueInputScript(script));
  xev::PumpUntilIdle();
  // Both kinds are counted, so a press on the frame wrongly taken for a double click would show up
  // as WM_NCLBUTTONDBLCLK.
  EXPECT_EQ(Count(window, WM_LBUTTONDBLCLK) + Count(window, WM_NCLBUTTONDBLCLK), GetParam().dbl ? 1 : 0);
}

// The first press is at (200, 200). Two pixels away on both axes, (202, 198), still pairs with it;
// three away, (203, 200), does not. In time, a wait of 280 stays inside the limit of 300 and a
// wait of 300 does not.
INSTANTIATE_TEST_SUITE_P(Presses, DoubleClickTest,
                         testing::Values(ClickCase{"Immediate", "", true}, ClickCase{"WithinTheTime", "wait 280", true},
                                         ClickCase{"TooLate", "wait 300", false},
                                         ClickCase{"WithinTheRectangle", "move 202 198", true},
                                         ClickCase{"OutsideTheRectangle", "move 203 200", false},
                                         // Any press in between is the new first one.
                                         ClickCase{"OtherButtonBetween", "rclick", false},
                                         // The frame is another area of the same window.
                                         ClickCase{"OnTheFrame", "move 200 105", false}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(TimeTest, AThirdPressStartsOverAndAClassWithoutDblClksGetsPresses) {
  ASSERT_TRUE(xev::QueueInputScript("move 200 200\nclick\nclick\nclick"));
  xev::PumpUntilIdle();
  // The double click uses up the first press, so the third has nothing to pair with and counts as
  // a first one again.
  EXPECT_EQ(MessagesOf(window, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));

  // The style stays zero, without CS_DBLCLKS, so the second press must come as another
  // WM_LBUTTONDOWN.
  WNDCLASSA wc{};
  wc.lpfnWndProc = xevtest::RecordingProc;
  wc.lpszClassName = "XevNoDoubleClicks";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND plain = CreateWindowExA(0, "XevNoDoubleClicks", "", WS_POPUP | WS_VISIBLE, 500, 500, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  Log().clear();
  ASSERT_TRUE(xev::QueueInputScript("move 510 510\ndblclick"));
  xev::PumpUntilIdle();
  EXPECT_EQ(Count(plain, WM_LBUTTONDOWN), 2);
  EXPECT_EQ(Count(plain, WM_LBUTTONDBLCLK), 0);
  // The window goes first, since a class cannot be unregistered while a window of it exists; the
  // fixture's TearDown unregisters only kClass.
  DestroyWindow(plain);
  UnregisterClassA("XevNoDoubleClicks", nullptr);
}

TEST_F(TimeTest, TheWheelGoesToTheFocusAndUpToTheParent) {
  HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, window, nullptr, nullptr, nullptr);
  SetFocus(child);
  Log().clear();
  // The pointer at (400, 300) is just outside the window and far from the child, so only the focus
  // can bring the wheel there. The right button is held during the turn so that its flag shows in
  // wParam.
  ASSERT_TRUE(xev::QueueInputScript("move 400 300\ndown right\nwheel -120\nup right"));
  xev::PumpUntilIdle();
  std::vector<xevtest::Received> wheels;
  for (const auto& r : Log())
    if (r.message == WM_MOUSEWHEEL) wheels.push_back(r);
  ASSERT_EQ(wheels.size(), 2u) << "the child, then its parent through DefWindowProcA";
  EXPECT_EQ(wheels[0].hwnd, child);
  EXPECT_EQ(wheels[1].hwnd, window);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -WHEEL_DELTA);
  EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[0].wParam), MK_RBUTTON);
  EXPECT_EQ(GET_X_LPARAM(wheels[0].lParam), 400) << "screen coordinates";
  std::string error;
  EXPECT_FALSE(xev::QueueInputScript("wheel up", &error));
  EXPECT_EQ(error, "line 1: bad wheel delta");
  EXPECT_FALSE(xev::QueueInputScript("wait -5", &error));
  EXPECT_EQ(error, "line 1: bad time");
}

// A host that hands out input from a list each time the thread goes idle, as a live back
// end does with its window system's events.
class ScriptedHost : public xev::DesktopHost {
 public:
  DWORD Now() override { return now; }
  // Each call records the timeout and runs one batch on the waiting thread. True means look at the
  // queue again, even if the batch brought nothing; false means nothing more will come, which ends
  // the wait.
  bool WaitIdle(DWORD timeout) override {
    waits.push_back(timeout);
    if (batches.empty()) return false;
    batches.front()();
    batches.pop_front();
    return true;
  }
  DWORD now = 1000;
  std::vector<DWORD> waits;
  std::deque<std::function<void()>> batches;
};

TEST_F(TimeTest, AHostMakesTheLoopsWaitAndGivesTheClock) {
  ScriptedHost host;
  xev::SetDesktopHost(&host);
  host.batches.push_back([&] { xev::MoveMouse(150, 150); });
  host.batches.push_back([&] { host.now += 500; });  // a timeout that lets the timer fall due
  host.batches.push_back([&] { PostMessageA(window, WM_CLOSE, 0, 0); });
  // Set once the host supplies the clock, so it falls due at 1000 + 400 = 1400; the second batch
  // moves the clock to 1500.
  ASSERT_EQ(SetTimer(window, 9, 400, nullptr), 9u);
  int moves = 0, timers = 0;
  MSG msg;
  // Four waits are expected: the mouse move, the clock jump that makes the timer due, WM_CLOSE,
  // and one with no batch left. The recording procedure posts no WM_QUIT, so it is the host's
  // false that ends the loop.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    moves += msg.message == WM_MOUSEMOVE;
    timers += msg.message == WM_TIMER;
    if (msg.message == WM_TIMER) {
      EXPECT_EQ(msg.time, 1500u) << "the host's clock";
    }
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(timers, 1);
  EXPECT_FALSE(IsWindow(window)) << "WM_CLOSE came through the wait";
  // The first wait knew the timer's period; the last, with the window gone, no timer.
  ASSERT_EQ(host.waits.size(), 4u);
  EXPECT_EQ(host.waits[0], 400u);
  EXPECT_EQ(host.waits.back(), xev::kWaitForever);

  // The window is destroyed by now, so the message goes to the thread, which needs no window.
  host.batches.push_back([&] { PostThreadMessageA(GetCurrentThreadId(), WM_USER, 0, 0); });
  EXPECT_TRUE(WaitMessage()) << "waits through the host";
  // Takes the message out, so that the next WaitMessage finds an empty queue and has to ask the
  // host.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(WaitMessage()) << "the host has nothing more";
}

TEST_F(TimeTest, AModalLoopSendsEnterIdleOnceThenWaitsThroughTheHost) {
  ScriptedHost host;
  xev::SetDesktopHost(&host);
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 101, "&Open");
  host.batches.push_back([] {});  // a wake that brought nothing
  host.batches.push_back([] {
    xev::PressKey(VK_DOWN);
    xev::PressKey(VK_RETURN);
  });
  // TPM_RETURNCMD makes the result the identifier of the chosen item: VK_DOWN selects the only
  // item and VK_RETURN picks it, giving 101, where a cancelled menu gives 0.
  const auto chosen = TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, window, nullptr);
  DestroyMenu(menu);
  EXPECT_EQ(chosen, 101) << "the loop waited for the keys instead of cancelling";
  EXPECT_EQ(host.waits.size(), 2u);
  EXPECT_EQ(Count(window, WM_ENTERIDLE), 1) << "once as the loop went idle, not for each wake";
}

}  // namespace

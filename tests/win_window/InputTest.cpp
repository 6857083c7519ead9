// Scripted input: where its messages go, the state it leaves, the text format, and modal
// loops that run out of it.
#include "../../platform/win/src/window/MessageQueue.h"
#include "WindowFixture.h"

using namespace win;
using xevtest::Log;

namespace {

class InputTest : public xevtest::WindowTest {
 protected:
  // Two overlapping windows; `back` was shown first and lies below `front`.
  void TwoWindows() {
    // `back` spans x 100 to 400 and y 100 to 300, `front` x 200 to 500 and y 150 to 350. They
    // share x 200 to 400 and y 150 to 300, so (250, 200) tells which one is on top.
    back = Framed("Back", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    front = Framed("Front", 200, 150, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    xev::PumpUntilIdle();
    Log().clear();
  }
  HWND back = nullptr, front = nullptr;
};

TEST_F(InputTest, AClickActivatesTheTopLevelWindowUnderIt) {
  TwoWindows();
  ASSERT_EQ(GetActiveWindow(), front);
  EXPECT_EQ(WindowFromPoint(POINT{250, 200}), front) << "front covers back there";
  // The child sits near the left edge of `back`, clear of `front`, so the click really lands on
  // it.
  HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, back, nullptr, nullptr, nullptr);
  RECT c;
  GetWindowRect(child, &c);
  // Scripts use screen coordinates. Pointing 5 pixels into the child is what makes the x in its
  // button message 5 further down.
  ASSERT_TRUE(
      xev::QueueInputScript("move " + std::to_string(c.left + 5) + " " + std::to_string(c.top + 5) + "\nclick"));
  xev::PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), back) << "a child window is never the active one";
  EXPECT_EQ(WindowFromPoint(POINT{250, 200}), back) << "and back came to the top";
  // The move sets the cursor; the press activates, sets the cursor again and arrives.
  EXPECT_EQ(MessagesOf(child, {WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}),
            (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  // The window that loses its place is told too, its frame before the window itself.
  EXPECT_EQ(MessagesOf(front, {WM_NCACTIVATE, WM_ACTIVATE}), (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE}));
  auto down = std::find_if(Log().begin(), Log().end(), [](const auto& r) { return r.message == WM_LBUTTONDOWN; });
  ASSERT_NE(down, Log().end());
  EXPECT_EQ(GET_X_LPARAM(down->lParam), 5) << "client coordinates";
  EXPECT_EQ(down->wParam & MK_LBUTTON, MK_LBUTTON);
}

TEST_F(InputTest, FrameMessagesCarryTheHitCodeAndScreenPoint) {
  TwoWindows();
  RECT r;
  GetWindowRect(front, &r);
  const int y = r.top + GetSystemMetrics(SM_CYFRAME) + 5;
  xev::MoveMouse(r.left + 60, y);
  xev::ButtonDown();
  xev::ButtonUp();
  xev::Wait(GetDoubleClickTime() + 1);  // the single press stays single
  xev::DoubleClick();
  // Nothing has been delivered yet, as input waits for the pump, so clearing here loses none of
  // the clicks' messages.
  Log().clear();
  xev::PumpUntilIdle();
  auto nc = std::find_if(Log().begin(), Log().end(), [](const auto& m) { return m.message == WM_NCLBUTTONDOWN; });
  ASSERT_NE(nc, Log().end());
  EXPECT_EQ(nc->hwnd, front);
  EXPECT_EQ(static_cast<LRESULT>(nc->wParam), HTCAPTION);
  EXPECT_EQ(GET_X_LPARAM(nc->lParam), r.left + 60);
  EXPECT_EQ(GET_Y_LPARAM(nc->lParam), y);
  EXPECT_EQ(Count(front, WM_NCLBUTTONDBLCLK), 1);
  EXPECT_TRUE(IsZoomed(front)) << "a double click on the caption maximizes";
}

TEST_F(InputTest, KeyStateFollowsTheInput) {
  TwoWindows();
  struct Step {
    const char* script;
    int vk;
    bool down;
  };
  // Each press is followed by its release, so no button is still held when the keys are tried.
  for (const Step& s : {Step{"down left", VK_LBUTTON, true}, Step{"up left", VK_LBUTTON, false},
                        Step{"down right", VK_RBUTTON, true}, Step{"up right", VK_RBUTTON, false}}) {
    SCOPED_TRACE(s.script);
    ASSERT_TRUE(xev::QueueInputScript(s.script));
    xev::PumpUntilIdle();
    // The high bit of the result means "down" and makes the SHORT negative; the low bit is the
    // toggle state, so a test for nonzero would mix up the two.
    EXPECT_EQ(GetKeyState(s.vk) < 0, s.down);
    EXPECT_EQ(GetAsyncKeyState(s.vk) < 0, s.down);
  }
  xev::KeyDown(VK_SHIFT);
  xev::PumpUntilIdle();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  xev::KeyUp(VK_SHIFT);
  xev::PumpUntilIdle();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // The lock may start in either state, so the test compares with the earlier value, not with a
  // fixed one.
  const SHORT toggleBefore = GetKeyState(VK_CAPITAL) & 1;
  xev::PressKey(VK_CAPITAL);
  xev::PumpUntilIdle();
  EXPECT_NE(GetKeyState(VK_CAPITAL) & 1, toggleBefore) << "a press flips the toggle bit";
  POINT p;
  // Both coordinates lie off the screen: 5000 is cut to the last column and -3 to row 0.
  xev::MoveMouse(5000, -3);
  xev::PumpUntilIdle();
  GetCursorPos(&p);
  EXPECT_EQ(p.x, GetSystemMetrics(SM_CXSCREEN) - 1) << "the cursor stays on the screen";
  EXPECT_EQ(p.y, 0);
}

TEST_F(InputTest, KeysGoToTheFocusAsSystemKeysWithAlt) {
  TwoWindows();
  HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, front, nullptr, nullptr, nullptr);
  // With the focus on a child, keys sent to the active window instead would be missed by the
  // checks.
  SetFocus(child);
  ASSERT_TRUE(xev::QueueInputScript("key X\nkey Alt+X"));
  Log().clear();
  xev::PumpUntilIdle();
  // The plain X gives the first two messages and Alt+X the other four. Alt's press and both X
  // messages are system keys, while Alt's own release arrives as WM_KEYUP.
  EXPECT_EQ(MessagesOf(child, {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}),
            (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_KEYUP}));
  auto sys = std::find_if(Log().begin(), Log().end(),
                          [](const auto& r) { return r.message == WM_SYSKEYDOWN && r.wParam == 'X'; });
  ASSERT_NE(sys, Log().end());
  EXPECT_NE(sys->lParam & 0x20000000, 0) << "the Alt bit";
  EXPECT_EQ(GetActiveWindow(), front);
}

TEST_F(InputTest, ScriptErrorsNameTheLineAndAppendNothing) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"jump 1 2", "line 1: unknown command: jump"},
      {"# fine\nmove 1", "line 2: wrong number of arguments for move"},
      {"move a b", "line 1: bad coordinates"},
      {"key Foo", "line 1: unknown key: Foo"},
      {"key Foo+A", "line 1: not a modifier: Foo"},
      {"key Alt+", "line 1: missing key name"},
      {"down sideways", "line 1: unknown button: sideways"},
      {"click\ntype \x01", "line 2: a character has no key"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(xev::QueueInputScript(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(xev::InputPending());
  }
  EXPECT_TRUE(xev::QueueInputScript("# a comment\n\n  move 10 20   # trailing\nrclick\ndblclick\nkey Ctrl+Shift+F5"));
  EXPECT_TRUE(xev::InputPending());
  xev::ClearInput();
  EXPECT_FALSE(xev::InputPending());
}

// One list shared by the loop in the test and the window procedure, so that the order between the
// two can be checked. It outlives a test, so clear it before use.
std::vector<UINT>& LoopLog() {
  static std::vector<UINT> log;
  return log;
}

LRESULT CALLBACK IdleRecorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_ENTERIDLE) {
    LoopLog().push_back(msg);
    EXPECT_EQ(wParam, MSGF_MENU);
  }
  if (msg == WM_USER) LoopLog().push_back(msg);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A modal loop sees each input step only after what the previous one caused, hears
// WM_ENTERIDLE once the input runs dry, and then ends.
TEST_F(InputTest, AModalLoopEndsWhenTheScriptRunsOut) {
  TwoWindows();
  SetWindowLongPtrA(front, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&IdleRecorder));
  ASSERT_TRUE(xev::QueueInputScript("key Down\nkey Down"));
  LoopLog().clear();
  MSG msg;
  // Keys are used up by the loop itself, as in a menu, and each posts a WM_USER to stand for the
  // work it causes. The rest is dispatched, which is how WM_USER reaches IdleRecorder.
  while (detail::WaitModalMessage(&msg, front, MSGF_MENU, nullptr)) {
    if (msg.message == WM_KEYDOWN) {
      LoopLog().push_back(msg.message);
      PostMessageA(front, WM_USER, 0, 0);
    } else {
      DispatchMessageA(&msg);
    }
  }
  // If input were handed out while posted messages wait, the two WM_KEYDOWN entries would stand
  // side by side.
  EXPECT_EQ(LoopLog(), (std::vector<UINT>{WM_KEYDOWN, WM_USER, WM_KEYDOWN, WM_USER, WM_ENTERIDLE}));
  EXPECT_FALSE(xev::InputPending());
}

TEST_F(InputTest, AQuitEndsAModalLoopAndReachesTheOuterOne) {
  TwoWindows();
  PostQuitMessage(5);
  MSG msg;
  // The modal loop ends on the quit but must not swallow it: the outer GetMessageA still has to
  // return 0 and carry the exit code 5.
  EXPECT_FALSE(detail::WaitModalMessage(&msg, front, MSGF_MENU, nullptr));
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 5u);
}

}  // namespace

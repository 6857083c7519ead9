// DefWindowProcA's defaults that programs rely on: closing, system commands, the frame's
// mouse and keyboard routes into the menu manager.
#include "BridgeSpy.h"
#include "WindowFixture.h"

using namespace win;
using xevtest::BridgeSpy;

namespace {

class DefWindowProcTest : public xevtest::WindowTest {
 protected:
  // Pumps before it clears the log, so the messages of creation, activation and first painting are
  // gone and a test sees what it causes itself.
  HWND Shown(DWORD style = WS_OVERLAPPEDWINDOW) {
    HWND hwnd = Framed("Main", 100, 100, 300, 200, style | WS_VISIBLE);
    xev::PumpUntilIdle();
    xevtest::Log().clear();
    return hwnd;
  }
};

TEST_F(DefWindowProcTest, QueryEndSessionAnswersTrue) {
  HWND hwnd = Shown();
  EXPECT_EQ(SendMessageA(hwnd, WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(DefWindowProcTest, ScCloseSendsWmCloseWhichDestroys) {
  HWND hwnd = Shown();
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(hwnd));
  // The window is gone by now, but the log keeps handle values, so its messages can still be
  // picked out by the old handle.
  EXPECT_EQ(MessagesOf(hwnd, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(DefWindowProcTest, MinimizeMaximizeAndRestoreChangeTheWindowAndReportTheirSize) {
  HWND hwnd = Shown();
  RECT normal;
  GetWindowRect(hwnd, &normal);
  struct Case {
    WPARAM command;
    WPARAM sizeKind;
    BOOL iconic, zoomed;
  };
  // The order matters: a step starts from the state the one before left. The first restore undoes
  // the maximizing, the second the minimizing.
  for (const Case& c :
       {Case{SC_MAXIMIZE, SIZE_MAXIMIZED, FALSE, TRUE}, Case{SC_RESTORE, SIZE_RESTORED, FALSE, FALSE},
        Case{SC_MINIMIZE, SIZE_MINIMIZED, TRUE, FALSE}, Case{SC_RESTORE, SIZE_RESTORED, FALSE, FALSE}}) {
    SCOPED_TRACE(c.command);
    xevtest::Log().clear();
    SendMessageA(hwnd, WM_SYSCOMMAND, c.command, 0);
    EXPECT_EQ(IsIconic(hwnd), c.iconic);
    EXPECT_EQ(IsZoomed(hwnd), c.zoomed);
    auto size = std::find_if(xevtest::Log().begin(), xevtest::Log().end(),
                             [&](const xevtest::Received& r) { return r.hwnd == hwnd && r.message == WM_SIZE; });
    ASSERT_NE(size, xevtest::Log().end());
    EXPECT_EQ(size->wParam, c.sizeKind);
  }
  RECT restored;
  GetWindowRect(hwnd, &restored);
  EXPECT_TRUE(EqualRect(&restored, &normal));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  RECT client;
  GetClientRect(hwnd, &client);
  // With the frame inside the screen, the client width would fall short of it by both side frames.
  EXPECT_EQ(client.right, GetSystemMetrics(SM_CXSCREEN)) << "the frame lies outside the screen";
}

TEST_F(DefWindowProcTest, CommandsWithNothingToDoLeaveTheWindowAlone) {
  HWND hwnd = Shown();
  RECT before;
  GetWindowRect(hwnd, &before);
  for (WPARAM command : {SC_TASKLIST, SC_MONITORPOWER, SC_SCREENSAVE}) {
    EXPECT_EQ(SendMessageA(hwnd, WM_SYSCOMMAND, command, 2), 0);
    RECT after;
    ASSERT_TRUE(GetWindowRect(hwnd, &after));
    EXPECT_TRUE(EqualRect(&before, &after));
  }
}

// The help request a window got, copied while its record is alive.
HELPINFO g_help{};
LRESULT CALLBACK HelpRecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_HELP) g_help = *reinterpret_cast<const HELPINFO*>(lParam);
  // The message is still handed on, so the log counts it for the child and the test can watch it
  // climb to the parent.
  return xevtest::RecordingProc(hwnd, msg, wParam, lParam);
}

// SC_CONTEXTHELP shows the help cursor until the next press; a left click on a child asks
// that child for help, and its unanswered WM_HELP goes on to the parent.
TEST_F(DefWindowProcTest, ContextHelpAsksTheClickedWindow) {
  struct Case {
    const char* script;  // after the pointer went over the child
    bool help;
  };
  // Just the plain left click asks for help. Esc ends the mode, so the click behind it no longer
  // counts; a right click asks nothing, and the empty script ends the mode by running out of
  // input.
  const Case cases[] = {{"click", true}, {"key Esc\nclick", false}, {"rclick", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HWND hwnd = Shown();
    // For a WS_CHILD window the menu parameter carries the control id, so the 42 given here is
    // what iCtrlId must report.
    HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 40, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(42)), nullptr, nullptr);
    SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HelpRecordingProc));
    POINT inChild{20, 20};
    ClientToScreen(child, &inChild);
    // The move is pumped before the script is queued, so the help loop begins with the script's
    // own input and the pointer already rests on the child.
    xev::MoveMouse(inChild.x, inChild.y);
    xev::PumpUntilIdle();
    ASSERT_TRUE(xev::QueueInputScript(c.script));
    // The wait cursor is a marker: finding any other cursor after the command would mean the help
    // cursor had stayed.
    const HCURSOR before = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    xevtest::Log().clear();
    g_help = HELPINFO{};
    // The help loop runs inside this call, so the checks below need no pumping.
    SendMessageA(hwnd, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT)) << "the cursor is given back";
    SetCursor(before);
    EXPECT_EQ(Count(child, WM_HELP), c.help ? 1 : 0);
    EXPECT_EQ(Count(hwnd, WM_HELP), c.help ? 1 : 0) << "passed up by DefWindowProcA";
    if (c.help) {
      EXPECT_EQ(g_help.cbSize, sizeof(HELPINFO));
      EXPECT_EQ(g_help.iContextType, HELPINFO_WINDOW);
      EXPECT_EQ(g_help.iCtrlId, 42);
      EXPECT_EQ(g_help.hItemHandle, child);
      EXPECT_EQ(g_help.MousePos.x, inChild.x);
      EXPECT_EQ(g_help.MousePos.y, inChild.y);
    }
    // A click behind Esc can still be queued when the loop has ended; pumping uses it up before
    // the next case.
    xev::PumpUntilIdle();
    DestroyWindow(hwnd);
    xevtest::Log().clear();
  }
}

// SC_MOVE and SC_SIZE from the keyboard run a small loop over the input: Enter keeps the
// result, Esc or running out of input puts the window back.
TEST_F(DefWindowProcTest, KeyboardMoveAndSizeLoops) {
  struct Case {
    WPARAM command;
    const char* script;
    RECT delta;  // of each edge
  };
  // One arrow press is worth 8 pixels. Two Rights and a Down shift left and right by 16, top and
  // bottom by 8. When sizing, three Rights move the right edge by 16, as the first press moves
  // nothing.
  const Case cases[] = {
      {SC_MOVE, "key Right\nkey Right\nkey Down\nkey Enter", {16, 8, 16, 8}},
      {SC_MOVE, "key Left\nkey Esc", {0, 0, 0, 0}},
      {SC_MOVE, "key Left", {0, 0, 0, 0}},
      // When sizing, the first arrow picks the edge and the next ones move it.
      {SC_SIZE, "key Right\nkey Right\nkey Right\nkey Enter", {0, 0, 16, 0}},
      {SC_SIZE, "key Up\nkey Up\nkey Enter", {0, -8, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    HWND hwnd = Shown();
    RECT start;
    GetWindowRect(hwnd, &start);
    ASSERT_TRUE(xev::QueueInputScript(c.script));
    SendMessageA(hwnd, WM_SYSCOMMAND, c.command, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    RECT end;
    GetWindowRect(hwnd, &end);
    EXPECT_EQ(end.left - start.left, c.delta.left);
    EXPECT_EQ(end.top - start.top, c.delta.top);
    EXPECT_EQ(end.right - start.right, c.delta.right);
    EXPECT_EQ(end.bottom - start.bottom, c.delta.bottom);
    // Both messages are expected once, for a cancelled loop too, so a program that pauses its work
    // on the first is released by the second.
    EXPECT_EQ(MessagesOf(hwnd, {WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}),
              (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
    xev::PumpUntilIdle();
    DestroyWindow(hwnd);
    xevtest::Log().clear();
  }
}

TEST_F(DefWindowProcTest, SetCursorInTheClientAreaTakesTheClassCursor) {
  HWND hwnd = Shown();
  // Clearing the cursor first means that the arrow found below must come from the WM_SETCURSOR
  // handling.
  SetCursor(nullptr);
  EXPECT_EQ(SendMessageA(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(SetCursor(LoadCursorA(nullptr, IDC_WAIT)), LoadCursorA(nullptr, IDC_ARROW)) << "returns the previous one";
  // A small number in place of a name is a resource id; one that no system cursor has gives null,
  // not a fallback cursor.
  EXPECT_EQ(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(1))), nullptr);
}

// The keyboard's ways into the menus: what the menu manager is asked, for each key press.
TEST_F(DefWindowProcTest, MenuKeysReachTheMenuManager) {
  struct Case {
    const char* script;
    int key;
  };
  // The letter arrives in lower case though the script writes F. F10 and a lone Alt tap carry no
  // letter and give 0, while Alt+Space gives the space character.
  for (const Case& c : {Case{"key Alt+F", 'f'}, Case{"key F10", 0}, Case{"key Alt", 0}, Case{"key Alt+Space", ' '}}) {
    SCOPED_TRACE(c.script);
    // Made anew for each case and before the window: the constructor empties the call list, and
    // the destructor puts the real bridge back after the window is destroyed.
    BridgeSpy spy;
    HWND hwnd = Shown();
    ASSERT_TRUE(xev::QueueInputScript(c.script));
    xev::PumpUntilIdle();
    ASSERT_EQ(BridgeSpy::Calls().size(), 1u);
    EXPECT_STREQ(BridgeSpy::Calls()[0].what, "KeyMenu");
    EXPECT_EQ(BridgeSpy::Calls()[0].hwnd, hwnd);
    EXPECT_EQ(BridgeSpy::Calls()[0].key, c.key);
    DestroyWindow(hwnd);
  }
}

TEST_F(DefWindowProcTest, AltWithAnotherKeyIsNoMenuTap) {
  BridgeSpy spy;
  Shown();
  // Alt goes down and up here as well, but the F4 between them must keep the release from opening
  // the menu.
  ASSERT_TRUE(xev::QueueInputScript("key Alt+F4"));
  xev::PumpUntilIdle();
  EXPECT_TRUE(BridgeSpy::Calls().empty());
  EXPECT_EQ(GetActiveWindow(), nullptr) << "Alt+F4 closed the window";
}

// Clicks on the frame: the bar and the icon open menus; the close box closes on release.
TEST_F(DefWindowProcTest, FrameClicksAreRouted) {
  // A bar height of 19 gives the window a menu bar row although no menu is attached to it.
  BridgeSpy spy(19);
  HWND hwnd = Shown();
  RECT r;
  GetWindowRect(hwnd, &r);
  const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  // Both points are counted inwards from the window's corner: past the frame and half a caption
  // down for the icon, past frame and caption plus 5 for the bar, which is inside its 19 rows.
  const POINT icon{r.left + frame + 8, r.top + frame + caption / 2};
  const POINT bar{r.left + 30, r.top + frame + caption + 5};
  EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(icon.x, icon.y)), HTSYSMENU);
  EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(bar.x, bar.y)), HTMENU);
  xev::MoveMouse(icon.x, icon.y);
  xev::Click();
  xev::MoveMouse(bar.x, bar.y);
  xev::Click();
  // The clicks are only queued until this pump, which delivers them in order. The spy's functions
  // return at once, so no menu loop swallows the second click.
  xev::PumpUntilIdle();
  ASSERT_EQ(BridgeSpy::Calls().size(), 2u);
  EXPECT_STREQ(BridgeSpy::Calls()[0].what, "TrackSystemMenuAt");
  EXPECT_EQ(BridgeSpy::Calls()[0].point.x, icon.x);
  EXPECT_STREQ(BridgeSpy::Calls()[1].what, "TrackMenuBarAt");
  EXPECT_EQ(BridgeSpy::Calls()[1].point.y, bar.y);

  // This click destroys the window, so it has to come after the menu checks.
  const POINT close{r.right - frame - 8, r.top + frame + caption / 2};
  EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)), HTCLOSE);
  xev::MoveMouse(close.x, close.y);
  xev::Click();
  xev::PumpUntilIdle();
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(DefWindowProcTest, TheMenuBarTakesItsRowFromTheClientArea) {
  RECT plain;
  // Measured before the spy is installed, so this window has no bar row. Both windows are equally
  // large, which leaves the 19 rows as the sole difference.
  GetClientRect(Shown(), &plain);
  BridgeSpy spy(19);
  HWND withBar = Shown();
  RECT client;
  GetClientRect(withBar, &client);
  EXPECT_EQ(client.bottom, plain.bottom - 19);
  EXPECT_EQ(client.right, plain.right);
}

}  // namespace

// The thread's queue: posting, peeking, the end of input, characters, and WH_GETMESSAGE hooks.
#include <win/WinBase.h>

#include <cstring>

#include "WindowFixture.h"

using namespace win;
using xevtest::Log;

namespace {

// Hook remembers each handle it gets, so TearDown can remove the hooks even when a test stops at a
// failed assertion. A hook left behind would go on running for later tests on the same thread.
class QueueTest : public xevtest::WindowTest {
 protected:
  void TearDown() override {
    // Hooks go before the base teardown, so they do not see messages read during it. A handle that
    // a test already unhooked merely fails here, and the result is ignored.
    for (HHOOK h : hooks) UnhookWindowsHookEx(h);
    WindowTest::TearDown();
  }
  HHOOK Hook(HOOKPROC proc) {
    HHOOK h = SetWindowsHookExA(WH_GETMESSAGE, proc, nullptr, GetCurrentThreadId());
    if (h) hooks.push_back(h);
    return h;
  }
  std::vector<HHOOK> hooks;
};

// Only WM_USER posts and sends further messages, so the nested calls log themselves and end there.
LRESULT CALLBACK PostingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  if (msg == WM_USER) {
    PostMessageA(hwnd, WM_USER + 1, 0, 0);
    SendMessageA(hwnd, WM_USER + 2, 0, 0);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(QueueTest, PostedMessagesAreHandledAfterTheCurrentOneAndSentOnesAtOnce) {
  HWND hwnd = Framed("", 0, 0, 50, 50);
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PostingProc));
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostMessageA(hwnd, WM_USER + 3, 0, 0);
  Log().clear();
  EXPECT_EQ(xev::PumpUntilIdle(), 0);
  // The queue starts as WM_USER, WM_USER + 3. Handling the first appends WM_USER + 1 behind + 3,
  // while the sent + 2 is logged inside that same call, which gives 0, 2, 3, 1.
  EXPECT_EQ(MessagesOf(hwnd, {WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3}),
            (std::vector<UINT>{WM_USER, WM_USER + 2, WM_USER + 3, WM_USER + 1}));
}

TEST_F(QueueTest, PeekWithoutRemovingLeavesTheMessage) {
  HWND hwnd = Framed("", 0, 0, 50, 50);
  PostMessageA(hwnd, WM_USER, 7, 0);
  PostMessageA(nullptr, WM_USER + 1, 8, 0);
  MSG msg{};
  // With equal bounds the range admits one message number, so the older WM_USER is passed over. A
  // null window filter covers both window messages and thread messages.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, nullptr) << "a thread message";
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  // The thread message is still queued, but a window filter does not match it.
  EXPECT_FALSE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 8u);
  // A thread message has no window, so there is no procedure to call and the result is 0.
  EXPECT_EQ(DispatchMessageA(&msg), 0);
}

// As on Windows, a window filter also takes the messages of the window's children at any
// depth; the messages of its parent, of another window and of the thread stay queued.
TEST_F(QueueTest, AWindowFilterTakesTheMessagesOfItsChildren) {
  HWND parent = Framed("", 0, 0, 100, 100);
  const auto childOf = [](HWND p) {
    return CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, p, nullptr, nullptr, nullptr);
  };
  HWND child = childOf(parent);
  HWND grandchild = childOf(child);
  HWND other = Framed("", 0, 0, 50, 50);
  PostMessageA(other, WM_USER, 1, 0);
  PostMessageA(nullptr, WM_USER, 2, 0);
  PostMessageA(parent, WM_USER, 3, 0);
  PostMessageA(grandchild, WM_USER, 4, 0);
  PostMessageA(child, WM_USER, 5, 0);
  MSG msg{};
  // Three older messages (1, 2 and 3) are skipped. Among the matches the order of posting decides,
  // so the grandchild's 4 comes before the child's own 5.
  ASSERT_TRUE(PeekMessageA(&msg, child, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, grandchild);
  ASSERT_EQ(GetMessageA(&msg, child, WM_USER, WM_USER), 1);
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessageA(&msg, child, 0, 0, PM_NOREMOVE)) << "the parent's message is not the child's";
  ASSERT_TRUE(PeekMessageA(&msg, parent, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  // The parent's own message is gone by now, so only a search two levels down can find this one.
  PostMessageA(grandchild, WM_USER, 6, 0);
  ASSERT_EQ(GetMessageA(&msg, parent, WM_USER, WM_USER), 1);
  EXPECT_EQ(msg.wParam, 6u);
  EXPECT_FALSE(PeekMessageA(&msg, parent, WM_USER, WM_USER, PM_NOREMOVE));
  // Without a filter, what is left comes out as posted: 1 for the other window, then 2 for the
  // thread.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, other);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, nullptr);
}

TEST_F(QueueTest, GetMessageEndsWithQuit) {
  HWND hwnd = Framed("", 0, 0, 50, 50);
  PostMessageA(hwnd, WM_USER, 0, 0);
  PostQuitMessage(3);
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1) << "posted messages come before the quit";
  EXPECT_EQ(msg.message, WM_USER);
  // The quit makes GetMessageA return 0, which ends a usual message loop, yet msg is still filled
  // in and carries the exit code 3 in wParam.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  PostMessageA(hwnd, WM_USER, 0, 0);
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1) << "the quit was taken once";
}

// The headless desktop's own rule (on Windows GetMessageA waits for input).
TEST_F(QueueTest, HeadlessGetMessageEndsWhenNothingIsLeft) {
  MSG msg{};
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0) << "an empty queue with no input ends the loop";
  // In the same empty state WaitMessage reports failure instead of blocking.
  EXPECT_FALSE(WaitMessage());
}

TEST_F(QueueTest, TranslateMessageMakesCharactersThatAreReadNext) {
  HWND hwnd = Framed("", 0, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_TRUE(xev::TypeText("Ab1!"));
  xev::PressKey('G', xev::kModAlt);
  xev::PressKey('C', xev::kModControl);
  // The keys are queued but not yet handled, so clearing here leaves in the log just what the pump
  // delivers.
  Log().clear();
  xev::PumpUntilIdle();
  std::string chars, sysChars;
  std::vector<UINT> afterFirstKey;
  for (const auto& r : Log()) {
    if (r.hwnd == hwnd && r.message == WM_CHAR) chars += static_cast<char>(r.wParam);
    if (r.hwnd == hwnd && r.message == WM_SYSCHAR) sysChars += static_cast<char>(r.wParam);
  }
  // Control+C arrives as the control character 3, through WM_CHAR like ordinary text. Alt+G
  // arrives as WM_SYSCHAR instead, in lower case because Shift is not held.
  EXPECT_EQ(chars, std::string("Ab1!\x03"));
  EXPECT_EQ(sysChars, "g");
  const auto keys = MessagesOf(hwnd, {WM_KEYDOWN, WM_CHAR, WM_KEYUP});
  // This guards the iterator range below, which would run past the end of a shorter list.
  ASSERT_GE(keys.size(), 5u);
  // Shift down, 'A' down, its character, 'A' up, Shift up.
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.begin() + 5),
            (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP}));
}

TEST_F(QueueTest, TranslateMessageRefusesANullMessage) { EXPECT_FALSE(TranslateMessage(nullptr)); }

// A hook procedure gets no context pointer, so it shares its record with the test through this
// static. Tests clear it before use.
std::vector<UINT>& Seen() {
  static std::vector<UINT> seen;
  return seen;
}

// For WH_GETMESSAGE, lParam points to the very MSG the reader is about to receive. Zeroing it
// leaves WM_NULL with no window, so nothing is translated or dispatched for that key press.
LRESULT CALLBACK BlankingHook(int code, WPARAM wParam, LPARAM lParam) {
  MSG* msg = reinterpret_cast<MSG*>(lParam);
  // A negative code means the hook must pass the call on without processing it.
  if (code >= 0 && msg->message == WM_KEYDOWN) {
    Seen().push_back(msg->message);
    std::memset(msg, 0, sizeof *msg);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(QueueTest, AHookThatBlanksAKeyPressKeepsItFromTheWindow) {
  HWND hwnd = Framed("", 0, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(Hook(BlankingHook), nullptr);
  Seen().clear();
  xev::PressKey('K');
  Log().clear();
  xev::PumpUntilIdle();
  EXPECT_EQ(Seen(), std::vector<UINT>{WM_KEYDOWN});
  // The release still arrives because the hook matches only WM_KEYDOWN. No WM_CHAR appears, since
  // TranslateMessage had no key press left to work on.
  EXPECT_EQ(MessagesOf(hwnd, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}), std::vector<UINT>{WM_KEYUP});
}

std::string& Chain() {
  static std::string chain;
  return chain;
}
// Each procedure needs its own handle to call the next hook, and as a plain function it can only
// find it in a global.
HHOOK g_first = nullptr, g_second = nullptr;

// A hook marks the chain with its number, and 'p' for a message left in the queue.
void Mark(char hook, WPARAM removal) {
  Chain() += hook;
  if (removal == PM_NOREMOVE) Chain() += 'p';
}

LRESULT CALLBACK FirstHook(int code, WPARAM wParam, LPARAM lParam) {
  if (reinterpret_cast<MSG*>(lParam)->message == WM_USER) Mark('1', wParam);
  return CallNextHookEx(g_first, code, wParam, lParam);
}

// The rewrite happens before the call is passed on, so the older hook below already sees 99.
LRESULT CALLBACK SecondHook(int code, WPARAM wParam, LPARAM lParam) {
  MSG* msg = reinterpret_cast<MSG*>(lParam);
  if (msg->message == WM_USER) {
    Mark('2', wParam);
    msg->wParam = 99;  // hooks may rewrite what is returned
  }
  return CallNextHookEx(g_second, code, wParam, lParam);
}

TEST_F(QueueTest, HooksChainNewestFirstAndSeeWhetherTheMessageIsRemoved) {
  HWND hwnd = Framed("", 0, 0, 50, 50);
  g_first = Hook(FirstHook);
  g_second = Hook(SecondHook);
  ASSERT_TRUE(g_first && g_second);
  Chain().clear();
  PostMessageA(hwnd, WM_USER, 1, 0);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  // The newest hook runs first, and both mark 'p' because the message stays queued.
  EXPECT_EQ(Chain(), "2p1p");
  EXPECT_EQ(msg.wParam, 99u);
  Chain().clear();
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(Chain(), "21");
  // SecondHook runs again on the removing peek, so 99 is expected whether or not the queued copy
  // was changed before.
  EXPECT_EQ(msg.wParam, 99u);

  ASSERT_TRUE(UnhookWindowsHookEx(g_second));
  // g_second was pushed last, so this drops exactly its handle and TearDown will not unhook it
  // again.
  hooks.pop_back();
  EXPECT_FALSE(UnhookWindowsHookEx(g_second));
  Chain().clear();
  PostMessageA(hwnd, WM_USER, 1, 0);
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  // GetMessageA counts as a removal, hence no 'p', and with SecondHook gone the posted 1 comes
  // through unchanged.
  EXPECT_EQ(Chain(), "1");
  EXPECT_EQ(msg.wParam, 1u);
}

// Three hooks, A oldest; C, the newest, may unhook itself or B while it runs, then passes the
// message on with a handle that no longer names it (or none). As on Windows, the chain goes on
// below C with the hooks that are still installed.
enum class TNewestDoes { PassOn, UnhookItself, UnhookTheMiddle, PassOnWithoutHandle };
// The test sets this before each case and C reads it while running. g_hooks is indexed from the
// oldest hook, so 0 is A and 2 is C.
TNewestDoes g_newest;
HHOOK g_hooks[3];

// Each Index yields a separate function, so three distinct procedures can be installed and each
// finds its own handle and letter.
template <int Index>
LRESULT CALLBACK LetterHook(int code, WPARAM wParam, LPARAM lParam) {
  Chain() += char('A' + Index);
  // The handle is copied before any unhooking, so after UnhookItself the stale handle is what
  // reaches CallNextHookEx.
  HHOOK self = g_hooks[Index];
  if (Index == 2) {
    switch (g_newest) {
      case TNewestDoes::UnhookItself:
        UnhookWindowsHookEx(self);
        break;
      case TNewestDoes::UnhookTheMiddle:
        UnhookWindowsHookEx(g_hooks[1]);
        break;
      case TNewestDoes::PassOnWithoutHandle:
        self = nullptr;
        break;
      case TNewestDoes::PassOn:
        break;
    }
  }
  return CallNextHookEx(self, code, wParam, lParam);
}

TEST_F(QueueTest, TheChainGoesOnBelowTheRunningHookWhateverItUnhooks) {
  struct TCase {
    TNewestDoes Newest;
    const char* First;
    const char* Second;
  };
  // UnhookItself gives "CBA" first, as the chain still continues below C, then "BA".
  // UnhookTheMiddle gives "CA" at once, because B is gone before C passes the message on.
  for (const TCase& c :
       {TCase{TNewestDoes::PassOn, "CBA", "CBA"}, TCase{TNewestDoes::UnhookItself, "CBA", "BA"},
        TCase{TNewestDoes::UnhookTheMiddle, "CA", "CA"}, TCase{TNewestDoes::PassOnWithoutHandle, "CBA", "CBA"}}) {
    g_newest = c.Newest;
    g_hooks[0] = Hook(LetterHook<0>);
    g_hooks[1] = Hook(LetterHook<1>);
    g_hooks[2] = Hook(LetterHook<2>);
    MSG msg{};
    // The first message triggers the unhooking and the second shows which hooks remain.
    for (const char* expected : {c.First, c.Second}) {
      Chain().clear();
      PostThreadMessageA(GetCurrentThreadId(), WM_USER, 0, 0);
      ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
      EXPECT_EQ(Chain(), expected) << int(c.Newest);
    }
    // Each case needs an empty chain, or hooks of the last one would add letters. Handles already
    // unhooked by C fail harmlessly here.
    for (HHOOK h : hooks) UnhookWindowsHookEx(h);
    hooks.clear();
  }
}

TEST_F(QueueTest, AHookNeedsAProcedureAndASystemWideOneAModule) {
  // Thread id 0 asks for a hook on all threads, which is refused without a module.
  EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, FirstHook, nullptr, 0), nullptr);
  EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, nullptr, nullptr, GetCurrentThreadId()), nullptr);
  EXPECT_EQ(CallNextHookEx(nullptr, 0, 0, 0), 0);
}

// The headless platform's limit: Windows also takes other kinds of hooks and other threads.
TEST_F(QueueTest, OnlyThreadMessageHooksOfThisThreadAreAccepted) {
  EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, FirstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, FirstHook, nullptr, GetCurrentThreadId()), nullptr);
}

}  // namespace

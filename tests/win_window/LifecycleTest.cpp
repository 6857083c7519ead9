// Creation and destruction: messages in Windows' order, refusals, and what stays behind.
#include <win/WinBase.h>
#include <win/WinGdi.h>
#include <win/WinMenu.h>
#include <win/WinResource.h>
#include <win/WinUserDraw.h>

#include <cstring>

#include "WindowFixture.h"

using namespace win;
using xevtest::Log;

namespace {

class LifecycleTest : public xevtest::WindowTest {};

TEST_F(LifecycleTest, CreationSendsItsMessagesInOrder) {
  HWND hwnd = Framed("Order", 10, 10, 200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_TRUE(IsWindow(hwnd));
  // The list passed in only selects messages; the result is in order of arrival. That is why
  // WM_SIZE and WM_MOVE stand in the middle here and at the end of the expected list.
  EXPECT_EQ(MessagesOf(hwnd, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATEAPP,
                              WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATEAPP, WM_NCACTIVATE,
                               WM_ACTIVATE, WM_SETFOCUS, WM_SIZE, WM_MOVE}))
      << "a window created visible is sized and moved by its showing";
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);
  EXPECT_GE(Count(hwnd, WM_NCPAINT), 1);
}

TEST_F(LifecycleTest, DestroyReachesTheWindowBeforeItsChildrenAndFinishesWithNcDestroy) {
  HWND parent = Framed("Parent", 0, 0, 300, 200);
  HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, parent, nullptr, nullptr, nullptr);
  HWND grandchild = CreateWindowExA(0, kClass, "", WS_CHILD, 1, 1, 10, 10, child, nullptr, nullptr, nullptr);
  // Taken while all three windows exist, the hidden grandchild included, so the count must fall by
  // exactly 3; a smaller drop would mean that a window's record was left behind.
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  Log().clear();
  ASSERT_TRUE(DestroyWindow(parent));
  std::vector<std::pair<HWND, UINT>> order;
  for (const auto& r : Log())
    if (r.message == WM_DESTROY || r.message == WM_NCDESTROY) order.emplace_back(r.hwnd, r.message);
  // WM_DESTROY travels down the tree and WM_NCDESTROY comes back up. A parent can therefore still
  // use its children while it handles WM_DESTROY, and they are finished before its own last
  // message.
  EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{parent, WM_DESTROY},
                                                       {child, WM_DESTROY},
                                                       {grandchild, WM_DESTROY},
                                                       {grandchild, WM_NCDESTROY},
                                                       {child, WM_NCDESTROY},
                                                       {parent, WM_NCDESTROY}}));
  for (HWND h : {parent, child, grandchild}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before - 3);
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(LifecycleTest, OwnedWindowsGoBeforeTheirOwner) {
  HWND owner = Framed("Owner", 0, 0, 300, 200);
  // For a WS_POPUP window the parent argument names an owner. GetParent reports that owner,
  // although the popup is not a child and is not placed inside it.
  HWND owned = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 50, 50, owner, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetParent(owned), owner);
  Log().clear();
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned));
  ASSERT_FALSE(Log().empty());
  // The log was cleared just before, so its first entry shows which window the destruction reached
  // first.
  EXPECT_EQ(Log().front().hwnd, owned);
}

// Answering WM_CREATE with -1 refuses the window. WM_NCCREATE has already succeeded by then, so
// the window exists and has to be taken down with the usual two destroy messages.
LRESULT CALLBACK RefusingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  if (msg == WM_CREATE) return -1;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(LifecycleTest, AWindowRefusingCreationIsDestroyedAndNotReturned) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = RefusingProc;
  wc.lpszClassName = "XevRefusing";
  ASSERT_NE(RegisterClassA(&wc), 0);
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  // The class was registered as XevRefusing and is asked for in lower case, since class names
  // match without regard to case. A failed lookup would return null as well, but would leave the
  // log empty.
  EXPECT_EQ(CreateWindowExA(0, "xevrefusing", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  ASSERT_FALSE(Log().empty());
  // The caller gets no handle for a refused window, so the log is the one place to learn it.
  const HWND gone = Log().front().hwnd;
  EXPECT_EQ(MessagesOf(gone, {WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before);
  // A class cannot go while a window uses it, so this success is another sign that the refused
  // window is really gone.
  EXPECT_TRUE(UnregisterClassA("XevRefusing", nullptr));
}

TEST_F(LifecycleTest, ClassesRegisterOnceAndStayWhileWindowsUseThem) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = xevtest::RecordingProc;
  wc.lpszClassName = kClass;
  EXPECT_EQ(RegisterClassA(&wc), 0) << "the fixture's class exists already";
  HWND hwnd = Framed("", 0, 0, 10, 10);
  // Refused because `hwnd` still uses the class. After its destruction the same call works once,
  // and then finds nothing left to remove.
  EXPECT_FALSE(UnregisterClassA(kClass, nullptr));
  char name[64];
  // The returned length leaves out the terminator, like strlen.
  EXPECT_EQ(GetClassNameA(hwnd, name, sizeof name), static_cast<int>(std::strlen(kClass)));
  EXPECT_STREQ(name, kClass);
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClassA(kClass, nullptr));
  EXPECT_FALSE(UnregisterClassA(kClass, nullptr));
}

TEST_F(LifecycleTest, AClassWithoutANameIsRefused) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = xevtest::RecordingProc;
  // The zeroed structure leaves the class name null. The procedure is set, so the missing name is
  // the reason for the refusal.
  EXPECT_EQ(RegisterClassA(&wc), 0);
}

// A class belongs to the module that registered it (the program's for a null instance); a
// null instance asks for the system's classes only, so a program that looks its own class up
// that way registers it a second time and fails.
TEST_F(LifecycleTest, ClassesAreFoundThroughTheirModule) {
  const HINSTANCE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, nullptr);
  WNDCLASSA info{};
  // Resets the last error, so the code read below must have been set by the failed lookup and not
  // by an earlier call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(GetClassInfoA(nullptr, kClass, &info));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
  ASSERT_TRUE(GetClassInfoA(program, kClass, &info));
  EXPECT_EQ(info.hInstance, program);
  EXPECT_EQ(info.lpfnWndProc, &xevtest::RecordingProc);

  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = kClass;
  // Naming the program's handle outright leads to the same module as the existing class, so the
  // two clash even though their window procedures differ.
  wc.hInstance = program;
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);

  // Another module may have a class of the same name; each finds its own. Classes are told
  // apart by the instance's value, so any other value stands for another module.
  const HINSTANCE other = reinterpret_cast<HINSTANCE>(reinterpret_cast<ULONG_PTR>(program) + 0x10000);
  wc.hInstance = other;
  ASSERT_NE(RegisterClassA(&wc), 0);
  ASSERT_TRUE(GetClassInfoA(other, kClass, &info));
  EXPECT_EQ(info.lpfnWndProc, &DefWindowProcA);
  // Both classes exist at this point. Asking with the program's handle must find the recording
  // procedure, which shows that the instance decides and not the latest registration.
  HWND own = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, program, nullptr);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(own, GWLP_WNDPROC)), &xevtest::RecordingProc);
  DestroyWindow(own);
  // The instance picks which of the two classes of this name is removed.
  EXPECT_TRUE(UnregisterClassA(kClass, other));
  EXPECT_FALSE(GetClassInfoA(other, kClass, &info));
}

// An MDI child is made only in the system's MDI client window, and gets a child's frame there
// whatever styles it asks for, unless the client lets its children choose (it keeps off its
// siblings either way).
TEST_F(LifecycleTest, AnMDIChildIsMadeOnlyInAnMDIClient) {
  const HINSTANCE program = GetModuleHandleA(nullptr);
  HWND frame = Framed("Frame", 0, 0, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The class and the styles would do for an ordinary child; it is the parent, a plain frame
  // window, that makes this fail.
  EXPECT_EQ(CreateWindowExA(WS_EX_MDICHILD, kClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 80, frame, nullptr, program,
                            nullptr),
            nullptr);

  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(nullptr, "MDICLIENT", &info)) << "a system class";
  // No window menu, and child ids that start at 0xFF00. The client window takes this record
  // through the last creation parameter.
  CLIENTCREATESTRUCT params{nullptr, 0xFF00};
  struct Case {
    DWORD clientStyle;
    DWORD asked;
    DWORD made;
  };
  constexpr DWORD kChildFrame = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  // Both cases ask for a caption alone. The first client turns that into the full child frame with
  // system menu, sizing border and both boxes; the second leaves it a caption. WS_CLIPSIBLINGS is
  // added in both.
  for (const Case& c : {Case{0, WS_CAPTION, kChildFrame | WS_CLIPSIBLINGS},
                        Case{MDIS_ALLCHILDSTYLES, WS_CAPTION, WS_CAPTION | WS_CLIPSIBLINGS}}) {
    SCOPED_TRACE(c.clientStyle);
    HWND client = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | c.clientStyle, 0, 0, 300, 200, frame,
                                  nullptr, program, &params);
    ASSERT_NE(client, nullptr);
    HWND child = CreateWindowExA(WS_EX_MDICHILD, kClass, "", WS_CHILD | WS_VISIBLE | c.asked, 7, 9, 150, 100, client,
                                 nullptr, program, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetParent(child), client);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE));
    // The mask drops WS_CHILD and WS_VISIBLE, which were asked for but are not in question here.
    EXPECT_EQ(style & (kChildFrame | WS_CLIPSIBLINGS), c.made);
    RECT r{};
    GetWindowRect(child, &r);
    // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points brings it
    // back into the client window, where it must start at the 7 and 9 asked for.
    MapWindowPoints(nullptr, client, reinterpret_cast<LPPOINT>(&r), 2);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 9);
    EXPECT_EQ(GetActiveWindow(), frame) << "a child window is never the active one";
    // Takes the child along and leaves the frame for the next case.
    DestroyWindow(client);
    EXPECT_FALSE(IsWindow(child));
  }
}

// Every call given a stale or made-up handle fails the way Windows documents.
TEST_F(LifecycleTest, InvalidHandlesFailCleanly) {
  HWND stale = Framed("", 0, 0, 10, 10);
  DestroyWindow(stale);
  // Three kinds of bad handle: one that was valid once, one that was never handed out, and null.
  for (HWND bad : {stale, reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x1234)), static_cast<HWND>(nullptr)}) {
    SCOPED_TRACE(reinterpret_cast<ULONG_PTR>(bad));
    // The odd starting values are markers: a call that fails must leave the caller's rectangle and
    // point as they were.
    RECT r{-7, -7, -7, -7};
    POINT p{3, 4};
    char text[8] = "x";
    MSG msg{};
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_FALSE(GetWindowRect(bad, &r));
    EXPECT_FALSE(GetClientRect(bad, &r));
    EXPECT_EQ(r.left, -7) << "nothing written";
    EXPECT_FALSE(ClientToScreen(bad, &p));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(SendMessageA(bad, WM_USER, 1, 2), 0);
    EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
    EXPECT_FALSE(SetWindowPos(bad, nullptr, 0, 0, 5, 5, 0));
    EXPECT_EQ(GetWindowLongPtrA(bad, GWL_STYLE), 0);
    EXPECT_EQ(SetWindowLongPtrA(bad, GWLP_USERDATA, 5), 0);
    EXPECT_EQ(GetWindowTextA(bad, text, sizeof text), 0);
    EXPECT_FALSE(SetWindowTextA(bad, "y"));
    EXPECT_FALSE(EnableWindow(bad, FALSE));
    EXPECT_EQ(GetParent(bad), nullptr);
    EXPECT_EQ(SetFocus(bad), nullptr);
    // Null is left out here because several of these calls give it a meaning of its own: GetDC
    // takes it for the whole screen, and GetMessageA for any window of the thread.
    if (bad) {
      EXPECT_FALSE(PostMessageA(bad, WM_USER, 0, 0));
      EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE));
      // The error answer is -1, apart from the 0 for a quit. A loop that merely tests for nonzero
      // would take it for a message.
      EXPECT_EQ(GetMessageA(&msg, bad, 0, 0), -1);
      EXPECT_EQ(GetDC(bad), nullptr);
      EXPECT_EQ(GetWindowDC(bad), nullptr);
      EXPECT_EQ(SetActiveWindow(bad), nullptr);
      EXPECT_EQ(SetCapture(bad), nullptr);
    }
  }
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, kClass, "", WS_CHILD, 0, 0, 1, 1, stale, nullptr, nullptr, nullptr), nullptr);
  // The window is alive this time, so it is the index 12345 that is refused.
  EXPECT_EQ(SetWindowLongPtrA(Framed("", 0, 0, 1, 1), 12345, 1), 0);
}

TEST_F(LifecycleTest, WindowDataAndTextRoundTrip) {
  HWND hwnd = Framed("Caption", 0, 0, 100, 100);
  char text[32];
  EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof text), 7);
  EXPECT_STREQ(text, "Caption");
  // Room for 4 means three characters and the terminator, so "Caption" becomes "Cap" and the
  // answer is 3, not the full 7.
  EXPECT_EQ(GetWindowTextA(hwnd, text, 4), 3) << "cut to the buffer with its terminator";
  EXPECT_STREQ(text, "Cap");
  EXPECT_TRUE(SetWindowTextA(hwnd, "New"));
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 3);
  // The call returns the value it replaces: 0 for a fresh window, then the 42 stored here. A 0
  // alone therefore does not tell success from failure.
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_USERDATA, 42), 0);
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_USERDATA, 7), 42);
  // WS_CAPTION consists of two bits, one of them WS_BORDER. Comparing with the whole mask matters,
  // as a test for nonzero would also accept a window with just a border.
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CAPTION, static_cast<LONG_PTR>(WS_CAPTION));
  EXPECT_FALSE(EnableWindow(hwnd, FALSE)) << "was enabled";
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  EXPECT_TRUE(EnableWindow(hwnd, TRUE)) << "was disabled";
}

}  // namespace

namespace {

// A window made as large as AdjustWindowRectEx says gets exactly the client area asked for,
// whatever its frame, caption, edge or menu bar.
TEST_F(LifecycleTest, AnAdjustedWindowRectangleGivesTheClientAreaAskedFor) {
  struct TCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    bool menu;
  };
  const TCase cases[] = {
      {"sizeable", WS_OVERLAPPEDWINDOW, 0, false},
      {"sizeable with a menu bar", WS_OVERLAPPEDWINDOW, 0, true},
      {"dialog", WS_POPUP | WS_CAPTION | WS_DLGFRAME, WS_EX_DLGMODALFRAME, false},
      {"tool window", WS_CAPTION | WS_BORDER | WS_SYSMENU, WS_EX_TOOLWINDOW, false},
      {"sunken popup", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, false},
      {"bare popup", WS_POPUP, 0, false},
  };
  for (const TCase& c : cases) {
    // The client area asked for is 210 - 10 = 200 wide and 120 - 20 = 100 high. The call grows the
    // rectangle outwards around it, and the window is then created from the result.
    RECT r{10, 20, 210, 120};
    ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle)) << c.name;
    HWND hwnd = CreateWindowExA(c.exStyle, kClass, "", c.style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                nullptr, nullptr, nullptr, nullptr);
    // The rectangle already has room for the bar, so before SetMenu the client area is taller than
    // 100 and attaching the bar brings it down. An attached menu belongs to the window and is
    // destroyed with it.
    if (c.menu) {
      HMENU bar = CreateMenu();
      AppendMenuA(bar, MF_STRING, 1, "File");
      SetMenu(hwnd, bar);
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 200) << c.name;
    EXPECT_EQ(client.bottom, 100) << c.name;
    DestroyWindow(hwnd);
  }
}

TEST_F(LifecycleTest, AdjustingANullRectangleFails) {
  EXPECT_FALSE(AdjustWindowRectEx(nullptr, WS_OVERLAPPEDWINDOW, FALSE, 0));
}

}  // namespace

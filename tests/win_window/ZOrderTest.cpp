// The stacking of sibling windows: where a new window goes, how SetWindowPos, SetParent and
// BringWindowToTop move it, and what follows the order (enumeration and the window a point finds).
#include <map>
#include <sstream>
#include <string>

#include <win/WinBase.h>

#include "WindowFixture.h"

using namespace win;

namespace {

class ZOrderTest : public xevtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    parent = Framed("Parent", 40, 40, 400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  }

  HWND Child(const char* name, HWND in, int x, int y, DWORD style = WS_VISIBLE, DWORD exStyle = 0) {
    HWND hwnd = CreateWindowExA(exStyle, kClass, name, WS_CHILD | style, x, y, 100, 100, in, nullptr, nullptr, nullptr);
    names[hwnd] = name;
    return hwnd;
  }
  // Three overlapping children of the parent, made in the order a, b, c (c hidden).
  void ThreeChildren() {
    a = Child("a", parent, 0, 0);
    b = Child("b", parent, 50, 50);
    c = Child("c", parent, 80, 80, 0);
  }

  // The children of `hwnd` from the top of the z-order down, by name.
  std::string Order(HWND hwnd) {
    std::string out;
    for (HWND h = GetWindow(hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      out += (out.empty() ? "" : " ") + names[h];
    return out;
  }

  std::map<HWND, std::string> names;
  HWND parent = nullptr, a = nullptr, b = nullptr, c = nullptr;
};

BOOL CALLBACK Collect(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

TEST_F(ZOrderTest, ANewChildGoesBelowItsSiblings) {
  ThreeChildren();
  EXPECT_EQ(Order(parent), "a b c");
  EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), nullptr);
  ShowWindow(c, SW_SHOW);
  SetWindowPos(c, nullptr, 90, 90, 60, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Order(parent), "a b c") << "showing and moving keep the place";

  // Enumeration follows the order, each child's own children right after it.
  HWND a1 = Child("a1", a, 0, 0), a2 = Child("a2", a, 0, 0);
  std::vector<HWND> listed;
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&listed));
  EXPECT_EQ(listed, (std::vector<HWND>{a, a1, a2, b, c}));

  // Where a and b overlap, the point finds a, the first made.
  POINT overlap{60, 60};
  ClientToScreen(parent, &overlap);
  DestroyWindow(a1);
  DestroyWindow(a2);
  EXPECT_EQ(WindowFromPoint(overlap), a);

  // A child is never made topmost: it goes below the others without the style.
  HWND d = Child("d", parent, 0, 0, WS_VISIBLE, WS_EX_TOPMOST);
  EXPECT_EQ(Order(parent), "a b c d");
  EXPECT_FALSE(GetWindowLongA(d, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ZOrderTest, AnMdiChildGoesOnTopOfTheOthers) {
  HWND client = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(client, nullptr);
  Child("first", client, 0, 0, WS_VISIBLE, WS_EX_MDICHILD);
  Child("second", client, 0, 0, WS_VISIBLE, WS_EX_MDICHILD);
  EXPECT_EQ(Order(client), "second first");
}

TEST_F(ZOrderTest, SetWindowPosPutsTheWindowBehindTheOneNamed) {
  struct Case {
    const char* moved;
    const char* after;  // a window's name, or TOP or BOTTOM
    const char* order;
  };
  const Case cases[] = {
      {"c", "TOP", "c a b"},    {"a", "BOTTOM", "b c a"}, {"a", "b", "b a c"},
      {"c", "a", "a c b"},      {"b", "b", "a b c"},  // behind itself: in place
      {"c", "a1", "a b c"},                           // a window that is no sibling: in place
      {"c", "Parent", "a b c"},                       // nor is the parent
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.moved) + " behind " + k.after);
    names.clear();
    for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(parent, GW_CHILD)) DestroyWindow(h);
    ThreeChildren();
    Child("a1", a, 0, 0);
    names[parent] = "Parent";
    std::map<std::string, HWND> byName{{"TOP", HWND_TOP}, {"BOTTOM", HWND_BOTTOM}};
    for (const auto& [hwnd, name] : names) byName[name] = hwnd;
    EXPECT_TRUE(SetWindowPos(byName[k.moved], byName[k.after], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(Order(parent), k.order);
  }

  // A handle that is no window fails and moves nothing.
  HWND stale = Child("stale", parent, 0, 0);
  DestroyWindow(stale);
  SetLastError(0);
  EXPECT_FALSE(SetWindowPos(a, stale, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(Order(parent), "a b c");
  // Not asked to restack, the same call only moves the window.
  EXPECT_TRUE(SetWindowPos(a, stale, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
}

// Siblings have a topmost band at their front, as top-level windows do.
TEST_F(ZOrderTest, TheTopmostBandHoldsAtTheFrontOfSiblingsAndBottomLeavesIt) {
  ThreeChildren();
  const auto topmost = [](HWND h) { return (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(Order(parent), "b a c");
  EXPECT_TRUE(topmost(b));
  BringWindowToTop(c);
  EXPECT_EQ(Order(parent), "b c a") << "on top of the others, below the topmost band";
  SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(Order(parent), "b a c");
  EXPECT_FALSE(topmost(a));
  SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(Order(parent), "a c b");
  EXPECT_FALSE(topmost(b));

  // A topmost top-level window sent to the bottom leaves the band too.
  HWND top = CreateWindowExA(WS_EX_TOPMOST, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                             nullptr);
  SetWindowPos(top, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_FALSE(topmost(top));
  bool parentAbove = false;
  for (HWND h = GetWindow(top, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) parentAbove |= h == parent;
  EXPECT_TRUE(parentAbove);
}

TEST_F(ZOrderTest, SetParentPutsTheChildOnTopOfItsNewSiblings) {
  ThreeChildren();
  HWND other = Framed("Other", 60, 60, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Child("d", other, 0, 0);
  Child("e", other, 0, 0);
  SetParent(b, other);
  EXPECT_EQ(Order(other), "b d e");
  EXPECT_EQ(Order(parent), "a c");
}

}  // namespace

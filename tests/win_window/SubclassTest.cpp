// Window procedures replaced and put back: a chain of procedures bound to objects, each
// passing on to the one it replaced, taken apart in any order.
#include <algorithm>
#include <array>
#include <set>

#include "WindowFixture.h"

using namespace win;

namespace {

// Shared by BaseProc and the layers, so one list shows the order in which the whole chain ran.
std::vector<int>& Trace() {
  static std::vector<int> trace;
  return trace;
}

constexpr int kBase = 0;

// The answer 100 differs from the 0 that DefWindowProcA gives for WM_USER, so Send can tell that
// the message really reached this procedure.
LRESULT CALLBACK BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) {
    Trace().push_back(kBase);
    return 100;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A layer of subclassing as the menu hooks do it: the procedure it installed, the one it
// replaced, and on removal either giving the window back the old procedure or, when another
// layer was installed on top, handing that layer its old procedure.
struct Layer {
  int id = 0;
  HWND hwnd = nullptr;
  // Null while the layer is not installed; Remove relies on this to skip layers that are already
  // gone.
  WNDPROC mine = nullptr;
  WNDPROC old = nullptr;
  // The list of layers on the same window, owned by the caller. It must outlive the layer's use of
  // Remove.
  std::vector<Layer*>* all = nullptr;

  static LRESULT Target(void* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Layer* layer = static_cast<Layer*>(self);
    if (msg == WM_USER) Trace().push_back(layer->id);
    return CallWindowProcA(layer->old, hwnd, msg, wParam, lParam);
  }

  // The thunk turns this object and Target into a plain WNDPROC. It holds the object's address, so
  // the layer must stay in place until Remove.
  void Install() {
    mine = xev::AllocateProcThunk(this, &Target);
    old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mine)));
  }

  void Remove() {
    bool spliced = false;
    for (Layer* other : *all) {
      // Removed layers keep their stale old value. If layer 3 goes first, its old still equals
      // layer 2's mine; without the test for mine, removing layer 2 would splice into the dead
      // layer and leave the window on a freed thunk.
      if (other != this && other->mine && other->old == mine) {
        other->old = old;
        spliced = true;
      }
    }
    // With no layer on top, the window itself holds this procedure and must get the old one back.
    if (!spliced) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    // Freed last, once neither the window nor another layer points to it.
    xev::FreeProcThunk(mine);
    mine = nullptr;
  }
};

class SubclassTest : public xevtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = BaseProc;
    wc.lpszClassName = "XevSubclassBase";
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, "XevSubclassBase", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Trace().clear();
  }
  void TearDown() override {
    // The window goes first, since a class cannot be unregistered while a window of it exists.
    DestroyWindow(hwnd);
    UnregisterClassA("XevSubclassBase", nullptr);
    WindowTest::TearDown();
  }

  std::vector<int> Send() {
    Trace().clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 100) << "the base procedure's answer comes back up the chain";
    return Trace();
  }

  HWND hwnd = nullptr;
};

TEST_F(SubclassTest, SetWindowLongPtrReturnsThePreviousProcedure) {
  const LONG_PTR base = GetWindowLongPtrA(hwnd, GWLP_WNDPROC);
  EXPECT_EQ(base, reinterpret_cast<LONG_PTR>(&BaseProc));
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&xevtest::RecordingProc)), base);
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, base), reinterpret_cast<LONG_PTR>(&xevtest::RecordingProc));
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, 0), 0) << "a null procedure is refused";
  EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), base);
}

TEST_F(SubclassTest, ThreeLayersRemovedInEveryOrderAlwaysReachTheBase) {
  // Starting sorted lets next_permutation visit all six orders before it returns false.
  std::array<int, 3> removal{0, 1, 2};
  do {
    SCOPED_TRACE(testing::Message() << "removal order " << removal[0] << removal[1] << removal[2]);
    std::array<Layer, 3> layers;
    std::vector<Layer*> all;
    for (int i = 0; i < 3; ++i) {
      layers[i].id = i + 1;
      layers[i].hwnd = hwnd;
      layers[i].all = &all;
      all.push_back(&layers[i]);
      layers[i].Install();
      ASSERT_NE(layers[i].mine, nullptr);
    }
    EXPECT_EQ(Send(), (std::vector<int>{3, 2, 1, kBase}));
    std::set<int> left{1, 2, 3};
    for (int index : removal) {
      layers[index].Remove();
      left.erase(index + 1);
      // Ids descend because the newest layer runs first. After layer 2 is removed, for example,
      // {1, 3} becomes 3, 1 and then the base's 0.
      std::vector<int> expected(left.rbegin(), left.rend());
      expected.push_back(kBase);
      EXPECT_EQ(Send(), expected);
    }
    // The window must hold BaseProc directly, with no leftover thunk in between.
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&BaseProc));
  } while (std::next_permutation(removal.begin(), removal.end()));
}

// The count proves that the context arrived, and the returned message number that the arguments
// did.
LRESULT CountingTarget(void* context, HWND, UINT msg, WPARAM, LPARAM) {
  ++*static_cast<int*>(context);
  return static_cast<LRESULT>(msg);
}

TEST_F(SubclassTest, ThunkPoolHandsOutDistinctProceduresUntilItIsEmpty) {
  int calls = 0;
  std::vector<WNDPROC> procs;
  while (WNDPROC p = xev::AllocateProcThunk(&calls, &CountingTarget)) procs.push_back(p);
  EXPECT_EQ(static_cast<int>(procs.size()), xev::kProcThunkCount);
  EXPECT_EQ(std::set<WNDPROC>(procs.begin(), procs.end()).size(), procs.size());
  EXPECT_EQ(CallWindowProcA(procs[17], nullptr, WM_USER + 5, 0, 0), static_cast<LRESULT>(WM_USER + 5));
  EXPECT_EQ(calls, 1);

  xev::FreeProcThunk(procs[17]);
  EXPECT_EQ(CallWindowProcA(procs[17], nullptr, WM_USER, 0, 0), 0) << "a freed procedure does nothing";
  EXPECT_EQ(calls, 1);
  // The pool has one free place, so this call must get it back, and the next one finds the pool
  // empty again.
  EXPECT_EQ(xev::AllocateProcThunk(&calls, &CountingTarget), procs[17]) << "the freed one is reused";
  EXPECT_EQ(xev::AllocateProcThunk(&calls, &CountingTarget), nullptr);
  EXPECT_EQ(xev::AllocateProcThunk(&calls, nullptr), nullptr);
  // The pool is shared, so everything is returned for later users. The reused procedure is the
  // same pointer as procs[17], so this loop frees it too.
  for (WNDPROC p : procs) xev::FreeProcThunk(p);
  xev::FreeProcThunk(&BaseProc);  // not from the pool: ignored
}

}  // namespace

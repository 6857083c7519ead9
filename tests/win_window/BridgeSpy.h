#pragma once
// Stands in for the menu manager behind the window layer's menu bridge, recording what the
// window layer asks of it; the previous bridge comes back at the end of the scope.
#include <vector>

#include "../../platform/win/src/MenuBridge.h"

namespace xevtest {

struct BridgeCall {
  const char* what;
  win::HWND hwnd;
  int key;
  win::POINT point;
};

class BridgeSpy {
 public:
  explicit BridgeSpy(int barHeight = 0) : m_saved(win::detail::GetMenuBridge()) {
    s_barHeight = barHeight;
    Calls().clear();
    win::detail::MenuBridge& b = win::detail::GetMenuBridge();
    b = win::detail::MenuBridge{};
    b.MenuBarHeight = [](win::HWND, int) { return s_barHeight; };
    b.KeyMenu = [](win::HWND h, int key) { Calls().push_back({"KeyMenu", h, key, {0, 0}}); };
    b.TrackMenuBarAt = [](win::HWND h, win::POINT p) { Calls().push_back({"TrackMenuBarAt", h, 0, p}); };
    b.TrackSystemMenuAt = [](win::HWND h, win::POINT p) { Calls().push_back({"TrackSystemMenuAt", h, 0, p}); };
  }
  ~BridgeSpy() { win::detail::GetMenuBridge() = m_saved; }

  static std::vector<BridgeCall>& Calls() {
    static std::vector<BridgeCall> calls;
    return calls;
  }

 private:
  static inline int s_barHeight = 0;
  win::detail::MenuBridge m_saved;
};

}  // namespace xevtest

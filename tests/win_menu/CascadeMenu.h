#pragma once
// A popup with one submenu, for the tests of cascading: "One", "More" > ("Deep 1",
// "Deep 2"), "Last".
#include <win/WinMenu.h>

namespace menutest {

struct Cascade {
  win::HMENU root = win::CreatePopupMenu();
  win::HMENU sub = win::CreatePopupMenu();
  Cascade() {
    win::AppendMenuA(sub, win::MF_STRING, 21, "Deep 1");
    win::AppendMenuA(sub, win::MF_STRING, 22, "Deep 2");
    win::AppendMenuA(root, win::MF_STRING, 1, "One");
    win::AppendMenuA(root, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(sub), "More");
    win::AppendMenuA(root, win::MF_STRING, 3, "Last");
  }
  ~Cascade() { win::DestroyMenu(root); }
  Cascade(const Cascade&) = delete;
  Cascade& operator=(const Cascade&) = delete;
};

}  // namespace menutest

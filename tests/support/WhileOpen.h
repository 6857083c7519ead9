#pragma once
// Acting while a menu is open: the menu loop reports idle to the menu's window whenever the
// scripted input has run out, and each report runs the next step (which queues more input or
// looks at the open menu). After the last step the next idle ends the loop as cancelled.
#include <gtest/gtest.h>

#include <XEVMenu.h>
#include <win/Desktop.h>

#include <functional>
#include <utility>
#include <vector>

class WhileOpen {
 public:
  using Step = std::function<void()>;
  WhileOpen(TXEVMenu* Menu, std::vector<Step> Steps) : fMenu(Menu), fSteps(std::move(Steps)) {
    fMenu->Hook()->AfterMessage = TXEVMenuHookMsg(this, &WhileOpen::AfterMessage);
  }
  ~WhileOpen() { fMenu->Hook()->AfterMessage = nullptr; }
  WhileOpen(const WhileOpen&) = delete;
  WhileOpen& operator=(const WhileOpen&) = delete;
  std::size_t StepsRun() const { return fNext; }

 private:
  void AfterMessage(vcl::TMessage& Msg, bool&) {
    // The real API's menu loop reports idle between the steps of the input too.
    if (Msg.Msg == win::WM_ENTERIDLE && !win::xev::InputPending() && fNext < fSteps.size()) fSteps[fNext++]();
  }
  TXEVMenu* fMenu;
  std::vector<Step> fSteps;
  std::size_t fNext = 0;
};

// The screen rectangle of entry Position of an open menu (or of a window's bar when Wnd is
// given).
inline win::RECT EntryRect(win::HMENU Menu, int Position, win::HWND Wnd = nullptr) {
  win::RECT rect{};
  EXPECT_TRUE(win::GetMenuItemRect(Wnd, Menu, static_cast<win::UINT>(Position), &rect));
  return rect;
}

inline void MoveTo(const win::RECT& Rect) {
  win::xev::MoveMouse((Rect.left + Rect.right) / 2, (Rect.top + Rect.bottom) / 2);
}

// Queues a click (with Button) in the middle of entry Position of an open menu.
inline void ClickEntry(win::HMENU Menu, int Position, win::xev::MouseButton Button = win::xev::MouseButton::Left) {
  MoveTo(EntryRect(Menu, Position));
  win::xev::Click(Button);
}

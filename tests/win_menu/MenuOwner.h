#pragma once
// A window that owns menus in tests: it records the menu messages it receives, answers
// WM_MEASUREITEM and WM_MENUCHAR as a test sets, and runs a test's code when the menu
// loop goes idle (the moment to look at or steer an open menu).
#include <win/Desktop.h>
#include <win/WinMenu.h>

#include <functional>
#include <string>
#include <vector>

namespace menutest {

struct Message {
  win::UINT msg = 0;
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  win::DRAWITEMSTRUCT draw{};        // WM_DRAWITEM
  win::MEASUREITEMSTRUCT measure{};  // WM_MEASUREITEM, as it arrived
  win::HELPINFO help{};              // WM_HELP
};

std::string MessageName(win::UINT msg);

class MenuOwner {
 public:
  explicit MenuOwner(win::DWORD style = win::WS_OVERLAPPEDWINDOW, win::RECT rect = {100, 100, 500, 400});
  ~MenuOwner();

  win::HWND hwnd() const { return m_hwnd; }
  // The recorded menu messages (and WM_COMMAND, WM_SYSCOMMAND, WM_HELP, WM_SETCURSOR).
  const std::vector<Message>& log() const { return m_log; }
  std::vector<Message> Only(win::UINT msg) const;
  std::vector<std::string> Names() const;
  void ClearLog() { m_log.clear(); }
  // Takes the queued messages (the posted WM_COMMAND) without input, dispatching them.
  void DispatchPosted();

  win::SIZE measureAnswer{60, 18};
  win::LRESULT menuCharAnswer = 0;
  // Called at every WM_ENTERIDLE with the menu window it names.
  std::function<void(win::HWND menuWindow)> onIdle;
  // Called at every WM_DRAWITEM after recording (a test may paint).
  std::function<void(const win::DRAWITEMSTRUCT&)> onDraw;

 private:
  static win::LRESULT CALLBACK Proc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);
  win::LRESULT Handle(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);

  win::HWND m_hwnd = nullptr;
  std::vector<Message> m_log;
};

// A popup of `count` owner-drawn entries with identifiers 100, 101, ...
win::HMENU OwnerDrawnPopup(int count);
// Queues presses of the keys as input, for the next menu loop to read one after another.
void PressKeys(std::initializer_list<int> keys);
// Posts the key presses at once (as a loop's own code may), ahead of anything they translate to.
void PostKeys(win::HWND hwnd, std::initializer_list<int> keys);

}  // namespace menutest

/*
 * Runs a window for tests that logs the menu messages it receives and answers them with values and
 * callbacks the test has set. The window procedure is static, so it finds its object through one
 * file-wide pointer, which the constructor sets and the destructor clears; only the newest owner
 * is served, and tests keep one alive at a time. The table of message names decides both what is
 * logged and how it is printed. The desktop is reset at both ends of an owner's life, so input
 * queued for one owner does not reach the next.
 */
#include "MenuOwner.h"

#include <algorithm>
#include <map>

namespace menutest {

using namespace win;

namespace {

MenuOwner* g_current = nullptr;

const std::map<UINT, std::string>& Names() {
  static const std::map<UINT, std::string> names = {{WM_ENTERMENULOOP, "WM_ENTERMENULOOP"},
                                                    {WM_EXITMENULOOP, "WM_EXITMENULOOP"},
                                                    {WM_INITMENU, "WM_INITMENU"},
                                                    {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"},
                                                    {WM_UNINITMENUPOPUP, "WM_UNINITMENUPOPUP"},
                                                    {WM_MEASUREITEM, "WM_MEASUREITEM"},
                                                    {WM_DRAWITEM, "WM_DRAWITEM"},
                                                    {WM_MENUSELECT, "WM_MENUSELECT"},
                                                    {WM_MENUCHAR, "WM_MENUCHAR"},
                                                    {WM_COMMAND, "WM_COMMAND"},
                                                    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
                                                    {WM_HELP, "WM_HELP"},
                                                    {WM_SETCURSOR, "WM_SETCURSOR"}};
  return names;
}

}  // namespace

std::string MessageName(UINT msg) {
  auto it = Names().find(msg);
  return it == Names().end() ? std::to_string(msg) : it->second;
}

MenuOwner::MenuOwner(DWORD style, RECT rect) {
  // The class is registered once per process, by the first owner; later owners create their
  // windows from the same class.
  static const ATOM atom = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "MenuTestOwner";
    return RegisterClassA(&wc);
  }();
  (void)atom;
  xev::ResetDesktop();  // a fresh desktop: no input left from before, menus cancelled at rest
  // While CreateWindowExA runs, m_hwnd is still null, so Proc passes the creation messages to
  // DefWindowProcA and the log starts empty.
  g_current = this;
  m_hwnd = CreateWindowExA(0, "MenuTestOwner", "Owner", style | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, nullptr, nullptr, nullptr, nullptr);
}

MenuOwner::~MenuOwner() {
  // A test may have destroyed the window already. Otherwise it goes while g_current is still set,
  // so its last messages still reach Handle.
  if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
  g_current = nullptr;
  xev::ResetDesktop();
}

std::vector<Message> MenuOwner::Only(UINT msg) const {
  std::vector<Message> out;
  std::copy_if(m_log.begin(), m_log.end(), std::back_inserter(out), [msg](const Message& m) { return m.msg == msg; });
  return out;
}

std::vector<std::string> MenuOwner::Names() const {
  std::vector<std::string> out;
  for (const Message& m : m_log) out.push_back(MessageName(m.msg));
  return out;
}

void MenuOwner::DispatchPosted() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

LRESULT CALLBACK MenuOwner::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (g_current && g_current->m_hwnd == hwnd) return g_current->Handle(msg, wParam, lParam);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT MenuOwner::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The full qualification is needed: inside the class, plain Names() would be the member that
  // lists the log.
  const bool recorded = ::menutest::Names().count(msg) != 0;
  if (recorded) {
    // The structures behind lParam belong to the sender, so they are copied while the message is
    // being handled. The entry is stored before the switch, so the measure record keeps the values
    // from before the answer, and onDraw already finds its own message in the log.
    Message m{msg, wParam, lParam, {}, {}, {}};
    if (msg == WM_DRAWITEM) m.draw = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (msg == WM_MEASUREITEM) m.measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (msg == WM_HELP) m.help = *reinterpret_cast<HELPINFO*>(lParam);
    m_log.push_back(m);
  }
  switch (msg) {
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      mis->itemWidth = static_cast<UINT>(measureAnswer.cx);
      mis->itemHeight = static_cast<UINT>(measureAnswer.cy);
      return TRUE;
    }
    case WM_DRAWITEM:
      if (onDraw) onDraw(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_MENUCHAR:
      return menuCharAnswer;
    case WM_ENTERIDLE:
      if (onIdle) {
        // A copy runs, so that a handler may replace or clear onIdle while it runs.
        const auto idle = onIdle;
        idle(reinterpret_cast<HWND>(lParam));
      }
      return 0;
    default:
      return DefWindowProcA(m_hwnd, msg, wParam, lParam);
  }
}

HMENU OwnerDrawnPopup(int count) {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < count; ++i) AppendMenuA(menu, MF_OWNERDRAW, static_cast<UINT_PTR>(100 + i), nullptr);
  return menu;
}

void PressKeys(std::initializer_list<int> keys) {
  for (int vk : keys) xev::PressKey(vk);
}

void PostKeys(HWND hwnd, std::initializer_list<int> keys) {
  // The lParam of 1 is a repeat count of one, with no scan code or other key flags.
  for (int vk : keys) PostMessageA(hwnd, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
}

}  // namespace menutest

// The thread's shortcut hook and the share of the menu components in keeping it installed.
#include <XEVMenuBase.h>
#include <XEVMenuShortCuts.h>
#include <vcl/Forms.h>
#include <win/WinBase.h>

#include <algorithm>
#include <vector>

win::HHOOK ShortCutHook = nullptr;
TXEVMenu* ShortCutMenu = nullptr;
win::HMENU MenuLoopHandle = nullptr;

namespace {
// The run-time menu components alive, in the order they were made; the hook goes with the last
// of them.
std::vector<TXEVMenu*> ShortCutClients;

// A sibling that will take over ShortCutMenu when it hears of this menu's removal.
bool SiblingTakesOver(const TXEVMenu* Menu) {
  const vcl::TComponent* owner = Menu->Owner();
  if (!owner) return false;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    const vcl::TComponent* other = owner->Components(i);
    const vcl::TComponentState state = other->ComponentState();
    if (other != Menu && vcl::Is<TXEVMenu>(other) && !state.Contains(vcl::csDestroying) &&
        !state.Contains(vcl::csDesigning))
      return true;
  }
  return false;
}
}  // namespace

win::LRESULT CALLBACK ShortCutHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
  auto* msg = reinterpret_cast<win::MSG*>(LParam);
  // A loop that only peeks at a key (PM_NOREMOVE) shows it to the hooks too: the shortcut runs
  // when the key is taken.
  if (Code >= 0 && WParam == win::PM_REMOVE && !MenuLoopHandle && msg) {
    try {
      OfferShortCut(*msg);
    } catch (...) {
      if (vcl::Application) vcl::Application->HandleException(ShortCutMenu);
    }
  }
  return win::CallNextHookEx(ShortCutHook, Code, WParam, LParam);
}

namespace {
// The menus Owner holds, in their order, are offered the key; the first that takes it ends it.
bool OfferToMenusOf(vcl::TComponent* Owner, vcl::TWMKey& Key) {
  for (int i = 0; i < Owner->ComponentCount(); ++i) {
    auto* menu = dynamic_cast<TXEVMenu*>(Owner->Components(i));
    if (menu && menu->IsShortCut(Key)) return true;
  }
  return false;
}
}  // namespace

// As the class library routes shortcuts: the menus of the active form first (a menu owned by a
// form answers only while that form is active), then those of the owner of ShortCutMenu, which
// also serves menus of an owner without a window.
bool OfferShortCut(win::MSG& Msg) {
  if (Msg.message != win::WM_KEYDOWN && Msg.message != win::WM_SYSKEYDOWN) return false;
  if (!ShortCutMenu || !ShortCutMenu->Owner()) return false;
  vcl::TWMKey key;
  key.Msg = Msg.message;
  key.CharCode = win::LOWORD(Msg.wParam);
  key.KeyData = static_cast<win::LONG>(Msg.lParam);
  vcl::TComponent* active = vcl::TWinControl::FindControl(win::GetActiveWindow());
  vcl::TComponent* fallback = ShortCutMenu->Owner();
  if ((active && OfferToMenusOf(active, key)) || (fallback != active && OfferToMenusOf(fallback, key))) {
    Msg = win::MSG{};
    return true;
  }
  return false;
}

void ResetShortCuts() {
  if (ShortCutHook) win::UnhookWindowsHookEx(ShortCutHook);
  ShortCutHook = nullptr;
  ShortCutMenu = nullptr;
  MenuLoopHandle = nullptr;
  ShortCutClients.clear();
}

void TXEVMenu::JoinShortCutHook() {
  if (!ShortCutHook)
    ShortCutHook = win::SetWindowsHookExA(win::WH_GETMESSAGE, &ShortCutHookProc, nullptr, win::GetCurrentThreadId());
  if (!ShortCutMenu) ShortCutMenu = this;
  ShortCutClients.push_back(this);
}

// The role of ShortCutMenu is left to a sibling when there is one (its Notification hands it
// over once this menu is out of its owner); otherwise to the oldest run-time menu that stays,
// whose form's shortcuts then work through the hook kept for it.
void TXEVMenu::LeaveShortCutHook() {
  // Not found for a design-time menu, and when the unit was reset already (a menu outliving the
  // package's unloading).
  const bool client = std::erase(ShortCutClients, this) > 0;
  if (ShortCutMenu == this && !SiblingTakesOver(this)) {
    auto heir = std::find_if(ShortCutClients.begin(), ShortCutClients.end(),
                             [](const TXEVMenu* Menu) { return !Menu->ComponentState().Contains(vcl::csDestroying); });
    ShortCutMenu = heir != ShortCutClients.end() ? *heir : nullptr;
  }
  if (!client || !ShortCutClients.empty()) return;
  if (ShortCutHook) win::UnhookWindowsHookEx(ShortCutHook);
  ShortCutHook = nullptr;
  ShortCutMenu = nullptr;
}

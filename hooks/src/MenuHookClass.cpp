// A window-procedure hook of one menu component.
#include <XEVKMhkClass.h>
#include <vcl/Forms.h>
#include <vcl/ObjectInstance.h>
#include <vcl/TypInfo.h>

void TXEVMenuHookClass::DescribeProperties(vcl::TPropertyListBuilder& B) {
  using T = TXEVMenuHookClass;
  B.Property("OnReloadMenuHook", &T::OnReloadMenuHook);
  B.Property("BeforeReload", &T::BeforeReload);
  B.Property("BeforeMessage", &T::BeforeMessage);
  B.Property("AfterMessage", &T::AfterMessage);
}

TXEVMenuHookClass::TXEVMenuHookClass(vcl::TComponent* Menu, vcl::TComponent* Owner, bool Flag)
    : FControl(vcl::As<vcl::TWinControl>(Owner)), FMenu(Menu) {
  // The designer's form paints what is pending before its procedure changes hands.
  if (FMenu && FMenu->ComponentState().Contains(vcl::csDesigning) && FControl) FControl->Update();
  FAttached = Flag;
  MenuHookWin();
}

TXEVMenuHookClass::~TXEVMenuHookClass() {
  AfterMessage = nullptr;
  OnReloadMenuHook = nullptr;
  BeforeMessage = nullptr;
  BeforeReload = nullptr;
  UnMenuHookWin();
  FControl = nullptr;
  FMenu = nullptr;
}

// Nothing is installed while the application object is being destroyed: its windows are about
// to go, and a procedure installed now would never be released.
void TXEVMenuHookClass::MenuHookWin() {
  auto* menu = dynamic_cast<IXEVHookedMenu*>(FMenu);
  if (!FControl || !menu) return;
  if (vcl::Application && vcl::Application->ComponentState().Contains(vcl::csDestroying)) return;
  const win::HWND window = menu->GetWindowHandle();
  if (!window) return;
  FWindow = window;
  FNewWndProc = vcl::MakeObjectInstance(vcl::TWndMethod(this, &TXEVMenuHookClass::MenuHooked));
  FOldWndProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrA(FWindow, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(FNewWndProc)));
}

void TXEVMenuHookClass::UnMenuHookWin() {
  if (!FNewWndProc || !FWindow || !vcl::Application) return;
  bool spliced = false;
  if (MenuHookList) {
    // Only an installed hook sits above this one: one that left the chain (after a failure or
    // its window's WM_DESTROY) still remembers the procedure it sat on.
    for (TXEVMenuHookClass* other : *MenuHookList) {
      if (other && other->FNewWndProc && other->FWindow == FWindow && other->FOldWndProc == FNewWndProc) {
        other->FOldWndProc = FOldWndProc;
        spliced = true;
      }
    }
  }
  if (!spliced) win::SetWindowLongPtrA(FWindow, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(FOldWndProc));
  vcl::FreeObjectInstance(FNewWndProc);
  FNewWndProc = nullptr;
}

void TXEVMenuHookClass::UpdateMenuHooks() {
  UnMenuHookWin();
  MenuHookWin();
}

void TXEVMenuHookClass::ReloadMenuHook() {
  if (!FMenu || FMenu->ComponentState().Contains(vcl::csDestroying)) return;
  if (BeforeReload) BeforeReload(this);
  MenuHookWin();
  if (OnReloadMenuHook) OnReloadMenuHook(this);
}

void TXEVMenuHookClass::PassOn(vcl::TMessage& Message) {
  Message.Result = win::CallWindowProcA(FOldWndProc, FWindow, Message.Msg, Message.WParam, Message.LParam);
}

// An exception is reported and takes this hook out of the chain; the window goes on with the
// procedures below it.
void TXEVMenuHookClass::MenuHooked(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_QUERYENDSESSION) {
    Message.Result = 1;
    return;
  }
  try {
    if (!FControl || !FMenu) {
      UnMenuHookWin();
      return;
    }
    if (Message.Msg == win::WM_DESTROY && !FControl->ComponentState().Contains(vcl::csDestroying)) {
      // The control lives on and will make a new window: hook that one once it exists.
      PassOn(Message);
      UnMenuHookWin();
      if (MenuHookList && (!vcl::Application || !vcl::Application->ComponentState().Contains(vcl::csDestroying)))
        win::PostMessageA(MenuHookList->Handle(), XEV_RELOADMENUHOOK, 0, reinterpret_cast<win::LPARAM>(this));
      return;
    }
    bool handled = false;
    if (BeforeMessage) BeforeMessage(Message, handled);
    if (handled) return;
    PassOn(Message);
    if (AfterMessage) AfterMessage(Message, handled);
  } catch (...) {
    if (vcl::Application) vcl::Application->HandleException(this);
    UnMenuHookWin();
  }
}

void TXEVMenuHookClass::DefaultMessage(vcl::TMessage& Msg, win::HWND Wnd) {
  try {
    Msg.Result = win::CallWindowProcA(FOldWndProc, Wnd, Msg.Msg, Msg.WParam, Msg.LParam);
  } catch (...) {
    if (vcl::Application) vcl::Application->HandleException(this);
  }
}

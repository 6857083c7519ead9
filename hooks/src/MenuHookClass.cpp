// A window-procedure hook of one menu component.
#include <XEVKMhkClass.h>
#include <vcl/Forms.h>
#include <vcl/TypInfo.h>

#include "HookProcedure.h"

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
  if (!MenuHookList) throw vcl::EInvalidOperation("The hook list does not exist");
  FWindow = window;
  FProcedure = MenuHookList->Install(this, window);
}

void TXEVMenuHookClass::UnMenuHookWin() {
  if (!FProcedure || !FWindow || !vcl::Application) return;
  TXEVHookProcedure* const procedure = FProcedure;
  FProcedure = nullptr;
  FOldWndProc = procedure->Old;
  if (MenuHookList) MenuHookList->Release(procedure);
}

win::WNDPROC TXEVMenuHookClass::NewWndProc() const { return FProcedure ? FProcedure->Thunk : nullptr; }

win::WNDPROC TXEVMenuHookClass::OldWndProc() const { return FProcedure ? FProcedure->Old : FOldWndProc; }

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

// An exception is reported and takes this hook out of the chain; the window goes on with the
// procedures below it. The procedure the message came through outlives the hook, so it tells
// whether the hook is still there after each call out of it; the events are copied before they
// are called, as the hook holding them may go during the call.
void TXEVMenuHookClass::MenuHooked(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_QUERYENDSESSION) {
    Message.Result = 1;
    return;
  }
  TXEVHookProcedure* const procedure = FProcedure;
  if (!procedure) return;
  const auto gone = [this, procedure] { return procedure->Hook != this; };
  try {
    if (!FControl || !FMenu) {
      UnMenuHookWin();
      return;
    }
    if (Message.Msg == win::WM_DESTROY && !FControl->ComponentState().Contains(vcl::csDestroying)) {
      // The control lives on and will make a new window: hook that one once it exists.
      procedure->PassOn(Message);
      if (gone()) return;
      UnMenuHookWin();
      if (MenuHookList && (!vcl::Application || !vcl::Application->ComponentState().Contains(vcl::csDestroying)))
        win::PostMessageA(MenuHookList->Handle(), XEV_RELOADMENUHOOK, 0, reinterpret_cast<win::LPARAM>(this));
      return;
    }
    bool handled = false;
    if (BeforeMessage) {
      const TXEVMenuHookMsg before = BeforeMessage;
      before(Message, handled);
    }
    if (handled || gone()) return;
    procedure->PassOn(Message);
    if (gone() || !AfterMessage) return;
    const TXEVMenuHookMsg after = AfterMessage;
    after(Message, handled);
  } catch (...) {
    const bool stillHere = !gone();
    if (vcl::Application) vcl::Application->HandleException(stillHere ? this : nullptr);
    if (stillHere) UnMenuHookWin();
  }
}

void TXEVMenuHookClass::DefaultMessage(vcl::TMessage& Msg, win::HWND Wnd) {
  try {
    Msg.Result = win::CallWindowProcA(OldWndProc(), Wnd, Msg.Msg, Msg.WParam, Msg.LParam);
  } catch (...) {
    if (vcl::Application) vcl::Application->HandleException(this);
  }
}

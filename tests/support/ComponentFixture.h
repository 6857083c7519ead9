#pragma once
// The fixture of the menu-component and hook tests: a fresh desktop and the package loaded
// afresh with a new class library (so a new Application, hook list and shortcut state), forms
// made by the application, and spies that count the messages reaching a window's own
// procedure.
#include <gtest/gtest.h>

#include <XEVMenu.h>

#include <algorithm>
#include <memory>
#include <vector>

// Records the messages a procedure sees and passes them on unchanged.
class MessageSpy {
 public:
  virtual ~MessageSpy() = default;
  int Count(win::UINT Msg) const { return static_cast<int>(std::count(fMessages.begin(), fMessages.end(), Msg)); }
  void Clear() { fMessages.clear(); }

 protected:
  std::vector<win::UINT> fMessages;
};

// Sits in a control's WindowProc, which stays the control's own across re-created windows.
class ControlSpy : public MessageSpy {
 public:
  explicit ControlSpy(vcl::TWinControl* Control) : fPrevious(Control->WindowProc) {
    Control->WindowProc = [this](vcl::TMessage& Message) {
      fMessages.push_back(Message.Msg);
      fPrevious(Message);
    };
  }

 private:
  vcl::TWndMethod fPrevious;
};

// Subclasses a window: installed before any hook it stands for the window's own procedure
// (the application's window belongs to no control); installed on top of the hooks it sees every
// message sent to the window, also those a hook handles.
class WindowSpy : public MessageSpy {
 public:
  explicit WindowSpy(win::HWND Wnd) : fWnd(Wnd) {
    fProc = vcl::MakeObjectInstance(vcl::TWndMethod(this, &WindowSpy::Hooked));
    fPrevious = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(Wnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(fProc)));
  }
  ~WindowSpy() override {
    StepOff();
    vcl::FreeObjectInstance(fProc);
  }
  // Leaves the window's chain when it is still on top of it; its procedure stays callable.
  void StepOff() {
    if (reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(fWnd, win::GWLP_WNDPROC)) == fProc)
      win::SetWindowLongPtrA(fWnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(fPrevious));
  }
  WindowSpy(const WindowSpy&) = delete;
  WindowSpy& operator=(const WindowSpy&) = delete;
  win::WNDPROC Proc() const { return fProc; }

 private:
  void Hooked(vcl::TMessage& Message) {
    fMessages.push_back(Message.Msg);
    Message.Result = win::CallWindowProcA(fPrevious, fWnd, Message.Msg, Message.WParam, Message.LParam);
  }
  win::HWND fWnd;
  win::WNDPROC fProc = nullptr;
  win::WNDPROC fPrevious = nullptr;
};

class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (win::HMODULE loaded = vcl::GetPackageHandle("Vcl40")) vcl::UnloadPackage(loaded);
    win::xev::ResetDesktop();
    fPackage = vcl::LoadPackage("XEVMenusC40");
    ASSERT_NE(vcl::Application, nullptr);
    ASSERT_NE(MenuHookList, nullptr);
  }
  // The forms, with their menus, go while the package is still loaded.
  void TearDown() override {
    for (int i = vcl::Application->ComponentCount() - 1; i >= 0; --i)
      if (i < vcl::Application->ComponentCount() && vcl::Is<vcl::TCustomForm>(vcl::Application->Components(i)))
        delete vcl::Application->Components(i);
    // A spy on a window that outlives the forms (the application's) sits above the hooks made
    // after it: stepping off, newest first, lets those hooks leave their chains as the package goes.
    for (auto spy = fWindowSpies.rbegin(); spy != fWindowSpies.rend(); ++spy) (*spy)->StepOff();
    vcl::UnloadPackage(fPackage);
    vcl::LoadPackage("Vcl40");
  }

  // Spies live as long as the fixture, longer than the windows they watch.
  ControlSpy& SpyOn(vcl::TWinControl* Control) { return Keep(std::make_unique<ControlSpy>(Control)); }
  WindowSpy& SpyOn(win::HWND Wnd) {
    WindowSpy& spy = Keep(std::make_unique<WindowSpy>(Wnd));
    fWindowSpies.push_back(&spy);
    return spy;
  }

  vcl::TForm* NewForm() {
    vcl::TForm* form = nullptr;
    vcl::Application->CreateForm(form);
    form->SetBounds(40, 40, 320, 200);
    return form;
  }

  static win::WNDPROC WindowProcOf(win::HWND Wnd) {
    return reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Wnd, win::GWLP_WNDPROC));
  }

  // The hooks on Wnd, from the window's current procedure down the chain; the procedure the
  // chain ends in is left in Bottom.
  static std::vector<TXEVMenuHookClass*> Chain(win::HWND Wnd, win::WNDPROC& Bottom) {
    std::vector<TXEVMenuHookClass*> chain;
    win::WNDPROC proc = WindowProcOf(Wnd);
    for (bool found = true; found;) {
      found = false;
      for (TXEVMenuHookClass* hook : *MenuHookList) {
        if (hook->NewWndProc() && hook->NewWndProc() == proc && hook->Window() == Wnd) {
          chain.push_back(hook);
          proc = hook->OldWndProc();
          found = true;
          break;
        }
      }
      if (chain.size() > static_cast<std::size_t>(MenuHookList->Count())) break;  // a cycle
    }
    Bottom = proc;
    return chain;
  }

  // True when a reload message is waiting for the hook list's utility window.
  static bool ReloadPending() {
    win::MSG msg{};
    return win::PeekMessageA(&msg, MenuHookList->Handle(), XEV_RELOADMENUHOOK, XEV_RELOADMENUHOOK, win::PM_NOREMOVE) !=
           win::FALSE;
  }

 private:
  template <class Spy>
  Spy& Keep(std::unique_ptr<Spy> Made) {
    Spy& spy = *Made;
    fSpies.push_back(std::move(Made));
    return spy;
  }

  win::HMODULE fPackage = nullptr;
  std::vector<std::unique_ptr<MessageSpy>> fSpies;
  std::vector<WindowSpy*> fWindowSpies;
};

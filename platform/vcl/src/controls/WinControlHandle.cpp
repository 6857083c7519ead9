// A windowed control's window: made on demand, destroyed and made anew while the control lives.
#include <algorithm>
#include <map>

#include <vcl/Controls.h>
#include <vcl/SysUtils.h>
#include <win/WinResource.h>

namespace vcl {

namespace {
std::map<win::HWND, TWinControl*>& Windows() {
  static std::map<win::HWND, TWinControl*> windows;
  return windows;
}
// The control whose window CreateWindowExA is making; its first message binds the two.
thread_local TWinControl* CreationControl = nullptr;
}  // namespace

TWinControl* TWinControl::FindControl(win::HWND Wnd) {
  auto it = Windows().find(Wnd);
  return it == Windows().end() ? nullptr : it->second;
}

win::LRESULT CALLBACK TWinControl::InitWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  TWinControl* control = CreationControl;
  if (!control) return win::DefWindowProcA(Wnd, Msg, WParam, LParam);
  CreationControl = nullptr;
  control->FHandle = Wnd;
  Windows()[Wnd] = control;
  win::SetWindowLongPtrA(Wnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(control->FObjectInstance));
  return win::CallWindowProcA(control->FObjectInstance, Wnd, Msg, WParam, LParam);
}

win::HWND TWinControl::Handle() {
  if (!FHandle && Parent()) Parent()->HandleNeeded();
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params.Caption = Text();
  Params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS | win::WS_CLIPCHILDREN | (Visible() ? win::WS_VISIBLE : 0);
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  if (!Parent()) throw EInvalidOperation(Format("Control '%s' has no parent window", Name()));
  Params.WndParent = Parent()->Handle();
}

void TWinControl::RegisterWindowClass() {
  // The class belongs to the program's module: looked up with a null instance it would not be
  // found, and registering it a second time fails.
  const win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
  win::WNDCLASSA existing{};
  if (win::GetClassInfoA(instance, ClassName().c_str(), &existing)) return;
  TCreateParams params;
  win::WNDCLASSA cls{};
  cls.style = params.WindowClassStyle;
  cls.lpfnWndProc = &InitWndProc;
  cls.hInstance = instance;
  cls.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
  cls.lpszClassName = ClassName().c_str();
  if (!win::RegisterClassA(&cls)) throw EOutOfResources("Error creating window class");
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if (FHandle) return;  // asking for the parent's window made this one too
  RegisterWindowClass();
  CreationControl = this;
  win::HWND wnd = win::CreateWindowExA(params.ExStyle, ClassName().c_str(), params.Caption.c_str(), params.Style,
                                       params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                                       win::GetModuleHandleA(nullptr), nullptr);
  CreationControl = nullptr;
  if (!wnd) throw EOutOfResources("Error creating window");
  UpdateBounds();  // the window may have been placed elsewhere than asked (a centred form)
}

// The bounds follow the window wherever the system put it (centred, maximised, moved), in the
// parent's client coordinates for a child window. A minimised window keeps the bounds it had.
void TWinControl::UpdateBounds() {
  if (!FHandle || win::IsIconic(FHandle)) return;
  win::RECT r{};
  win::GetWindowRect(FHandle, &r);
  if (static_cast<win::DWORD>(win::GetWindowLongA(FHandle, win::GWL_STYLE)) & win::WS_CHILD)
    win::MapWindowPoints(nullptr, win::GetParent(FHandle), reinterpret_cast<win::LPPOINT>(&r), 2);
  FLeft = r.left;
  FTop = r.top;
  FWidth = r.right - r.left;
  FHeight = r.bottom - r.top;
}

// Windows puts a new child window below its siblings; the controls' order says otherwise.
void TWinControl::StackWindow() {
  if (!FHandle || !Parent()) return;
  const std::vector<TControl*>& siblings = Parent()->FControls;
  win::HWND above = win::HWND_TOP;
  for (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end(); ++it) {
    auto* later = dynamic_cast<TWinControl*>(*it);
    if (later && later != this && later->FHandle) {
      above = later->FHandle;
      break;
    }
  }
  const win::HWND now = above == win::HWND_TOP ? win::GetWindow(Parent()->FHandle, win::GW_CHILD)
                                               : win::GetWindow(above, win::GW_HWNDNEXT);
  if (now != FHandle)
    win::SetWindowPos(FHandle, above, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  CreateWnd();
  StackWindow();
  for (TControl* c : FControls)
    if (auto* windowed = dynamic_cast<TWinControl*>(c)) windowed->CreateHandle();
  Realign();
}

void TWinControl::DestroyWnd() { win::DestroyWindow(FHandle); }

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  DestroyWnd();
  // WM_NCDESTROY has cleared the handle; a window destroyed without reaching us is forgotten too.
  ForgetHandle();
}

void TWinControl::ForgetHandle() {
  if (!FHandle) return;
  Windows().erase(FHandle);
  FHandle = nullptr;
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  DestroyHandle();
  CreateHandle();
}

}  // namespace vcl

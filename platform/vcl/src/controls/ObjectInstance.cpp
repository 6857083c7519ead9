/*
 * Lets a method serve as a window procedure and creates hidden utility windows that use one.
 * MakeObjectInstance allocates a thunk whose context is a heap copy of the method; CallMethod
 * turns each call into a TMessage and returns its Result. The Instances map owns those copies
 * until FreeObjectInstance. InitPlatformId separately fills the Win32 version variables.
 */
#include <vcl/ObjectInstance.h>

#include <map>
#include <memory>

#include <win/Desktop.h>
#include <win/WinBase.h>

#include <vcl/System.h>

namespace vcl {

namespace {

// The methods behind the live procedures; a procedure's context is its method.
std::map<win::WNDPROC, std::unique_ptr<TWndMethod>>& Instances() {
  static std::map<win::WNDPROC, std::unique_ptr<TWndMethod>> instances;
  return instances;
}

win::LRESULT CallMethod(void* Context, win::HWND, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  (*static_cast<TWndMethod*>(Context))(message);
  return message.Result;
}

constexpr const char* kUtilWindowClass = "TPUtilWindow";

}  // namespace

win::WNDPROC MakeObjectInstance(const TWndMethod& Method) {
  if (!Method) throw EInvalidOperation("Cannot make a window procedure of an empty method");
  auto method = std::make_unique<TWndMethod>(Method);
  win::WNDPROC proc = win::xev::AllocateProcThunk(method.get(), &CallMethod);
  if (!proc) OutOfResources();
  // Moving the pointer into the map leaves the method at the same address, which the thunk already
  // holds as its context.
  Instances()[proc] = std::move(method);
  return proc;
}

void FreeObjectInstance(win::WNDPROC ObjectInstance) {
  auto it = Instances().find(ObjectInstance);
  // Procedures not made here are ignored; DeallocateHWnd passes DefWindowProcA for a window
  // allocated without a method.
  if (it == Instances().end()) return;
  win::xev::FreeProcThunk(ObjectInstance);
  Instances().erase(it);
}

win::HWND AllocateHWnd(const TWndMethod& Method) {
  win::WNDCLASSA existing{};
  if (!win::GetClassInfoA(nullptr, kUtilWindowClass, &existing)) {
    win::WNDCLASSA cls{};
    cls.lpfnWndProc = &win::DefWindowProcA;
    cls.lpszClassName = kUtilWindowClass;
    win::RegisterClassA(&cls);
  }
  win::HWND wnd = win::CreateWindowExA(win::WS_EX_TOOLWINDOW, kUtilWindowClass, "", win::WS_POPUP, 0, 0, 0, 0, nullptr,
                                       nullptr, nullptr, nullptr);
  if (!wnd) throw EOutOfResources("Error creating window");
  if (Method) {
    try {
      // Installed after creation, so the method does not see the messages sent while the window is
      // being created.
      win::SetWindowLongPtrA(wnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(MakeObjectInstance(Method)));
    } catch (...) {
      win::DestroyWindow(wnd);
      throw;
    }
  }
  return wnd;
}

void DeallocateHWnd(win::HWND Wnd) {
  auto proc = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Wnd, win::GWLP_WNDPROC));
  // The procedure is read before the window goes and freed after, because DestroyWindow still
  // sends messages through it.
  win::DestroyWindow(Wnd);
  FreeObjectInstance(proc);
}

int Win32Platform = VER_PLATFORM_WIN32_NT;
int Win32MajorVersion = 4;
int Win32MinorVersion = 0;

void InitPlatformId() {
  win::DWORD version = win::GetVersion();
  // The low byte is the major version and the next the minor: a low word of 0x0105 gives 5 and 1.
  // A clear top bit means the NT family.
  Win32MajorVersion = win::LOBYTE(version);
  Win32MinorVersion = win::HIBYTE(win::LOWORD(version));
  if ((version & 0x80000000u) == 0)
    Win32Platform = VER_PLATFORM_WIN32_NT;
  else
    Win32Platform = Win32MajorVersion < 4 ? VER_PLATFORM_WIN32s : VER_PLATFORM_WIN32_WINDOWS;
}

}  // namespace vcl

/*
 * Runs the program's message loop and owns the hidden window that stands for the application on
 * the task bar. CreateForm builds forms with the application as owner and takes the first as main
 * form, Run shows that form, and HandleMessage then dispatches messages until FTerminated is set.
 * Errors caught in the window procedure go to HandleException, which hands them to OnException or
 * prints them.
 */
#include <iostream>

#include <vcl/Forms.h>
#include <vcl/Packages.h>
#include <vcl/SysUtils.h>
#include <win/WinResource.h>

namespace vcl {

namespace {
constexpr const char* kApplicationClass = "TApplication";

win::LRESULT CALLBACK ApplicationDefaultProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  return win::DefWindowProcA(Wnd, Msg, WParam, LParam);
}
}  // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  const win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
  win::WNDCLASSA existing{};
  // The class is registered once per module; a later TApplication finds it and skips this, as a
  // second registration would fail.
  if (!win::GetClassInfoA(instance, kApplicationClass, &existing)) {
    win::WNDCLASSA cls{};
    cls.lpfnWndProc = &ApplicationDefaultProc;
    cls.hInstance = instance;
    cls.lpszClassName = kApplicationClass;
    win::RegisterClassA(&cls);
  }
  // The task-bar button's window: hidden, with the button's system menu.
  FHandle = win::CreateWindowExA(
      0, kApplicationClass, "",
      win::WS_POPUP | win::WS_CAPTION | win::WS_CLIPSIBLINGS | win::WS_SYSMENU | win::WS_MINIMIZEBOX, 0, 0, 0, 0,
      nullptr, nullptr, instance, nullptr);
  if (!FHandle) throw EOutOfResources("Error creating window");
  // Until this line the window runs on the plain default procedure, which handles the messages
  // sent during creation. From here on they reach WndProc.
  win::SetWindowLongPtrA(FHandle, win::GWLP_WNDPROC,
                         reinterpret_cast<win::LONG_PTR>(MakeObjectInstance(TWndMethod(this, &TApplication::WndProc))));
}

TApplication::~TApplication() {
  // The forms go while the application is whole; csDestroying tells them it is going.
  Destroying();
  // The forms must go before the window, because it owns theirs and destroying it would take their
  // windows along.
  DestroyComponents();
  DeallocateHWnd(FHandle);
}

void TApplication::SetTitle(const String& Value) {
  FTitle = Value;
  win::SetWindowTextA(FHandle, Value.c_str());
}

// Exceptions stop here, since they must not travel through the system code that called the window
// procedure.
void TApplication::WndProc(TMessage& Message) {
  try {
    switch (Message.Msg) {
      case win::WM_QUERYENDSESSION:
        Message.Result = 1;
        return;
      case win::WM_CLOSE:
        if (FMainForm) FMainForm->Close();
        return;
      // The system uses the low four bits of the command itself, so they are masked off before the
      // comparison: 0xF063 still counts as SC_CLOSE, 0xF060.
      case win::WM_SYSCOMMAND:
        // The button's Close closes the main form, which ends the program.
        if ((Message.WParam & 0xFFF0) == win::SC_CLOSE) {
          if (FMainForm) FMainForm->Close();
          return;
        }
        break;
      default:
        break;
    }
    Message.Result = win::DefWindowProcA(FHandle, Message.Msg, Message.WParam, Message.LParam);
  } catch (...) {
    HandleException(this);
  }
}

void TApplication::Initialize() { InitializePackages(); }

// Reference is filled and the main form chosen before DoCreate, so an OnCreate handler can already
// use both.
void TApplication::CreateForm(TFormClass InstanceClass, TCustomForm*& Reference) {
  Reference = InstanceClass.Create(this);
  if (!FMainForm) FMainForm = Reference;
  Reference->DoCreate();
}

void TApplication::Run() {
  FTerminated = false;
  if (FMainForm) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

void TApplication::HandleMessage() {
  win::MSG msg{};
  // GetMessage waits for a message and returns 0 for WM_QUIT and -1 on failure; both end the loop.
  if (win::GetMessageA(&msg, nullptr, 0, 0) <= 0) {
    FTerminated = true;
    return;
  }
  win::TranslateMessage(&msg);
  win::DispatchMessageA(&msg);
}

void TApplication::ProcessMessages() {
  win::MSG msg{};
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    // PeekMessage has removed WM_QUIT from the queue, so the flag has to carry the news to the
    // outer loop.
    if (msg.message == win::WM_QUIT) {
      FTerminated = true;
      return;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
}

// The flag ends loops that test it, while the quit message wakes a GetMessage that is waiting.
void TApplication::Terminate() {
  FTerminated = true;
  win::PostQuitMessage(0);
}

// Works only inside a catch block: elsewhere there is no current exception and it returns.
// Rethrowing sorts the exception by type, and foreign ones are wrapped so that OnException
// receives an Exception in each case.
void TApplication::HandleException(TObject* Sender) {
  std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    if (OnException)
      OnException(Sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    Exception wrapped(e.what());
    if (OnException)
      OnException(Sender, wrapped);
    else
      ShowException(wrapped);
  } catch (...) {
    Exception unknown("Unknown exception");
    if (OnException)
      OnException(Sender, unknown);
    else
      ShowException(unknown);
  }
}

void TApplication::ShowException(const Exception& E) {
  String message = E.Message();
  if (!message.empty() && message.back() != '.') message += '.';
  std::cerr << (FTitle.empty() ? String("Exception") : FTitle) << ": " << message << std::endl;
}

void TApplication::SetHint(const String& Value) {
  if (Value == FHint) return;
  FHint = Value;
  if (OnHint) OnHint(this);
}

bool TApplication::HelpContext(THelpContext Context) { return HelpCommand(HELP_CONTEXT, Context); }

bool TApplication::HelpCommand(Word Command, Longint Data) {
  // Each request is recorded before OnHelp is asked; without a handler the result is true.
  FHelpCalls.push_back({Command, Data});
  bool callHelp = true;
  bool result = true;
  if (OnHelp) result = OnHelp(Command, Data, callHelp);
  return result;
}

}  // namespace vcl

#pragma once
// XEVKMhkClass: window-procedure hooks of the menu components.
//
// A hook replaces the procedure of the window that receives its menu's messages (subclassing),
// offers every message to BeforeMessage before the window's previous procedure gets it, and
// puts the previous procedure back when it goes. Several hooks on one window form a chain
// through their previous procedures: the one installed last sees a message first. Taking a hook
// out of the middle of the chain splices it: the hook above it inherits its previous procedure.
//
// When a hooked window is destroyed while its control lives on (the control makes a new window
// later), the hook unhooks and posts the reload message to the hook list's utility window; that
// window re-installs the hook, with its menu's two reload steps around it, as soon as the
// control has a window again. The reload thus runs from the message loop, after the code that
// destroyed the window has returned.
#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Controls.h>
#include <vcl/Lists.h>
#include <vcl/Messages.h>
#include <win/WinDef.h>
#include <win/WinUser.h>

#include <memory>
#include <vector>

// A hook's message event: Handled set by BeforeMessage keeps the message from the window's
// previous procedure.
using TXEVMenuHookMsg = vcl::TClosure<void(vcl::TMessage& Msg, bool& Handled)>;

// What a hook needs of the menu component it serves: the window that receives the menu's
// messages. The menu components implement it, so that a hook knows nothing else of them.
class IXEVHookedMenu {
 public:
  // Finds the window (and remembers it); 0 when there is none.
  virtual win::HWND GetWindowHandle() = 0;

 protected:
  ~IXEVHookedMenu() = default;
};

// Posted to the hook list's utility window with LParam naming the hook to re-install.
constexpr win::UINT XEV_RELOADMENUHOOK = 0xB1F6;
// Posted to the utility window when a procedure left by its hook may be free to go.
constexpr win::UINT XEV_RELEASEHOOKPROCEDURES = 0xB1F7;

class TXEVHookProcedure;

class TXEVMenuHookClass : public vcl::TPersistent {
  XEV_CLASS(TXEVMenuHookClass, vcl::TPersistent)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  // Installs the hook at once. Owner must be a windowed control or absent (otherwise the
  // platform's EInvalidCast); Menu is the menu component served (an IXEVHookedMenu). Flag is recorded
  // only (true for a main or form menu).
  TXEVMenuHookClass(vcl::TComponent* Menu, vcl::TComponent* Owner, bool Flag);
  // Clears the events and unhooks.
  ~TXEVMenuHookClass() override;

  // Replaces the window procedure of the menu's window, when there is a control, a menu and a
  // window. Callers unhook first: installing twice would make the hook its own predecessor.
  void MenuHookWin();
  // Takes the hook out of the chain: a later hook's procedure directly above takes over the
  // previous procedure, or the window gets it back. Under a procedure installed by someone else
  // the hook's procedure stays in the chain, passing every message on, until it can leave; it
  // is freed only then, and never while a message is inside it. Does nothing while not
  // installed, or once the application object is gone (at process end the procedures are left
  // as they are).
  void UnMenuHookWin();
  void UpdateMenuHooks();
  // BeforeReload, MenuHookWin, OnReloadMenuHook; nothing while the menu is absent or going.
  void ReloadMenuHook();
  // The replacement window procedure, called through the procedure MakeObjectInstance made.
  // What the menu's callback or the procedures below it do may free the hook (a form freed
  // from a handler, a timer or a posted message while its menu is open): nothing of the hook
  // is touched once it is gone.
  void MenuHooked(vcl::TMessage& Message);
  // For event handlers: answers Msg through the previous procedure.
  void DefaultMessage(vcl::TMessage& Msg, win::HWND Wnd);

  win::HWND Window() const { return FWindow; }
  // The hook's window procedure while installed, else null.
  win::WNDPROC NewWndProc() const;
  // The procedure the hook passes messages to; kept after unhooking.
  win::WNDPROC OldWndProc() const;
  bool Attached() const { return FAttached; }
  vcl::TWinControl* Control() const { return FControl; }
  vcl::TComponent* Menu() const { return FMenu; }

  // Published events.
  TXEVMenuHookMsg AfterMessage;
  vcl::TNotifyEvent OnReloadMenuHook;
  TXEVMenuHookMsg BeforeMessage;
  vcl::TNotifyEvent BeforeReload;

 private:
  friend class TXEVMenuHookList;

  win::HWND FWindow = nullptr;
  TXEVHookProcedure* FProcedure = nullptr;
  win::WNDPROC FOldWndProc = nullptr;
  bool FAttached = false;
  vcl::TWinControl* FControl = nullptr;
  vcl::TComponent* FMenu = nullptr;
};

// Every hook of the process, owned by the list, and the utility window of the reload protocol.
class TXEVMenuHookList : public vcl::TList<TXEVMenuHookClass> {
 public:
  // Raises the platform's EOutOfResources when the utility window cannot be made.
  TXEVMenuHookList();
  // Releases the utility window and the procedures the hooks left; the hooks are freed by the
  // unit's finalisation.
  ~TXEVMenuHookList();
  TXEVMenuHookList(const TXEVMenuHookList&) = delete;
  TXEVMenuHookList& operator=(const TXEVMenuHookList&) = delete;

  // Creates a hook (installed at once), appends it and returns it; nothing is appended when the
  // hook cannot be made.
  TXEVMenuHookClass* Add(vcl::TComponent* Menu, vcl::TComponent* Owner, bool Flag);
  // Frees every hook of Menu, the last added first.
  void Remove(vcl::TComponent* Menu);
  // The procedure of the utility window.
  void WndProc(vcl::TMessage& Message);
  win::HWND Handle() const { return FHandle; }

  // Procedures whose hooks are gone, still in a chain or with a message inside them.
  int WaitingProcedures() const;
  // For inspecting a chain: the procedure that a hook's procedure in Window's chain (a live
  // hook's or a waiting one) passes messages to; null when Procedure is none of them.
  win::WNDPROC PreviousOf(win::HWND Window, win::WNDPROC Procedure) const;

 private:
  friend class TXEVMenuHookClass;
  friend class TXEVHookProcedure;
  void Reload(win::LPARAM Hook);
  // Makes a procedure for Hook and installs it on top of Window's chain.
  TXEVHookProcedure* Install(TXEVMenuHookClass* Hook, win::HWND Window);
  // The hook lets go of Procedure: it leaves the chain and is freed as soon as it can.
  void Release(TXEVHookProcedure* Procedure);
  bool Leave(TXEVHookProcedure& Procedure);
  void ReleaseWaiting();
  void ReleaseLater();
  void ReleaseAll();

  win::HWND FHandle = nullptr;
  std::vector<std::unique_ptr<TXEVHookProcedure>> FProcedures;
  bool FReleasePosted = false;
};

// The one hook list of the process while the package is loaded; null before and after.
extern TXEVMenuHookList* MenuHookList;

// The unit's initialisation and finalisation, run by the package loader.
void XEVKMhkClassInitialization();
void XEVKMhkClassFinalization();

#pragma once
// The window procedure of a hook, kept apart from the hook itself: a window's chain may still
// reach it after the hook has gone (a procedure installed above it by someone else passes
// messages to it; a message that entered it is still on its way back through it). It then
// passes every message on to the procedure it sat on, until it can leave the chain; only then is
// it freed.
#include <XEVKMhkClass.h>

class TXEVHookProcedure {
 public:
  // Makes the procedure (MakeObjectInstance) for Hook on Window; not installed yet.
  TXEVHookProcedure(TXEVMenuHookClass* Hook, win::HWND Window);
  ~TXEVHookProcedure();
  TXEVHookProcedure(const TXEVHookProcedure&) = delete;
  TXEVHookProcedure& operator=(const TXEVHookProcedure&) = delete;

  // What the window procedure runs: the hook's MenuHooked while there is a hook, else the
  // procedure below.
  void Dispatch(vcl::TMessage& Message);
  void PassOn(vcl::TMessage& Message) const;

  // Null once the hook let go of it.
  TXEVMenuHookClass* Hook;
  const win::HWND Window;
  win::WNDPROC Thunk = nullptr;
  // The procedure it passes messages to: the one in place when it was installed, or the one a
  // procedure that left from below it handed on.
  win::WNDPROC Old = nullptr;
  // The messages inside it now; it is not freed while one is.
  int Calls = 0;
  // Out of the window's chain (or the window is gone): nothing reaches it any more.
  bool Left = false;
};

// The list of every hook of the process and the utility window of the reload protocol.
#include <XEVKMhkClass.h>
#include <vcl/ObjectInstance.h>

#include <memory>

#include "HookProcedure.h"

TXEVMenuHookList* MenuHookList = nullptr;

TXEVMenuHookList::TXEVMenuHookList() { FHandle = vcl::AllocateHWnd(vcl::TWndMethod(this, &TXEVMenuHookList::WndProc)); }

TXEVMenuHookList::~TXEVMenuHookList() {
  ReleaseAll();
  vcl::DeallocateHWnd(FHandle);
}

TXEVMenuHookClass* TXEVMenuHookList::Add(vcl::TComponent* Menu, vcl::TComponent* Owner, bool Flag) {
  auto hook = std::make_unique<TXEVMenuHookClass>(Menu, Owner, Flag);
  TList::Add(hook.get());
  return hook.release();
}

// The last hook of the menu goes first; each one's destructor splices it out of its window's
// chain, so the hooks installed before and after it on the same window stay in place.
void TXEVMenuHookList::Remove(vcl::TComponent* Menu) {
  for (int i = Count() - 1; i >= 0; --i) {
    TXEVMenuHookClass* hook = Items(i);
    if (!hook || hook->Menu() != Menu) continue;
    Delete(i);
    delete hook;
  }
}

// Errors are swallowed: the utility window has nobody to report to.
void TXEVMenuHookList::WndProc(vcl::TMessage& Message) {
  try {
    if (Message.Msg == win::WM_QUERYENDSESSION)
      Message.Result = 1;
    else if (Message.Msg == XEV_RELOADMENUHOOK)
      Reload(Message.LParam);
    else if (Message.Msg == XEV_RELEASEHOOKPROCEDURES) {
      FReleasePosted = false;
      ReleaseWaiting();
    }
  } catch (...) {
  }
}

// A hook freed since the message was posted is no longer in the list, and nothing happens. Nor
// does anything happen to a hook that is installed: the address of a freed hook may have been
// taken by a new one, which must not be installed twice. A control still without a window is
// tried again later.
void TXEVMenuHookList::Reload(win::LPARAM Hook) {
  const int count = Count();
  for (int i = 0; i < count && i < Count(); ++i) {
    TXEVMenuHookClass* hook = Items(i);
    if (reinterpret_cast<win::LPARAM>(hook) != Hook || hook->FProcedure || !hook->FControl) continue;
    if (hook->FControl->Handle())
      hook->ReloadMenuHook();
    else
      win::PostMessageA(FHandle, XEV_RELOADMENUHOOK, 0, Hook);
  }
}

// The window procedure of a hook and its passing on.
#include "HookProcedure.h"

#include <vcl/ObjectInstance.h>

TXEVHookProcedure::TXEVHookProcedure(TXEVMenuHookClass* Hook, win::HWND Window)
    : Hook(Hook), Window(Window), Thunk(vcl::MakeObjectInstance(vcl::TWndMethod(this, &TXEVHookProcedure::Dispatch))) {}

TXEVHookProcedure::~TXEVHookProcedure() { vcl::FreeObjectInstance(Thunk); }

// A procedure whose hook is gone tries to leave its chain once the last message inside it has
// returned; out of it, it asks the hook list to free it from the message loop (not from inside
// its own call). One that still cannot leave asks for nothing, so that it keeps no loop busy.
void TXEVHookProcedure::Dispatch(vcl::TMessage& Message) {
  ++Calls;
  struct Leaving {
    TXEVHookProcedure& Procedure;
    ~Leaving() {
      if (--Procedure.Calls == 0 && !Procedure.Hook && MenuHookList && MenuHookList->Leave(Procedure))
        MenuHookList->ReleaseLater();
    }
  } leaving{*this};
  if (Hook)
    Hook->MenuHooked(Message);
  else
    PassOn(Message);
}

void TXEVHookProcedure::PassOn(vcl::TMessage& Message) const {
  Message.Result = win::CallWindowProcA(Old, Window, Message.Msg, Message.WParam, Message.LParam);
}

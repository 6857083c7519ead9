// The procedures of the hooks in their windows' chains: installing one, and letting one go only
// once no chain can reach it.
#include <XEVKMhkClass.h>

#include <algorithm>
#include <memory>

#include "HookProcedure.h"

TXEVHookProcedure* TXEVMenuHookList::Install(TXEVMenuHookClass* Hook, win::HWND Window) {
  auto procedure = std::make_unique<TXEVHookProcedure>(Hook, Window);
  procedure->Old = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrA(Window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(procedure->Thunk)));
  FProcedures.push_back(std::move(procedure));
  return FProcedures.back().get();
}

// A procedure of a hook directly above takes over this one's previous procedure; on top, the
// window gets it back. Below a procedure of someone else (a control library or the application
// subclassed the window later) it cannot leave: that procedure will pass messages to it.
bool TXEVMenuHookList::Leave(TXEVHookProcedure& Procedure) {
  if (Procedure.Left) return true;
  if (!win::IsWindow(Procedure.Window)) return Procedure.Left = true;  // the chain went with the window
  for (const auto& above : FProcedures)
    if (above.get() != &Procedure && !above->Left && above->Window == Procedure.Window &&
        above->Old == Procedure.Thunk) {
      above->Old = Procedure.Old;
      return Procedure.Left = true;
    }
  if (reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Procedure.Window, win::GWLP_WNDPROC)) != Procedure.Thunk)
    return false;
  win::SetWindowLongPtrA(Procedure.Window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(Procedure.Old));
  return Procedure.Left = true;
}

void TXEVMenuHookList::Release(TXEVHookProcedure* Procedure) {
  Procedure->Hook = nullptr;
  Leave(*Procedure);
  ReleaseWaiting();
}

// Every procedure without a hook leaves its chain if it can now, and is freed once out of it with
// no message inside it; the others go on passing messages on.
void TXEVMenuHookList::ReleaseWaiting() {
  for (const auto& procedure : FProcedures)
    if (!procedure->Hook) Leave(*procedure);
  std::erase_if(FProcedures, [](const auto& Procedure) {
    return !Procedure->Hook && Procedure->Left && Procedure->Calls == 0;
  });
}

void TXEVMenuHookList::ReleaseLater() {
  if (FReleasePosted) return;
  FReleasePosted = win::PostMessageA(FHandle, XEV_RELEASEHOOKPROCEDURES, 0, 0) != win::FALSE;
}

int TXEVMenuHookList::WaitingProcedures() const {
  return static_cast<int>(std::count_if(FProcedures.begin(), FProcedures.end(),
                                        [](const auto& Procedure) { return !Procedure->Hook; }));
}

win::WNDPROC TXEVMenuHookList::PreviousOf(win::HWND Window, win::WNDPROC Procedure) const {
  for (const auto& procedure : FProcedures)
    if (procedure->Window == Window && procedure->Thunk == Procedure && !procedure->Left) return procedure->Old;
  return nullptr;
}

// At the end a procedure that still cannot leave is not freed: the one above it would call a
// freed procedure. The list forgets it.
void TXEVMenuHookList::ReleaseAll() {
  for (const auto& procedure : FProcedures) procedure->Hook = nullptr;
  ReleaseWaiting();
  for (auto& procedure : FProcedures) static_cast<void>(procedure.release());
  FProcedures.clear();
}

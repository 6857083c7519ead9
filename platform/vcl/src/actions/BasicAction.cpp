#include <algorithm>

#include <vcl/ActnList.h>
#include <vcl/SysUtils.h>

namespace vcl {

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

// The clients hear of the removal only later, from the component's destructor: their links keep
// naming the action until then, so that each client recognises the notification and lets go, but
// they no longer call into it.
TBasicAction::~TBasicAction() {
  for (TBasicActionLink* link : FClients) link->FActionFreed = true;
  FClients.clear();
}

bool TBasicAction::Execute() {
  if (!FOnExecute) return false;
  FOnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* Value) {
  if (Value && std::find(FClients.begin(), FClients.end(), Value) == FClients.end()) FClients.push_back(Value);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->FAction = nullptr;
  Value->FActionFreed = false;
}

TBasicActionLink* TBasicAction::Clients(int Index) const {
  if (Index < 0 || Index >= ClientCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FClients[static_cast<size_t>(Index)];
}

void TBasicAction::SetOnExecute(const TNotifyEvent& Value) {
  if (Value == FOnExecute) return;
  // A link's setter may unregister it; walk a copy.
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(FClients)) link->SetOnExecute(Value);
  FOnExecute = Value;
  Change();
}

void TBasicAction::Change() {
  if (OnChange) OnChange(this);
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(FClients)) link->Change();
}

}  // namespace vcl

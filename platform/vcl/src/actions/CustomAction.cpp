/*
 * Holds the property values that an action shares with its clients. Each setter goes through
 * Propagate, which tells the links, stores the value and then announces the change; Execute
 * refreshes the state before it decides whether to run.
 */
#include <vector>

#include <vcl/ActnList.h>

namespace vcl {

TCustomAction::TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

// Setter is a pointer to the TActionLink member that matches Field. Links of other kinds are
// skipped here but still hear the Change at the end.
template <class T, class TSetter>
void TCustomAction::Propagate(T& Field, const T& Value, TSetter Setter) {
  if (Field == Value) return;
  // The links compare their clients with the value still held.
  std::vector<TBasicActionLink*> links;
  // The links are copied first because a setter may unregister one and so alter the client list
  // during the walk.
  for (int i = 0; i < ClientCount(); ++i) links.push_back(Clients(i));
  for (TBasicActionLink* link : links)
    if (Is<TActionLink>(link)) (static_cast<TActionLink*>(link)->*Setter)(Value);
  Field = Value;
  Change();
}

void TCustomAction::SetCaption(const String& Value) { Propagate(FCaption, Value, &TActionLink::SetCaption); }
void TCustomAction::SetChecked(bool Value) { Propagate(FChecked, Value, &TActionLink::SetChecked); }
void TCustomAction::SetEnabled(bool Value) { Propagate(FEnabled, Value, &TActionLink::SetEnabled); }
void TCustomAction::SetHelpContext(THelpContext Value) { Propagate(FHelpContext, Value, &TActionLink::SetHelpContext); }
void TCustomAction::SetHint(const String& Value) { Propagate(FHint, Value, &TActionLink::SetHint); }
void TCustomAction::SetImageIndex(Integer Value) { Propagate(FImageIndex, Value, &TActionLink::SetImageIndex); }
void TCustomAction::SetShortCut(TShortCut Value) { Propagate(FShortCut, Value, &TActionLink::SetShortCut); }
void TCustomAction::SetVisible(bool Value) { Propagate(FVisible, Value, &TActionLink::SetVisible); }

// The action brings its state up to date first, so that a disabled action runs nothing.
bool TCustomAction::Execute() {
  // An OnUpdate handler may change FEnabled, so the flag is read only afterwards.
  Update();
  return FEnabled && TContainedAction::Execute();
}

}  // namespace vcl

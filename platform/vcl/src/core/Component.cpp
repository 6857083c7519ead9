#include <algorithm>
#include <cstdint>
#include <string_view>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

namespace vcl {

namespace {

// Owners of fewer components are searched by name directly; they hold no index.
constexpr std::size_t kIndexedOwner = 32;

// A hash of a name that components compare as SameText does (ASCII letters regardless of case).
std::size_t NameHash(std::string_view Name) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (char c : Name) {
    const auto u = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    h = (h ^ u) * 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// Takes Item out of List, searching from both ends at once, the last first: an owner frees its
// components last first, and code that empties one deletes its first (or the one after a
// component it keeps) again and again.
void EraseNearEnd(TList<TComponent>& List, const TComponent* Item) {
  for (int front = 0, back = List.Count(); front < back; ++front) {
    if (List.Items(--back) == Item) return List.Delete(back);
    if (front < back && List.Items(front) == Item) return List.Delete(front);
  }
}

}  // namespace

// The owned components by name regardless of case: an open-addressed table of (hash, component)
// that a lookup probes without touching the components of other names. Several components under
// one name (a ValidateRename that lets them) are told apart by their order in Components.
class TComponent::TNameIndex {
 public:
  explicit TNameIndex(const TList<TComponent>& Components) {
    for (TComponent* c : Components) Add(c);
  }
  void Add(TComponent* Component) {
    if (Component->Name().empty()) return;
    if ((FCount + 1) * 2 > FSlots.size()) Grow();
    Place({NameHash(Component->Name()), Component});
    ++FCount;
  }
  void Drop(TComponent* Component) {
    if (Component->Name().empty()) return;
    for (std::size_t i = Home(NameHash(Component->Name())); FSlots[i].component; i = Next(i))
      if (FSlots[i].component == Component) {
        Vacate(i);
        --FCount;
        return;
      }
  }
  TComponent* Find(const String& Name, const TList<TComponent>& Components) const {
    const std::size_t hash = NameHash(Name);
    TComponent* found = nullptr;
    for (std::size_t i = Home(hash); FSlots[i].component; i = Next(i)) {
      const TSlot& slot = FSlots[i];
      if (slot.hash != hash || !SameText(slot.component->Name(), Name)) continue;
      if (found) return FirstNamed(Name, Components);
      found = slot.component;
    }
    return found;
  }

 private:
  struct TSlot {
    std::size_t hash = 0;
    TComponent* component = nullptr;  // null for a free slot
  };

  std::size_t Home(std::size_t Hash) const { return Hash & (FSlots.size() - 1); }
  std::size_t Next(std::size_t Index) const { return (Index + 1) & (FSlots.size() - 1); }
  void Place(const TSlot& Slot) {
    std::size_t i = Home(Slot.hash);
    while (FSlots[i].component) i = Next(i);
    FSlots[i] = Slot;
  }
  void Grow() {
    std::vector<TSlot> old(std::max<std::size_t>(64, FSlots.size() * 2));
    old.swap(FSlots);
    for (const TSlot& slot : old)
      if (slot.component) Place(slot);
  }
  // Frees slot Hole and moves back the later slots of its run that could sit there, so that every
  // run stays unbroken from its entries' home slots (no markers of removed entries).
  void Vacate(std::size_t Hole) {
    for (std::size_t i = Next(Hole); FSlots[i].component; i = Next(i)) {
      const std::size_t home = Home(FSlots[i].hash);
      // The entry at i may move to Hole unless its home lies cyclically in (Hole, i].
      const bool homeAfterHole = Hole <= i ? (Hole < home && home <= i) : (Hole < home || home <= i);
      if (homeAfterHole) continue;
      FSlots[Hole] = FSlots[i];
      Hole = i;
    }
    FSlots[Hole] = TSlot{};
  }
  static TComponent* FirstNamed(const String& Name, const TList<TComponent>& Components) {
    for (TComponent* c : Components)
      if (SameText(c->Name(), Name)) return c;
    return nullptr;
  }

  std::vector<TSlot> FSlots;
  std::size_t FCount = 0;
};

void TComponent::DescribeProperties(TPropertyListBuilder& B) {
  // The name is written by the form file's own header of each component, never as a property.
  B.Property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
  B.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent::TComponent(TComponent* AOwner) {
  // The base Notification does nothing with what it is told but pass it on to owned components
  // and drop removed ones from its own lists.
  FNotifiedOnlyOfWatched = ClassType() == ClassInfo();
  if (!AOwner) return;
  try {
    AOwner->InsertComponent(this);
  } catch (...) {
    // No destructor runs for a component whose constructor failed: leave no trace in the owner.
    if (FOwner) FOwner->RemoveComponent(this);
    throw;
  }
}

TComponent::~TComponent() {
  Destroying();
  SendFreeNotifications();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FComponents.Items(Index);
}

int TComponent::ComponentIndex() const { return FOwner ? FOwner->FComponents.IndexOf(this) : -1; }

void TComponent::SetComponentIndex(int Value) {
  if (!FOwner) return;
  Value = std::clamp(Value, 0, FOwner->ComponentCount() - 1);
  const int current = ComponentIndex();
  if (current == Value) return;
  FOwner->FComponents.Move(current, Value);
  FOwner->FListenersStale = true;
}

void TComponent::SetName(const String& NewName) {
  if (FName == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(Format("'%s' is not a valid component name", NewName));
  if (FOwner)
    FOwner->ValidateRename(this, FName, NewName);
  else
    ValidateRename(nullptr, FName, NewName);
  TNameIndex* names = FOwner ? FOwner->FNames.get() : nullptr;
  if (names) names->Drop(this);
  FName = NewName;
  if (names) names->Add(this);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName) {
  if (AComponent && !SameText(CurName, NewName)) {
    TComponent* other = FindComponent(NewName);
    if (other && other != AComponent) throw EComponentError(Format("A component named %s already exists", NewName));
  }
}

TComponent* TComponent::FindComponent(const String& Name) const {
  if (Name.empty()) return nullptr;
  if (!FNames && static_cast<std::size_t>(FComponents.Count()) >= kIndexedOwner)
    FNames = std::make_unique<TNameIndex>(FComponents);
  if (FNames) return FNames->Find(Name, FComponents);
  for (TComponent* c : FComponents)
    if (SameText(c->FName, Name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  for (const TComponent* c = this; c; c = c->FOwner)
    if (c == AComponent) throw EComponentError("A component cannot own itself or its owner");
  if (!AComponent) throw EComponentError("No component to insert");
  if (AComponent->FOwner == this) return;
  ValidateRename(AComponent, String(), AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.Add(AComponent);
  AComponent->FOwner = this;
  if (FNames) FNames->Add(AComponent);
  Listen(AComponent);
  // An owner passes what it hears on to its components.
  if (FComponents.Count() == 1 && FOwner) FOwner->Listen(this);
}

void TComponent::Remove(TComponent* AComponent) {
  EraseNearEnd(FComponents, AComponent);
  if (AComponent->FListening) EraseNearEnd(FListeners, AComponent);
  AComponent->FListening = false;
  if (FNames) FNames->Drop(AComponent);
  if (FComponents.Count() == 0) FNames.reset();
  AComponent->FOwner = nullptr;
}

bool TComponent::HearsInsertions() const { return !FNotifiedOnlyOfWatched || FComponents.Count() > 0; }

bool TComponent::HearsRemovals() const { return HearsInsertions() || FWatchesSibling || !FFreeNotifies.empty(); }

void TComponent::Listen(TComponent* AComponent) {
  if (AComponent->FListening || !AComponent->HearsRemovals()) return;
  if (!FListenersStale && FComponents.Last() == AComponent) {
    FListeners.Add(AComponent);
    AComponent->FListening = true;
  } else {
    FListenersStale = true;
  }
}

const TList<TComponent>& TComponent::Listeners() {
  if (!FListenersStale) return FListeners;
  FListeners.Clear();
  for (TComponent* c : FComponents) {
    c->FListening = c->HearsRemovals();
    if (c->FListening) FListeners.Add(c);
  }
  FListenersStale = false;
  return FListeners;
}

void TComponent::NotifyOnlyOfWatched(TClass DeclaringClass) {
  if (ClassType() != DeclaringClass) return;
  FNotifiedOnlyOfWatched = true;
  if (FOwner && FListening && !HearsRemovals()) {
    EraseNearEnd(FOwner->FListeners, this);
    FListening = false;
  }
}

void TComponent::DestroyComponents() {
  // The components go one by one; keeping their names findable on the way is not worth it (a
  // search during it rebuilds the index from those still there).
  FNames.reset();
  while (FComponents.Count() > 0) {
    TComponent* instance = FComponents.Last();
    // A component that others outside this owner watch tells them through the owner's chain too.
    if (instance->FComponentState.Contains(csFreeNotification))
      RemoveComponent(instance);
    else
      Remove(instance);
    delete instance;
  }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveNotification(AComponent);
  // Last to first, as the class library walks, passing by the components that would do nothing
  // with it. One that hears the news may free others of this owner; the walk goes on below the
  // one it just told, wherever that one now stands.
  for (int i = Listeners().Count(); i > 0;) {
    TComponent* told = FListeners.Items(--i);
    if (Operation == opInsert && !told->HearsInsertions()) continue;
    told->Notification(AComponent, Operation);
    const TList<TComponent>& listeners = Listeners();
    if (i < listeners.Count() && listeners.Items(i) == told) continue;
    const int place = listeners.IndexOf(told);
    i = place != -1 ? place : std::min(i, listeners.Count());
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (!FOwner || AComponent->FOwner != FOwner) {
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
      FFreeNotifies.push_back(AComponent);
      if (FOwner) FOwner->Listen(this);
      AComponent->FreeNotification(this);
    }
  } else if (!AComponent->FWatchesSibling) {
    // The owner tells AComponent of this one's removal: it must not pass AComponent by.
    AComponent->FWatchesSibling = true;
    FOwner->Listen(AComponent);
  }
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  RemoveNotification(AComponent);
  AComponent->RemoveNotification(this);
}

// The csFreeNotification flag stays: it also stands for requests of components of the same
// owner, which are kept in no list but rely on the owner telling them of this one's removal.
void TComponent::RemoveNotification(TComponent* AComponent) { std::erase(FFreeNotifies, AComponent); }

void TComponent::SendFreeNotifications() {
  // Each notified component drops this one from its own list, and may drop others from ours.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    other->Notification(this, opRemove);
  }
  FComponentState.Exclude(csFreeNotification);
}

void TComponent::SetState(TComponentStateItem Item, bool Value) {
  if (Value)
    FComponentState.Include(Item);
  else
    FComponentState.Exclude(Item);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  SetState(csDesigning, Value);
  if (SetChildren)
    for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::SetAncestor(bool Value) {
  SetState(csAncestor, Value);
  for (TComponent* c : FComponents) c->SetAncestor(Value);
}

void TComponent::SetInline(bool Value) { SetState(csInline, Value); }
void TComponent::SetLoading(bool Value) { SetState(csLoading, Value); }
void TComponent::SetReading(bool Value) { SetState(csReading, Value); }
void TComponent::SetWriting(bool Value) { SetState(csWriting, Value); }
void TComponent::Updating() { FComponentState.Include(csUpdating); }
void TComponent::Updated() { FComponentState.Exclude(csUpdating); }

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::BeforeDestruction() { Destroying(); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::GetChildren(TGetChildProc, TComponent*) {}
bool TComponent::HasParent() const { return false; }
TComponent* TComponent::GetParentComponent() const { return nullptr; }
void TComponent::SetParentComponent(TComponent*) {}
// A component that no other component holds is written after its owner's children; Order counts
// among those, so the child moves among its owner's components.
void TComponent::SetChildOrder(TComponent* Child, int Order) {
  if (!Child || Child->FOwner != this || Child->HasParent()) return;
  auto& list = FComponents;
  EraseNearEnd(list, Child);
  int at = list.Count();
  int seen = 0;
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Items(i)->HasParent()) continue;
    at = i + 1;  // after the last one, for an order past the end
    if (seen++ == std::max(Order, 0)) {
      at = i;
      break;
    }
  }
  list.Insert(at, Child);
  FListenersStale = true;
}

}  // namespace vcl

/*
 * Keeps a list of components, owned or not, that loses its entries for a component when that
 * component goes away. Insertion asks the nexus for a free notification, and the nexus hands a
 * removal on to Forget, which takes out every entry of that component.
 */
#include <vcl/ComponentList.h>

namespace vcl {

// Hears of the removal of every listed component through free notification.
class TComponentList::TNexus : public TComponent {
  XEV_CLASS(TNexus, TComponent)
  explicit TNexus(TComponentList* List) : TComponent(nullptr), FList(List) {}

  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) FList->Forget(AComponent);
  }

 private:
  TComponentList* FList;
};

TComponentList::TComponentList(bool OwnsObjects) : FOwnsObjects(OwnsObjects), FNexus(new TNexus(this)) {}

TComponentList::~TComponentList() { Clear(); }

int TComponentList::Add(TComponent* Item) {
  Insert(Count(), Item);
  return Count() - 1;
}

void TComponentList::Insert(int Index, TComponent* Item) {
  FItems.Insert(Index, Item);
  if (Item) FNexus->FreeNotification(Item);
}

void TComponentList::Delete(int Index) {
  TComponent* item = Items(Index);
  // The entry goes before the item is destroyed, so Forget cannot meet it again; further entries
  // of the same component are still under notification.
  FItems.Delete(Index);
  // Only the last entry of a component listed twice stops its notification.
  if (item && FItems.IndexOf(item) < 0) FNexus->RemoveFreeNotification(item);
  if (FOwnsObjects) delete item;
}

int TComponentList::Remove(TComponent* Item) {
  int index = IndexOf(Item);
  if (index >= 0) Delete(index);
  return index;
}

TComponent* TComponentList::Extract(TComponent* Item) {
  int index = IndexOf(Item);
  if (index < 0) return nullptr;
  // Ownership is switched off around Delete so that the item survives and passes to the caller.
  bool owns = FOwnsObjects;
  FOwnsObjects = false;
  Delete(index);
  FOwnsObjects = owns;
  return Item;
}

void TComponentList::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

void TComponentList::Forget(TComponent* Item) {
  while (FItems.Remove(Item) >= 0) {
  }
}

}  // namespace vcl

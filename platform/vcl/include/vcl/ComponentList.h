#pragma once
// TComponentList: a list of components that forgets a component as soon as it is freed, wherever
// that happens. When it owns its objects (the default) it also frees them when they are deleted
// from it, and when it is destroyed.
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Lists.h>

namespace vcl {

class TComponentList {
 public:
  explicit TComponentList(bool OwnsObjects = true);
  ~TComponentList();
  TComponentList(const TComponentList&) = delete;
  TComponentList& operator=(const TComponentList&) = delete;

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }
  int Count() const { return FItems.Count(); }
  TComponent* Items(int Index) const { return FItems.Items(Index); }
  int IndexOf(const TComponent* Item) const { return FItems.IndexOf(Item); }

  int Add(TComponent* Item);
  void Insert(int Index, TComponent* Item);
  // Takes the component out, and frees it when the list owns its objects.
  void Delete(int Index);
  int Remove(TComponent* Item);
  // Takes the component out without freeing it; nullptr when it is not in the list.
  TComponent* Extract(TComponent* Item);
  void Clear();

 private:
  class TNexus;
  void Forget(TComponent* Item);

  TList<TComponent> FItems;
  bool FOwnsObjects;
  std::unique_ptr<TNexus> FNexus;
};

}  // namespace vcl

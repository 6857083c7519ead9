#pragma once
// The component model: TPersistent, TComponent and the class registry.
//
// Ownership: a component created with `new T(Owner)` joins its owner's Components and is freed by
// the owner's destructor (the last created first); `delete` frees it at once and takes it out of
// its owner. Components that refer to components of other owners ask for FreeNotification, so that
// each hears of the other's removal through Notification(AComponent, opRemove).
#include <memory>
#include <vector>

#include <vcl/Closure.h>
#include <vcl/Lists.h>
#include <vcl/Object.h>
#include <vcl/Sets.h>
#include <vcl/System.h>

namespace vcl {

class TFiler;
class TReader;
class TWriter;

class TPersistent : public TObject {
  XEV_CLASS(TPersistent, TObject)
  // Copies Source into this object. The base asks Source to assign itself (AssignTo); a pair that
  // neither side knows raises EConvertError "Cannot assign a TSource to a TThis" ("nil" for none).
  virtual void Assign(TPersistent* Source);

 protected:
  virtual void AssignTo(TPersistent* Dest);
  // Declares the values a form file stores beside the published properties; none here.
  virtual void DefineProperties(TFiler* Filer);
  [[noreturn]] void AssignError(TPersistent* Source);

  friend class TFiler;
  friend class TReader;
  friend class TWriter;
};

enum TOperation { opInsert, opRemove };

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
};
using TComponentState = TSet<TComponentStateItem>;

class TComponent;
using TGetChildProc = TClosure<void(TComponent* Child)>;

class TComponent : public TPersistent {
  XEV_CLASS(TComponent, TPersistent)
  static void DescribeProperties(TPropertyListBuilder& Builder);

  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return FComponents.Count(); }
  // Raises EListError for an index outside 0 .. ComponentCount - 1.
  TComponent* Components(int Index) const;
  // Position in the owner's Components; -1 without an owner.
  int ComponentIndex() const;
  void SetComponentIndex(int Value);

  const String& Name() const { return FName; }
  // A valid identifier (or empty), unique among the owner's components regardless of case; else
  // EComponentError.
  virtual void SetName(const String& NewName);
  Longint Tag() const { return FTag; }
  void SetTag(Longint Value) { FTag = Value; }
  // The designer's position of a non-visual component: left in the low word, top in the high word.
  Longint DesignInfo() const { return FDesignInfo; }
  void SetDesignInfo(Longint Value) { FDesignInfo = Value; }
  TComponentState ComponentState() const { return FComponentState; }

  // The owned component named Name (case-insensitive); nullptr when none or Name is empty.
  TComponent* FindComponent(const String& Name) const;
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Destroys every owned component, the last first.
  void DestroyComponents();

  // Asks AComponent to tell this component of its removal, and the other way round; components
  // of one owner hear of each other through the owner already.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  void SetDesigning(bool Value, bool SetChildren = true);
  void SetAncestor(bool Value);
  void SetInline(bool Value);
  // Marks the start and the end of loading from a form file.
  void SetLoading(bool Value);
  void SetReading(bool Value);
  void SetWriting(bool Value);
  virtual void Updating();
  virtual void Updated();

  // Sets csDestroying on this component and on everything it owns.
  void Destroying();
  void BeforeDestruction() override;

  // Called once the component and its owned components have been read from a form file.
  virtual void Loaded();
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Checks a rename of an owned component; raises EComponentError when NewName is taken.
  virtual void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName);

  // The form-file tree: the children Proc is given are written below this component.
  virtual void GetChildren(TGetChildProc Proc, TComponent* Root);
  virtual bool HasParent() const;
  virtual TComponent* GetParentComponent() const;
  virtual void SetParentComponent(TComponent* Value);
  virtual void SetChildOrder(TComponent* Child, int Order);

 protected:
  // Left and Top: the designer's position (DesignInfo) of a component that is not a control.
  void DefineProperties(TFiler* Filer) override;
  // Called from the constructor of a class whose Notification reacts to nothing but the removal
  // of components it asked FreeNotification of. The owner then passes instances of exactly that
  // class by: they hear of removals once they watch a component, and of everything once they own
  // components (to pass it on). Instances of a class derived from it hear everything, as their
  // own Notification may need.
  void NotifyOnlyOfWatched(TClass DeclaringClass);

 private:
  class TNameIndex;
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void RemoveNotification(TComponent* AComponent);
  void SendFreeNotifications();
  void SetState(TComponentStateItem Item, bool Value);
  // Whether this component's Notification does anything with an insertion, or with a removal.
  bool HearsInsertions() const;
  bool HearsRemovals() const;
  // Keeps FListeners in step with AComponent, which may have come to hear notifications.
  void Listen(TComponent* AComponent);
  const TList<TComponent>& Listeners();

  TComponent* FOwner = nullptr;
  String FName;
  Longint FTag = 0;
  Longint FDesignInfo = 0;
  TComponentState FComponentState;
  TList<TComponent> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  // The components that Notification is passed on to, in the order of Components: all but those
  // that would do nothing with it (see HearsRemovals). Rebuilt from Components when stale.
  TList<TComponent> FListeners;
  bool FListenersStale = false;
  bool FListening = false;  // this component is in its owner's FListeners
  bool FNotifiedOnlyOfWatched = false;
  bool FWatchesSibling = false;  // asked FreeNotification of a component of its own owner
  // Owned components by name, made once an owner of many components is searched by name.
  mutable std::unique_ptr<TNameIndex> FNames;
};

using TPersistentClass = TClassOf<TPersistent>;
using TComponentClass = TClassOf<TComponent>;

// The class registry, by which form files create components by class name. Names compare regardless
// of case. Registering a second class under a taken name raises EFilerError "A class named TX
// already exists"; registering a class again does nothing. A class registered while a package's
// units initialise is unregistered when that package is unloaded.
void RegisterClass(TPersistentClass AClass);
void RegisterClasses(std::initializer_list<TPersistentClass> AClasses);
void UnRegisterClass(TPersistentClass AClass);
// The registered class named ClassName; FindClass raises EClassNotFound "Class TX not found",
// GetClass gives nullptr.
TPersistentClass FindClass(const String& ClassName);
TPersistentClass GetClass(const String& ClassName);

}  // namespace vcl

#pragma once
// How the designer keeps its tool windows and the object inspector informed: every registered
// listener hears, in registration order, of each component deleted from or added to a designed
// form, of each modification, of each change of the selection, and of designers that open and
// close. Listeners may unregister (or be freed) while a notice is being delivered.
#include <vcl/Classes.h>
#include <vcl/ComponentList.h>

namespace designer {

class IFormDesigner;

// The designer's handle on an edited object. A deleted component is passed this way: by the time
// the listeners hear of it only its identity is left to compare with.
class IPersistent {
 public:
  explicit IPersistent(vcl::TPersistent* Instance) : FInstance(Instance) {}
  vcl::TPersistent* Instance() const { return FInstance; }

 private:
  vcl::TPersistent* FInstance;
};

// The object behind the handle; nullptr for none.
inline vcl::TPersistent* ExtractPersistent(const IPersistent* Item) { return Item ? Item->Instance() : nullptr; }

class IDesignNotification {
 public:
  virtual void ItemDeleted(IFormDesigner* ADesigner, IPersistent* AItem) = 0;
  virtual void ItemInserted(IFormDesigner* ADesigner, IPersistent* AItem) = 0;
  virtual void ItemsModified(IFormDesigner* ADesigner) = 0;
  virtual void SelectionChanged(IFormDesigner* ADesigner, const vcl::TComponentList& ASelection) = 0;
  virtual void DesignerOpened(IFormDesigner* ADesigner) = 0;
  virtual void DesignerClosed(IFormDesigner* ADesigner) = 0;

 protected:
  ~IDesignNotification() = default;
};

// Registering a listener twice keeps one registration.
void RegisterDesignNotification(IDesignNotification* Notification);
void UnregisterDesignNotification(IDesignNotification* Notification);

// Delivery to every listener, as the designer reports what happened.
void NotifyItemDeleted(IFormDesigner* ADesigner, vcl::TPersistent* AItem);
void NotifyItemInserted(IFormDesigner* ADesigner, vcl::TPersistent* AItem);
void NotifyItemsModified(IFormDesigner* ADesigner);
void NotifySelectionChanged(IFormDesigner* ADesigner, const vcl::TComponentList& ASelection);
void NotifyDesignerOpened(IFormDesigner* ADesigner);
void NotifyDesignerClosed(IFormDesigner* ADesigner);

}  // namespace designer

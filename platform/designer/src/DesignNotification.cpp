/*
 * Keeps the process-wide list of design listeners and passes each designer notice on to them.
 * Every Notify function wraps its arguments in a call and hands it to Deliver, which runs the
 * listeners synchronously in registration order. Listeners are held as plain pointers, so each
 * must unregister before it is destroyed.
 */
#include <designer/DesignNotification.h>

#include <algorithm>
#include <vector>

namespace designer {

namespace {
std::vector<IDesignNotification*>& Listeners() {
  static std::vector<IDesignNotification*> listeners;
  return listeners;
}

// A listener may go away (a window that frees itself) while others hear the news: deliver to a
// copy, skipping those no longer registered.
template <class F>
void Deliver(F Notify) {
  // A listener registered during delivery is not in the copy and first hears the next notice. The
  // live list is searched again for each entry, because any call may have removed a later one.
  std::vector<IDesignNotification*> snapshot = Listeners();
  for (IDesignNotification* listener : snapshot)
    if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end()) Notify(*listener);
}
}  // namespace

void RegisterDesignNotification(IDesignNotification* Notification) {
  if (!Notification) return;
  auto& list = Listeners();
  if (std::find(list.begin(), list.end(), Notification) == list.end()) list.push_back(Notification);
}

void UnregisterDesignNotification(IDesignNotification* Notification) { std::erase(Listeners(), Notification); }

void NotifyItemDeleted(IFormDesigner* ADesigner, vcl::TPersistent* AItem) {
  // The wrapper lives on the stack for this one delivery, so a listener must not keep its address.
  IPersistent item(AItem);
  Deliver([&](IDesignNotification& l) { l.ItemDeleted(ADesigner, &item); });
}

void NotifyItemInserted(IFormDesigner* ADesigner, vcl::TPersistent* AItem) {
  IPersistent item(AItem);
  Deliver([&](IDesignNotification& l) { l.ItemInserted(ADesigner, &item); });
}

void NotifyItemsModified(IFormDesigner* ADesigner) {
  Deliver([&](IDesignNotification& l) { l.ItemsModified(ADesigner); });
}

void NotifySelectionChanged(IFormDesigner* ADesigner, const vcl::TComponentList& ASelection) {
  Deliver([&](IDesignNotification& l) { l.SelectionChanged(ADesigner, ASelection); });
}

void NotifyDesignerOpened(IFormDesigner* ADesigner) {
  Deliver([&](IDesignNotification& l) { l.DesignerOpened(ADesigner); });
}

void NotifyDesignerClosed(IFormDesigner* ADesigner) {
  Deliver([&](IDesignNotification& l) { l.DesignerClosed(ADesigner); });
}

}  // namespace designer

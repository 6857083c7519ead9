// A part of an item or of its settings that is made the first time it is asked for: most items
// never show a bitmap or form a submenu, so their parts would only cost memory. The part reports
// its changes to its owner, as one made with the owner would.
#pragma once

#include <vcl/Closure.h>

#include <memory>
#include <utility>

template <class Part, class Owner, class... Args>
Part* PartOnFirstUse(std::unique_ptr<Part>& part, Owner* owner, void (Owner::*onChange)(vcl::TObject*),
                     Args&&... args) {
  if (!part) {
    part = std::make_unique<Part>(std::forward<Args>(args)...);
    part->OnChange = vcl::TNotifyEvent(owner, onChange);
  }
  return part.get();
}

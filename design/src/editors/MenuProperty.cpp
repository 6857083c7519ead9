#include <XEVMenuBuilder.h>
#include <XEVMenuEditors.h>

#include <vcl/SysUtils.h>

#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

using designer::TPropertyAttributes;

void TXEVMenuProperty::Edit() {
  // The root item is made and owned by its menu component.
  auto* item = static_cast<TXEVMenuItem*>(GetObjectValue());
  if (!item || !vcl::Is<TXEVMenu>(item->Owner())) return;
  ShowMenuBuilder(item, static_cast<TXEVMenu*>(item->Owner()), Designer());
}

// Read-only: the tree is edited in the builder, never typed; one menu at a time.
TPropertyAttributes TXEVMenuProperty::GetAttributes() { return {designer::paDialog, designer::paReadOnly}; }

vcl::String TXEVMenuProperty::GetValue() { return vcl::Format("(%s)", "Menu Builder"); }

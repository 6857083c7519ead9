#pragma once
// TDesignWindow: a modeless tool window of the designer (a menu builder, a collection editor). It
// hears of everything that happens to the designed forms for as long as it exists, and talks back
// through the designer interface held in Designer.
//
// The notices arrive as virtual calls: Activated when the window becomes active (after its
// OnActivate), FormModified after any modification, ComponentDeleted for a deleted component,
// SelectionChanged when the selection changes, and FormClosed when a designed form closes. The
// bases do nothing, except that FormClosed forgets the designer of the closing form.
#include <memory>

#include <vcl/Forms.h>

#include <designer/DesignNotification.h>
#include <designer/FormDesigner.h>

namespace designer {

class TDesignWindow : public vcl::TForm {
  XEV_CLASS(TDesignWindow, vcl::TForm)
  explicit TDesignWindow(vcl::TComponent* AOwner);
  ~TDesignWindow() override;

  IFormDesigner* Designer() const { return FDesigner; }
  void SetDesigner(IFormDesigner* Value) { FDesigner = Value; }

  virtual void Activated() {}
  virtual void ComponentDeleted(IPersistent* Item);
  virtual void FormModified() {}
  virtual void FormClosed(vcl::TCustomForm* Form);
  virtual void SelectionChanged(const vcl::TComponentList& ASelection);

 protected:
  void Activate() override;

 private:
  class TListener;
  IFormDesigner* FDesigner = nullptr;
  std::unique_ptr<TListener> FListener;
};

}  // namespace designer

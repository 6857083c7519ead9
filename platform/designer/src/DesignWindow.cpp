#include <designer/DesignWindows.h>

namespace designer {

using namespace vcl;

// Turns the designer's notices into the window's virtual calls; a member rather than a base so
// that the window's own names (SelectionChanged) stay free of the listener's.
class TDesignWindow::TListener final : public IDesignNotification {
 public:
  explicit TListener(TDesignWindow& Window) : FWindow(Window) {}
  void ItemDeleted(IFormDesigner*, IPersistent* AItem) override { FWindow.ComponentDeleted(AItem); }
  void ItemInserted(IFormDesigner*, IPersistent*) override {}
  void ItemsModified(IFormDesigner*) override { FWindow.FormModified(); }
  void SelectionChanged(IFormDesigner*, const TComponentList& ASelection) override {
    FWindow.SelectionChanged(ASelection);
  }
  void DesignerOpened(IFormDesigner*) override {}
  void DesignerClosed(IFormDesigner* ADesigner) override { FWindow.FormClosed(ADesigner->Form()); }

 private:
  TDesignWindow& FWindow;
};

TDesignWindow::TDesignWindow(TComponent* AOwner) : TForm(AOwner), FListener(std::make_unique<TListener>(*this)) {
  RegisterDesignNotification(FListener.get());
}

TDesignWindow::~TDesignWindow() { UnregisterDesignNotification(FListener.get()); }

void TDesignWindow::ComponentDeleted(IPersistent*) {}

void TDesignWindow::FormClosed(TCustomForm* Form) {
  if (FDesigner && FDesigner->Form() == Form) FDesigner = nullptr;
}

void TDesignWindow::SelectionChanged(const TComponentList&) {}

void TDesignWindow::Activate() {
  TForm::Activate();
  Activated();
}

}  // namespace designer

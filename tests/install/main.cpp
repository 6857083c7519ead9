// Uses the installed package through its umbrella header: loads the menu package (and with it
// the class library's), creates components by class name and checks what a program would rely
// on first.
#include <XEVMenu.h>

#include <iostream>
#include <memory>

int main() {
  using namespace vcl;
  win::HMODULE package = LoadPackage("XEVMenusC40");
  std::unique_ptr<TComponent> root(TComponentClass(FindClass("TComponent")).Create(nullptr));
  auto* child = TComponentClass(FindClass("TComponent")).Create(root.get());
  child->SetName("Child");
  bool ok = root->FindComponent("child") == child && ShortCutToText(ShortCut('S', {ssCtrl})) == "Ctrl+S" &&
            GetPropInfo(child, "Tag") != nullptr;
  std::unique_ptr<TComponent> item(TComponentClass(FindClass("TXEVMenuItem")).Create(nullptr));
  ok = ok && dynamic_cast<TXEVMenuItem*>(item.get()) != nullptr;
  item.reset();
  root.reset();
  UnloadPackage(package);
  std::cout << (ok ? "installed XEV Menus works" : "installed XEV Menus is broken") << "\n";
  return ok ? 0 : 1;
}

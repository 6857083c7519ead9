// Uses the installed package through its umbrella header: loads the menu package (and with it
// the class library's), creates components by class name and checks what a program would rely
// on first, and that the headers are of the version its build was told (EXPECTED_VERSION).
#include <XEVMenu.h>
#include <XEVMenusVersion.h>

#include <iostream>
#include <memory>
#include <string>

int main() {
  using namespace vcl;
  win::HMODULE package = LoadPackage("XEVMenusC40");
  std::unique_ptr<TComponent> root(TComponentClass(FindClass("TComponent")).Create(nullptr));
  auto* child = TComponentClass(FindClass("TComponent")).Create(root.get());
  child->SetName("Child");
  bool ok = root->FindComponent("child") == child && ShortCutToText(ShortCut('S', {ssCtrl})) == "Ctrl+S" &&
            GetPropInfo(child, "Tag") != nullptr;
  ok = ok && std::string(XEVMENUS_VERSION) == EXPECTED_VERSION;
  std::unique_ptr<TComponent> item(TComponentClass(FindClass("TXEVMenuItem")).Create(nullptr));
  ok = ok && dynamic_cast<TXEVMenuItem*>(item.get()) != nullptr;
  item.reset();
  root.reset();
  UnloadPackage(package);
  std::cout << (ok ? "installed XEV Menus works" : "installed XEV Menus is broken") << "\n";
  return ok ? 0 : 1;
}

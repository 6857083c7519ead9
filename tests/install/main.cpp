// Uses the installed class library through its umbrella headers: loads the library's package,
// creates a component by class name and checks what a program would rely on first.
#include <iostream>
#include <memory>

#include <vcl/Vcl.h>
#include <win/Win.h>

int main() {
  using namespace vcl;
  win::HMODULE package = LoadPackage("Vcl40");
  std::unique_ptr<TComponent> root(TComponentClass(FindClass("TComponent")).Create(nullptr));
  auto* child = TComponentClass(FindClass("TComponent")).Create(root.get());
  child->SetName("Child");
  bool ok = root->FindComponent("child") == child && ShortCutToText(ShortCut('S', {ssCtrl})) == "Ctrl+S" &&
            GetPropInfo(child, "Tag") != nullptr;
  root.reset();
  UnloadPackage(package);
  std::cout << (ok ? "installed XEV Menus works" : "installed XEV Menus is broken") << "\n";
  return ok ? 0 : 1;
}

// The unit's start and end.
#include <XEVKMhkClass.h>

void XEVKMhkClassInitialization() {
  if (!MenuHookList) MenuHookList = new TXEVMenuHookList();
}

void XEVKMhkClassFinalization() {
  if (!MenuHookList) return;
  // Counting down keeps the indexes still to visit valid after each Delete.
  for (int i = MenuHookList->Count() - 1; i >= 0; --i) {
    TXEVMenuHookClass* hook = MenuHookList->Items(i);
    MenuHookList->Delete(i);
    delete hook;
  }
  delete MenuHookList;
  // Null makes a repeated finalization return early and lets initialization create a new list.
  MenuHookList = nullptr;
}

#include <XEVKMenusDsgn.h>

TXEVMenuBuilder* XEVMenuBuilder = nullptr;
TXEVMenu* MenuOwner = nullptr;
TXEVMenuItem* INTopMenuItem = nullptr;

void XEVKMenusDsgnInitialization() {
  XEVMenuBuilder = nullptr;
  MenuOwner = nullptr;
  INTopMenuItem = nullptr;
}

// A builder still open goes before the package's classes do; its destructor clears XEVMenuBuilder.
void XEVKMenusDsgnFinalization() {
  delete XEVMenuBuilder;
  MenuOwner = nullptr;
  INTopMenuItem = nullptr;
}

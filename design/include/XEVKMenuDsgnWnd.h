#pragma once
// XEVKMenuDsgnWnd: the form class of the menu builder window. It adds nothing to the designer's
// design window but its form resource TXEVMENUDSGNWND, which the ordinary form constructor reads
// for the class chain; the resource holds only the object header, the builder lays itself out in
// code.
#include <vcl/Classes.h>

#include <designer/DesignWindows.h>

class TXEVMenuDsgnWnd : public designer::TDesignWindow {
  XEV_CLASS(TXEVMenuDsgnWnd, designer::TDesignWindow)
  // Reads the form resources of the instance's class chain (EResNotFound when none is there).
  explicit TXEVMenuDsgnWnd(vcl::TComponent* AOwner);
};

// The unit's initialisation registers the form resource, its finalisation withdraws it.
void XEVKMenuDsgnWndInitialization();
void XEVKMenuDsgnWndFinalization();

#pragma once
// What the tree view's sources share: a row's parts, and text measured in a font.
#include <vcl/ComCtrls.h>

namespace vcl {

struct TCustomTreeView::TRowGeometry {
  TRect Row;       // the whole row, across the client area
  int Column = 0;  // where the node's image (or label) starts; its button cell ends here
  TRect Icon;      // empty without images
  TRect Label;
};

// The extent of Text in Font, measured on a scratch context.
win::SIZE TextExtentOf(TFont* Font, const String& Text);

}  // namespace vcl

#pragma once
// The drag in progress, as the windowed controls' procedures feed it the captured mouse.
#include <vcl/Graphics.h>
#include <vcl/Messages.h>

namespace vcl {

// Moves or drops the dragged control for a captured mouse message at a screen point; false when
// nothing is being dragged or the message is not a drag's.
bool DragMouseMessage(const TMessage& Message, const TPoint& Screen);

}  // namespace vcl

// Dragging a control over others with the mouse.
#include "Drag.h"

#include <cstdlib>

#include <vcl/Controls.h>

namespace vcl {

namespace {
// The state of the single drag that can be under way. A null Source means there is none; Target is
// the control last found under the mouse, and Accepted is its latest answer.
struct TDragSession {
  TControl* Source = nullptr;
  TControl* Target = nullptr;
  bool Accepted = false;
  win::HWND Capture = nullptr;
  // A drag that waits for the mouse to travel Threshold pixels from Start.
  bool Pending = false;
  TPoint Start;
  int Threshold = 0;
};
TDragSession& Drag() {
  static TDragSession state;
  return state;
}

// The control under a screen point: the window's control, or the child without a window there.
TControl* ControlAtScreen(const TPoint& Screen) {
  TWinControl* windowed = TWinControl::FindControl(win::WindowFromPoint(Screen));
  if (!windowed) return nullptr;
  TControl* child = windowed->ControlAtPos(windowed->ScreenToClient(Screen));
  return child && !Is<TWinControl>(child) ? child : windowed;
}
}  // namespace

void TControl::BeginDrag(bool Immediate, int Threshold) {
  if (Drag().Source == this) return;
  // A control without a window borrows its parent's for the mouse capture; with neither, no drag
  // starts.
  TWinControl* owner = Is<TWinControl>(this) ? static_cast<TWinControl*>(this) : FParent;
  if (!owner) return;
  TPoint at;
  win::GetCursorPos(&at);
  Drag() = {this, nullptr, false, owner->Handle(), !Immediate, at, Threshold < 0 ? DragThreshold : Threshold};
  win::SetCapture(Drag().Capture);
}

bool TControl::Dragging() const { return Drag().Source == this && !Drag().Pending; }

void TControl::EndDrag(bool Drop) {
  if (Drag().Source != this) return;
  // The session is copied and reset before the capture is released and the target told, so a
  // handler that calls EndDrag again finds nothing to end, and one that starts a new drag does not
  // have it wiped.
  TDragSession state = Drag();
  Drag() = {};
  if (win::GetCapture() == state.Capture) win::ReleaseCapture();
  if (!state.Target) return;
  TPoint at;
  win::GetCursorPos(&at);
  TPoint local = state.Target->ScreenToClient(at);
  if (Drop && state.Accepted) {
    state.Target->DragDrop(this, local.x, local.y);
  } else {
    bool accept = false;
    state.Target->DragOver(this, local.x, local.y, dsDragLeave, accept);
  }
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  // With a handler the answer starts as true, so a handler that leaves Accept alone accepts;
  // without one the drag is refused.
  Accept = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

bool DragMouseMessage(const TMessage& Message, const TPoint& Screen) {
  TDragSession& state = Drag();
  if (!state.Source) return false;
  if (state.Pending) {
    // Until the mouse has travelled far enough this is a press like any other.
    if (Message.Msg == win::WM_LBUTTONUP) {
      state.Source->EndDrag(false);
      // Returning false lets the release go on as an ordinary one, so a press that never became a
      // drag can still click.
      return false;
    }
    if (Message.Msg != win::WM_MOUSEMOVE) return false;
    // Travel along either axis is enough. With a threshold of 5 and a start at (100, 100), (104,
    // 103) keeps waiting while (105, 100) starts the drag.
    if (std::abs(Screen.x - state.Start.x) < state.Threshold && std::abs(Screen.y - state.Start.y) < state.Threshold)
      return true;
    state.Pending = false;
  }
  if (Message.Msg == win::WM_LBUTTONUP) {
    state.Source->EndDrag(true);
    return true;
  }
  if (Message.Msg != win::WM_MOUSEMOVE) return false;
  TControl* target = ControlAtScreen(Screen);
  if (target != state.Target && state.Target) {
    TPoint local = state.Target->ScreenToClient(Screen);
    bool accept = false;
    state.Target->DragOver(state.Source, local.x, local.y, dsDragLeave, accept);
  }
  // Must be worked out before Target is overwritten below, or each move would look like dsDragMove
  // and no control would be told of an enter.
  TDragState move = target == state.Target ? dsDragMove : dsDragEnter;
  state.Target = target;
  // Reset on each move, so an earlier acceptance cannot carry over to empty space or to another
  // control.
  state.Accepted = false;
  if (target) {
    TPoint local = target->ScreenToClient(Screen);
    target->DragOver(state.Source, local.x, local.y, move, state.Accepted);
  }
  return true;
}

}  // namespace vcl

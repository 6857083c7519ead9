// Windowed controls: children, alignment, painting and messages.
#include <algorithm>

#include <vcl/Controls.h>
#include <vcl/Forms.h>
#include <vcl/SysUtils.h>

#include "Drag.h"

namespace vcl {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  FObjectInstance = MakeObjectInstance(TWndMethod(this, &TWinControl::MainWndProc));
}

// The loop ends only because SetParent(nullptr) takes each child out of FControls. The window must
// go before the object instance, which is its window procedure and still receives messages such as
// WM_NCDESTROY while the window is destroyed.
TWinControl::~TWinControl() {
  // Children outlive the parent only as parentless controls (their owner frees them).
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  DestroyHandle();
  FreeObjectInstance(FObjectInstance);
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FControls[static_cast<size_t>(Index)];
}

void TWinControl::InsertControl(TControl* AControl) {
  FControls.push_back(AControl);
  AControl->FParent = this;
  // FParent is already set here because CreateParams throws without a parent. If this control has
  // no window yet, the child waits: CreateHandle later goes through FControls and makes the
  // windows of windowed children.
  if (auto* windowed = dynamic_cast<TWinControl*>(AControl); windowed && HandleAllocated()) windowed->CreateHandle();
  Realign();
  AControl->Invalidate();
}

void TWinControl::RemoveControl(TControl* AControl) {
  AControl->Invalidate();
  if (auto* windowed = dynamic_cast<TWinControl*>(AControl)) windowed->DestroyHandle();
  FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  AControl->FParent = nullptr;
  Realign();
}

// Pos is in this control's client coordinates. The search runs from the back because later
// controls lie on top, as in PaintWindow. PtInRect leaves out the right and bottom edges, so a
// child with Left 10 and Width 20 is hit from 10 to 29.
TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled) const {
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    TRect r = c->BoundsRect();
    if (c->Visible() && (AllowDisabled || c->Enabled()) && win::PtInRect(&r, Pos)) return c;
  }
  return nullptr;
}

// Each aligned child cuts its strip off what earlier ones left, so alignment decides first and
// order in FControls second. In a 200 x 100 client area, an alTop child of height 20 leaves rows
// 20 to 100, an alLeft child of width 50 then gets 50 x 80 below it, and alClient gets the
// remaining 150 x 80.
void TWinControl::Realign() {
  TRect rest = ClientRect();
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : FControls) {
      if (c->Align() != align || !c->Visible()) continue;
      TRect r = rest;
      switch (align) {
        case alTop:
          r.bottom = r.top + c->Height();
          rest.top = r.bottom;
          break;
        case alBottom:
          r.top = r.bottom - c->Height();
          rest.bottom = r.top;
          break;
        case alLeft:
          r.right = r.left + c->Width();
          rest.left = r.right;
          break;
        case alRight:
          r.left = r.right - c->Width();
          rest.right = r.left;
          break;
        // alClient takes the whole rest without reducing it, so several such children share one
        // rectangle.
        default:
          break;
      }
      // SetBounds on an aligned child asks for Realign again; place it directly.
      TAlign saved = c->FAlign;
      c->FAlign = alNone;
      // A windowed child whose bounds change here realigns its own children in turn.
      c->SetBounds(r.left, r.top, r.Width(), r.Height());
      c->FAlign = saved;
    }
  }
}

TRect TWinControl::ClientRect() {
  if (!HandleAllocated()) return TControl::ClientRect();
  win::RECT r{};
  win::GetClientRect(FHandle, &r);
  return r;
}

void TWinControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // Compared before the base call, which replaces the old bounds.
  bool changed = ALeft != Left() || ATop != Top() || AWidth != Width() || AHeight != Height();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (changed && HandleAllocated()) win::MoveWindow(FHandle, Left(), Top(), Width(), Height(), win::TRUE);
  if (changed) Realign();
}

void TWinControl::SetVisible(bool Value) {
  TControl::SetVisible(Value);
  UpdateShowing();
}

void TWinControl::UpdateShowing() {
  if (!HandleAllocated()) return;
  win::ShowWindow(FHandle, Visible() ? win::SW_SHOWNA : win::SW_HIDE);
}

// IsWindowVisible also needs every parent window to be visible, so this can be false while
// Visible() is true.
bool TWinControl::Showing() const { return HandleAllocated() && win::IsWindowVisible(FHandle); }

void TWinControl::SetEnabled(bool Value) {
  TControl::SetEnabled(Value);
  if (HandleAllocated()) win::EnableWindow(FHandle, Value ? win::TRUE : win::FALSE);
}

void TWinControl::SetText(const String& Value) {
  if (Value == Text()) return;
  TControl::SetText(Value);
  if (HandleAllocated()) win::SetWindowTextA(FHandle, Value.c_str());
}

bool TWinControl::Focused() const { return HandleAllocated() && win::GetFocus() == FHandle; }

// Handle() makes the window, and the parent's before it, if there is none yet.
void TWinControl::SetFocus() { win::SetFocus(Handle()); }

void TWinControl::Invalidate() {
  if (HandleAllocated()) win::InvalidateRect(FHandle, nullptr, win::TRUE);
}

void TWinControl::Update() {
  if (HandleAllocated()) win::UpdateWindow(FHandle);
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
  for (TControl* c : FControls)
    if (c->Owner() == Root) Proc(c);
}

void TWinControl::SetChildOrder(TComponent* Child, int Order) {
  if (!Is<TControl>(Child)) {
    // The components that are not controls come after the controls GetChildren lists.
    TComponent* root = Child ? Child->Owner() : nullptr;
    // Order counts controls and other components together: with 3 controls listed, Order 4 becomes
    // place 1 among the rest.
    int listed = static_cast<int>(
        std::count_if(FControls.begin(), FControls.end(), [root](TControl* c) { return c->Owner() == root; }));
    // The qualified call keeps a windowed root from coming back into this override, which would
    // recurse.
    if (root) root->TComponent::SetChildOrder(Child, Order - listed);
    return;
  }
  auto* control = static_cast<TControl*>(Child);
  auto it = std::find(FControls.begin(), FControls.end(), control);
  if (it == FControls.end()) return;
  FControls.erase(it);
  // The child is already out of the list, so ControlCount() is the end position: of three children
  // two remain, and Order 5 becomes 2.
  Order = std::clamp(Order, 0, ControlCount());
  FControls.insert(FControls.begin() + Order, control);
  // The window's stacking has to follow the new place in FControls.
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->StackWindow();
}

// Exceptions of a handler end here: the application reports them and the window goes on.
void TWinControl::MainWndProc(TMessage& Message) {
  try {
    // FHandle must stay set until this returns, even for WM_NCDESTROY, because DefaultHandler does
    // nothing without it.
    WindowProc(Message);
  } catch (...) {
    if (Application) Application->HandleException(this);
  }
  // The window is gone; the control lives on and makes a new one when asked.
  if (Message.Msg == win::WM_NCDESTROY) ForgetHandle();
}

void TWinControl::WndProc(TMessage& Message) {
  // These are coordinates only for the mouse messages below; for others they are just halves of
  // LParam.
  int x = win::GET_X_LPARAM(Message.LParam), y = win::GET_Y_LPARAM(Message.LParam);
  switch (Message.Msg) {
    case win::WM_PAINT:
      WMPaint(Message);
      return;
    case win::WM_ERASEBKGND:
      // WM_PAINT paints the background with the rest, so nothing flickers.
      Message.Result = 1;
      return;
    case win::WM_WINDOWPOSCHANGED:
      UpdateBounds();  // before the size and move messages that the default handling sends
      break;
    case win::WM_SIZE:
      DefaultHandler(Message);
      Realign();
      return;
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
    case win::WM_KEYUP:
    case win::WM_SYSKEYUP: {
      Word key = static_cast<Word>(Message.WParam);
      bool down = Message.Msg == win::WM_KEYDOWN || Message.Msg == win::WM_SYSKEYDOWN;
      // Key goes by reference: a handler sets it to 0 to stop the message, or changes it to have
      // another key handled.
      down ? KeyDown(key, KeyboardShiftState()) : KeyUp(key, KeyboardShiftState());
      if (key == 0) return;  // the handler took the key
      Message.WParam = key;
      if (Message.Msg == win::WM_KEYDOWN && (key == win::VK_RETURN || key == win::VK_ESCAPE) &&
          OfferDialogKey(key, Message.LParam))
        return;
      break;
    }
    case CM_DIALOGKEY:
      // Offered to every child in turn; the first that acts on the key ends the round.
      for (TControl* child : FControls)
        if (child->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam)) {
          Message.Result = 1;
          return;
        }
      return;
    case win::WM_SETCURSOR:
      // The low word is the hit-test code. Outside the client area the default handling keeps
      // choosing the cursor, such as the sizing arrows on a border.
      if (win::LOWORD(static_cast<win::DWORD_PTR>(Message.LParam)) == win::HTCLIENT && Cursor() != crDefault &&
          Screen) {
        win::SetCursor(Screen->Cursors(Cursor()));
        Message.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  // The range stops short of WM_MOUSEWHEEL, whose position is in screen coordinates.
  if (Message.Msg >= win::WM_MOUSEFIRST && Message.Msg <= win::WM_MBUTTONDBLCLK) {
    TPoint screen = ClientToScreen(TPoint(x, y));
    if (DragMouseMessage(Message, screen)) return;
    // A child without a window under the mouse gets the message in its own coordinates.
    TControl* child = ControlAtPos(TPoint(x, y));
    // Windowed children are left out because the system sends them their own mouse messages. For a
    // child at Left 20, x 30 becomes 10.
    if (child && !Is<TWinControl>(child) && child->MouseMessage(Message, x - child->Left(), y - child->Top())) return;
  }
  TControl::WndProc(Message);
}

// Enter and Esc that the focused control did not take press its form's default or cancel
// button, as in a dialog.
bool TWinControl::OfferDialogKey(Word Key, win::LPARAM KeyData) {
  // Stops at the nearest form, or at the topmost parent if there is none.
  TWinControl* form = this;
  while (form->Parent() && !Is<TCustomForm>(form)) form = form->Parent();
  return form->Perform(CM_DIALOGKEY, Key, KeyData) != 0;
}

void TWinControl::DefaultHandler(TMessage& Message) {
  if (!FHandle) return;
  Message.Result = win::CallWindowProcA(&win::DefWindowProcA, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

// BeginPaint marks the area as painted; without it Windows would keep sending WM_PAINT.
void TWinControl::WMPaint(TMessage&) {
  win::PAINTSTRUCT ps{};
  win::HDC dc = win::BeginPaint(FHandle, &ps);
  if (dc) PaintWindow(dc);
  win::EndPaint(FHandle, &ps);
}

// Paints back to front: background, this control, then its windowless children in list order.
// Windowed children paint themselves through their own WM_PAINT.
void TWinControl::PaintWindow(win::HDC DC) {
  TCanvas canvas;
  canvas.SetHandle(DC);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  canvas.SetFont(Font());
  Paint(&canvas, ClientRect());
  for (TControl* c : FControls)
    if (c->Visible() && !Is<TWinControl>(c)) {
      canvas.SetFont(c->Font());
      // The canvas keeps the parent's coordinates, so the child is given its bounds, not a
      // rectangle starting at zero.
      c->Paint(&canvas, c->BoundsRect());
    }
  // The DC belongs to WMPaint, which ends it with EndPaint, so the canvas lets go of it first.
  canvas.SetHandle(nullptr);
}

}  // namespace vcl

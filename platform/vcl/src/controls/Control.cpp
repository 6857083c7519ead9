/*
 * Implements what windowed and windowless controls have in common: place, parent, inherited font
 * and colour, mouse events and repainting. A message enters through WindowProc, normally WndProc,
 * which offers it to MouseMessage and passes it to DefaultHandler if it is not taken; MouseMessage
 * calls the overridable MouseDown, MouseUp, Click and DblClick, whose versions here fire the
 * events. Font and colour changes flow down the parent chain through TellChildren, guarded by the
 * FParentFont and FParentColor flags. A control without a window relies on its parent for painting
 * and screen coordinates.
 */
#include <algorithm>

#include <vcl/Controls.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>

namespace vcl {

TShiftState KeyboardShiftState() {
  TShiftState shift;
  // GetKeyState sets the high bit while a key is down, which makes the result negative; the low
  // toggle bit does not affect this test.
  if (win::GetKeyState(win::VK_SHIFT) < 0) shift.Include(ssShift);
  if (win::GetKeyState(win::VK_CONTROL) < 0) shift.Include(ssCtrl);
  if (win::GetKeyState(win::VK_MENU) < 0) shift.Include(ssAlt);
  return shift;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  WindowProc = TWndMethod(this, &TControl::WndProc);
  FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
}

// The drag ends first because the session holds a plain pointer to its source, and the leave
// notice still needs a whole control. OnChange is cleared so that the font cannot call back during
// teardown.
TControl::~TControl() {
  EndDrag(false);  // also a drag still waiting for the mouse to move
  FFont->OnChange = nullptr;
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* Value) {
  if (Value == FParent) return;
  if (Value == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (FParent) FParent->RemoveControl(this);
  if (Value) {
    Value->InsertControl(this);
    // The two calls read FParent, so they must come after the control has joined its new parent.
    ParentFontChanged();
    ParentColorChanged();
  }
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  // Called before and after the change: the first call marks the old area for repainting, the
  // second the new one.
  Invalidate();
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth < 0 ? 0 : AWidth;
  FHeight = AHeight < 0 ? 0 : AHeight;
  Invalidate();
  if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetAlign(TAlign Value) {
  if (Value == FAlign) return;
  FAlign = Value;
  if (FParent) FParent->Realign();
}

TRect TControl::ClientRect() { return TRect(0, 0, FWidth, FHeight); }

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  Invalidate();
  FVisible = Value;
  Invalidate();
  if (FParent) FParent->Realign();
}

void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  Changed();
}

void TControl::SetText(const String& Value) {
  if (Value == FText) return;
  FText = Value;
  Changed();
}

// FFontFromParent tells a copy of the parent's font from a direct change. Only a direct change
// turns FParentFont off; both are passed on to the children.
void TControl::FontChanged(TObject*) {
  if (!FFontFromParent) FParentFont = false;
  Changed();
  TellChildren(&TControl::ParentFontChanged);
}

// The children that follow this control's font or colour take its new value, and pass it on.
void TControl::TellChildren(void (TControl::*ParentChanged)()) {
  if (auto* self = dynamic_cast<TWinControl*>(this))
    for (TControl* c : self->FControls) (c->*ParentChanged)();
}

void TControl::SetParentFont(bool Value) {
  FParentFont = Value;
  if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParentFont || !FParent) return;
  // The flag must be up during Assign, because the change notice reaches FontChanged, which would
  // otherwise end the link to the parent.
  FFontFromParent = true;
  FFont->Assign(FParent->Font());
  FFontFromParent = false;
}

void TControl::SetColor(TColor Value) {
  // Cleared before the equality test, so setting the colour the control already shows still
  // detaches it from its parent.
  FParentColor = false;
  if (Value == FColor) return;
  FColor = Value;
  Changed();
  TellChildren(&TControl::ParentColorChanged);
}

void TControl::SetParentColor(bool Value) {
  FParentColor = Value;
  if (Value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParentColor || !FParent || FColor == FParent->Color()) return;
  // Written directly rather than through SetColor, which would clear FParentColor and stop the
  // control following later changes.
  FColor = FParent->Color();
  Changed();
  TellChildren(&TControl::ParentColorChanged);
}

// Climbs the parents while each defers to its own; the first that does not, or has no parent,
// supplies its FShowHint.
bool TControl::ShowHint() const { return FParentShowHint && FParent ? FParent->ShowHint() : FShowHint; }

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  FParentShowHint = false;
}

void TControl::SetPopupMenu(TPopupMenu* Value) {
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Value;
  // The menu may be destroyed before the control; this request brings the opRemove notice on which
  // Notification clears the pointer.
  if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) { SetParent(As<TWinControl>(Value)); }

win::LRESULT TControl::Perform(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  TMessage message{Msg, WParam, LParam, 0};
  // Goes through WindowProc rather than straight to WndProc, so a handler put in its place sees
  // these messages too.
  WindowProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& Message) {
  if (!MouseMessage(Message, win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)))
    DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage&) {}

// The mouse messages every control answers; X and Y are in the control's client coordinates.
bool TControl::MouseMessage(TMessage& Message, int X, int Y) {
  TShiftState shift = KeyboardShiftState();
  switch (Message.Msg) {
    case win::WM_LBUTTONDOWN:
      MouseDown(mbLeft, shift + ssLeft, X, Y);
      return true;
    case win::WM_RBUTTONDOWN:
      MouseDown(mbRight, shift + ssRight, X, Y);
      return true;
    case win::WM_MBUTTONDOWN:
      MouseDown(mbMiddle, shift + ssMiddle, X, Y);
      return true;
    case win::WM_LBUTTONUP:
      // Shift leaves out ssLeft because the button is already up. Click follows MouseUp, and a
      // disabled control gets the release but no click.
      MouseUp(mbLeft, shift, X, Y);
      if (FEnabled) Click();
      return true;
    case win::WM_RBUTTONUP:
      MouseUp(mbRight, shift, X, Y);
      // The control's context menu opens where the button was released.
      if (FPopupMenu && FPopupMenu->AutoPopup()) {
        TPoint at = ClientToScreen(TPoint(X, Y));
        FPopupMenu->SetPopupComponent(this);
        FPopupMenu->Popup(at.x, at.y);
      }
      return true;
    case win::WM_LBUTTONDBLCLK:
      MouseDown(mbLeft, shift + ssLeft + ssDouble, X, Y);
      DblClick();
      return true;
    default:
      return false;
  }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::Invalidate() {
  if (!FParent || !FParent->HandleAllocated()) return;
  // The bounds are in the parent's client coordinates, which suits the parent's window, where a
  // windowless control is drawn.
  TRect r = BoundsRect();
  win::InvalidateRect(FParent->Handle(), &r, win::TRUE);
}

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// Last among its siblings, a control paints above them and is the one found under the mouse; a
// windowed control's window goes on top of its siblings' windows, a form's on top of the others.
void TControl::BringToFront() {
  auto* windowed = dynamic_cast<TWinControl*>(this);
  if (FParent) {
    std::vector<TControl*>& siblings = FParent->FControls;
    // Relies on a control with a parent being in that parent's list; erasing at end() would be
    // undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.push_back(this);
    if (windowed) windowed->StackWindow();
    Invalidate();
  } else if (windowed && windowed->HandleAllocated()) {
    win::BringWindowToTop(windowed->Handle());
  }
}

TPoint TControl::ClientToScreen(const TPoint& Point) {
  if (auto* self = dynamic_cast<TWinControl*>(this)) {
    win::POINT p = Point;
    win::ClientToScreen(self->Handle(), &p);
    return TPoint(p.x, p.y);
  }
  if (!FParent) return Point;
  // Each windowless level adds its offset until a window is reached: point (3, 4) in a control at
  // (10, 20) becomes (13, 24) in its parent.
  return FParent->ClientToScreen(TPoint(Point.x + FLeft, Point.y + FTop));
}

TPoint TControl::ScreenToClient(const TPoint& Point) {
  // Client and screen coordinates differ only by an offset, so the screen position of (0, 0) is
  // enough to convert back.
  TPoint origin = ClientToScreen(TPoint(0, 0));
  return TPoint(Point.x - origin.x, Point.y - origin.y);
}

void TControl::Paint(TCanvas*, const TRect&) {}

}  // namespace vcl

// Push buttons: pressing, clicking, and the classic raised face.
#include <vcl/Buttons.h>
#include <win/WinUserDraw.h>

namespace vcl {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool Value) {
  if (Value == FDefault) return;
  FDefault = Value;
  Invalidate();
}

// The modal result goes to the nearest enclosing form before the click handler runs, so the
// handler can still replace it.
void TButton::Click() {
  if (FModalResult != mrNone)
    for (TWinControl* p = Parent(); p; p = p->Parent())
      if (auto* form = dynamic_cast<TCustomForm*>(p)) {
        form->SetModalResult(FModalResult);
        break;
      }
  TWinControl::Click();
}

void TButton::KeyDown(Word& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  if (Key != win::VK_SPACE && Key != win::VK_RETURN) return;
  // A zero key marks the keystroke as used, even when the button is disabled and does not click.
  Key = 0;
  if (Enabled()) Click();
}

void TButton::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGKEY: {
      // Enter presses the default button, Esc the cancel button; not with a modifier held.
      const auto key = static_cast<Word>(Message.WParam);
      const bool mine = (key == win::VK_RETURN && FDefault) || (key == win::VK_ESCAPE && FCancel);
      // Leaving without setting Result means this button has not claimed the key.
      if (!mine || !KeyboardShiftState().Empty() || !Enabled() || !Showing()) return;
      Click();
      Message.Result = 1;
      return;
    }
    case win::WM_LBUTTONDOWN:
    // The second press of a double click counts as an ordinary press, so fast clicking still
    // pushes the button down each time.
    case win::WM_LBUTTONDBLCLK:
      // Held down until released, wherever the mouse goes meanwhile.
      FPressed = true;
      if (HandleAllocated()) {
        win::SetFocus(Handle());
        // Capture brings the release to this window even when the mouse is outside it by then.
        win::SetCapture(Handle());
      }
      Invalidate();
      break;
    case win::WM_LBUTTONUP: {
      // A release without a press that began here goes straight to the base class.
      if (!FPressed) break;
      FPressed = false;
      // Capture is given up only if this window still holds it, so that another window's capture
      // is not ended.
      if (HandleAllocated() && win::GetCapture() == Handle()) win::ReleaseCapture();
      Invalidate();
      // Released away from the button: no click.
      TPoint at(win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam));
      TRect client = ClientRect();
      // PtInRect leaves out the right and bottom edges: in a client area 75 wide, x = 74 is inside
      // and x = 75 is not.
      if (!win::PtInRect(&client, at)) {
        // The early return skips the base handling, so MouseUp is called directly to report the
        // release.
        MouseUp(mbLeft, KeyboardShiftState(), at.x, at.y);
        return;
      }
      break;
    }
    default:
      break;
  }
  TWinControl::WndProc(Message);
}

void TButton::Paint(TCanvas* Canvas, const TRect& Rect) {
  TRect r = Rect;
  Canvas->Brush()->SetColor(clBtnFace);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->FillRect(r);
  // Draws a ring one pixel wide and then shrinks r, so successive calls nest inwards: 0,0,75,25
  // becomes 1,1,74,24. LineTo does not paint its end point, which is why the last line runs on to
  // r.left - 1.
  auto frame = [&](TColor topLeft, TColor bottomRight) {
    Canvas->Pen()->SetColor(topLeft);
    Canvas->MoveTo(r.left, r.bottom - 1);
    Canvas->LineTo(r.left, r.top);
    Canvas->LineTo(r.right - 1, r.top);
    Canvas->Pen()->SetColor(bottomRight);
    Canvas->LineTo(r.right - 1, r.bottom - 1);
    Canvas->LineTo(r.left - 1, r.bottom - 1);
    r = TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
  };
  // This extra outer ring moves the rings and content that follow one pixel inwards.
  if (FDefault || Focused()) frame(clWindowFrame, clWindowFrame);
  if (FPressed) {
    frame(clBtnShadow, clBtnShadow);
  } else {
    frame(clBtnHighlight, clWindowFrame);
    frame(clBtnFace, clBtnShadow);
  }
  // Only the left and top edges move by 2, so centred content shifts by 1 pixel right and down.
  if (FPressed) r = TRect(r.left + 2, r.top + 2, r.right, r.bottom);
  PaintContent(Canvas, r);
}

void TButton::PaintContent(TCanvas* Canvas, const TRect& Rect) { DrawCaption(Canvas, Rect, win::DT_CENTER); }

void TButton::DrawCaption(TCanvas* Canvas, const TRect& Rect, win::UINT Format) {
  // DrawTextA takes a rectangle it may modify, so it gets a copy.
  win::RECT r = Rect;
  Canvas->Font()->SetColor(Enabled() ? clBtnText : clGrayText);
  // A clear brush keeps the text from painting a background over the face.
  Canvas->Brush()->SetStyle(bsClear);
  win::DrawTextA(Canvas->Handle(), Caption().c_str(), -1, &r, Format | win::DT_VCENTER | win::DT_SINGLELINE);
}

void TButton::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Caption", &TButton::Caption, &TButton::SetCaption);
  B.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
  B.Property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
  B.Property("Enabled", &TButton::Enabled, &TButton::SetEnabled).Default(true);
  B.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
  B.Property("OnClick", &TButton::OnClick);
}

}  // namespace vcl

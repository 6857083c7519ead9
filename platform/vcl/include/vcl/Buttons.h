#pragma once
// Push buttons: TButton, with a caption, and TBitBtn, which can show a glyph left of it.
//
// A button is pressed by the left mouse button (it shows sunken while the mouse is held on it)
// and clicked when the button is released over it, or by Space or Enter while it has the focus.
// A click sets the parent form's ModalResult to the button's own when that is not mrNone, then
// runs OnClick.
#include <memory>

#include <vcl/Controls.h>
#include <vcl/Forms.h>

namespace vcl {

class TButton : public TWinControl {
  XEV_CLASS(TButton, TWinControl)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TButton(TComponent* AOwner);

  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // The default button of a dialog has a black frame.
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  bool Pressed() const { return FPressed; }

  void Click() override;
  void Paint(TCanvas* Canvas, const TRect& Rect) override;
  void WndProc(TMessage& Message) override;

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
  // Draws the face's content (the caption) in Rect, shifted when pressed.
  virtual void PaintContent(TCanvas* Canvas, const TRect& Rect);
  // The caption with its mnemonic underlined, grey when disabled; Format as DrawTextA takes it.
  void DrawCaption(TCanvas* Canvas, const TRect& Rect, win::UINT Format);

 private:
  TModalResult FModalResult = mrNone;
  bool FDefault = false;
  bool FCancel = false;
  bool FPressed = false;
};

class TBitBtn : public TButton {
  XEV_CLASS(TBitBtn, TButton)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  // Drawn transparently (its bottom-left pixel's colour is the transparent one), Spacing pixels
  // left of the caption; the two are centred together.
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }
  Integer Spacing() const { return FSpacing; }
  void SetSpacing(Integer Value);

 protected:
  void PaintContent(TCanvas* Canvas, const TRect& Rect) override;

 private:
  void GlyphChanged(TObject* Sender);
  std::unique_ptr<TBitmap> FGlyph;
  Integer FSpacing = 4;
};

}  // namespace vcl

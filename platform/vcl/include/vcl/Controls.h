#pragma once
// Controls: TControl, the visual element placed on a parent, and TWinControl, the control with a
// window of its own.
//
// A windowed control makes its window when its Handle is first asked for, with a window class
// named after the control's class. Every message of that window, from the first one on, goes to
// the control's WndProc through a procedure made by MakeObjectInstance, which stays the same for
// the control's lifetime. The window can be destroyed while the control lives on (RecreateWnd,
// or anybody's DestroyWindow): the control then sees WM_DESTROY, forgets the handle, and makes a
// new window the next time the handle is asked for.
//
// Controls without a window (TGraphicControl: labels, bevels, images) are painted by their
// parent in its client area and get their mouse messages from it.
#include <memory>
#include <vector>

#include <win/WinDef.h>
#include <win/WinUser.h>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Graphics.h>
#include <vcl/Messages.h>
#include <vcl/ObjectInstance.h>
#include <vcl/ShortCuts.h>
#include <vcl/TypInfo.h>

namespace vcl {

class TWinControl;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
XEV_ENUM_TYPEINFO(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
// How far the mouse travels before a drag that waits for it begins, in pixels.
constexpr int DragThreshold = 5;

// Cursor numbers: the standard ones are negative, the application's own positive.
using TCursor = Smallint;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// The published type of cursor properties: form files and the object inspector show the
// standard cursors' names ("crHandPoint") through it, and a number for any other cursor.
const TTypeInfo* TCursorTypeInfo();
bool CursorToIdent(TCursor Cursor, String& Ident);
// In any letter case; false for an unknown name.
bool IdentToCursor(const String& Ident, TCursor& Cursor);

using TMouseEvent = TClosure<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TClosure<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TDragOverEvent = TClosure<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TClosure<void(TObject* Sender, TObject* Source, int X, int Y)>;

// The modifier keys held now, from the key state.
TShiftState KeyboardShiftState();

class TControl : public TComponent {
  XEV_CLASS(TControl, TComponent)
  static void DescribeProperties(TPropertyListBuilder& Builder);

  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* Value);

  Integer Left() const { return FLeft; }
  Integer Top() const { return FTop; }
  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  void SetLeft(Integer Value) { SetBounds(Value, FTop, FWidth, FHeight); }
  void SetTop(Integer Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
  void SetWidth(Integer Value) { SetBounds(FLeft, FTop, Value, FHeight); }
  void SetHeight(Integer Value) { SetBounds(FLeft, FTop, FWidth, Value); }
  virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
  TRect BoundsRect() const { return TRect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  // The area inside the control's frame, at (0, 0).
  virtual TRect ClientRect();
  Integer ClientWidth() { return ClientRect().Width(); }
  Integer ClientHeight() { return ClientRect().Height(); }
  void SetClientWidth(Integer Value) { SetWidth(FWidth - ClientWidth() + Value); }
  void SetClientHeight(Integer Value) { SetHeight(FHeight - ClientHeight() + Value); }

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  const String& Caption() const { return FText; }
  void SetCaption(const String& Value) { SetText(Value); }
  const String& Text() const { return FText; }
  virtual void SetText(const String& Value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& Value) { FHint = Value; }

  // Font, colour and hint flag follow the parent's while the Parent... flag is set; giving the
  // control a value of its own clears the flag.
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  bool ShowHint() const;
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value) { FParentShowHint = Value; }
  // A value taken from the parent is not the control's own, so form files leave it out.
  bool IsFontStored() const { return !FParentFont; }
  bool IsColorStored() const { return !FParentColor; }
  bool IsShowHintStored() const { return !FParentShowHint; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value);

  // Sends Msg to the control's WindowProc and returns its answer.
  win::LRESULT Perform(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam);
  // Where the control's messages go; WndProc unless replaced.
  TWndMethod WindowProc;
  virtual void WndProc(TMessage& Message);

  virtual void Invalidate();
  // Paints what is pending now.
  virtual void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  // Puts the control above its siblings (last in its parent's list), a form above the other windows.
  void BringToFront();

  TPoint ClientToScreen(const TPoint& Point);
  TPoint ScreenToClient(const TPoint& Point);

  // Starts dragging the control: the mouse is captured and the controls it passes over are asked
  // whether they accept it (OnDragOver); releasing the button over one that does drops it there.
  // Unless Immediate, the drag begins only once the mouse has moved Threshold pixels (-1: the
  // default DragThreshold) from where it was; a release before that is an ordinary click.
  void BeginDrag(bool Immediate, int Threshold = -1);
  bool Dragging() const;
  void EndDrag(bool Drop);
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);

  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

  void Notification(TComponent* AComponent, TOperation Operation) override;
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  // Paints the control; a control without a window paints on its parent's canvas with its
  // bounds as the rectangle, a windowed control on its own at (0, 0).
  virtual void Paint(TCanvas* Canvas, const TRect& Rect);

 protected:
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Click();
  virtual void DblClick();
  // Handles the messages every control understands; the rest go to DefaultHandler.
  virtual void DefaultHandler(TMessage& Message);
  // The parent's font or colour changed: a control that follows it takes the new value.
  void ParentFontChanged();
  void ParentColorChanged();
  // A property that shows changed.
  virtual void Changed() { Invalidate(); }

  friend class TWinControl;
  bool MouseMessage(TMessage& Message, int X, int Y);

 private:
  void FontChanged(TObject* Sender);
  void TellChildren(void (TControl::*ParentChanged)());

  TWinControl* FParent = nullptr;
  Integer FLeft = 0;
  Integer FTop = 0;
  Integer FWidth = 0;
  Integer FHeight = 0;
  TAlign FAlign = alNone;
  bool FVisible = true;
  bool FEnabled = true;
  String FText;
  String FHint;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TCursor FCursor = crDefault;
  TPopupMenu* FPopupMenu = nullptr;
  bool FFontFromParent = false;
};

// A control painted on its parent.
class TGraphicControl : public TControl {
  XEV_CLASS(TGraphicControl, TControl)
  using TControl::TControl;
};

// The values a windowed control makes its window with.
struct TCreateParams {
  String Caption;
  win::DWORD Style = 0;
  win::DWORD ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  win::HWND WndParent = nullptr;
  win::UINT WindowClassStyle = win::CS_DBLCLKS;
};

class TWinControl : public TControl {
  XEV_CLASS(TWinControl, TControl)
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // The window, made now if there is none; raises EInvalidOperation "Control 'Name' has no
  // parent window" for a child control without a parent, EOutOfResources when it cannot be made.
  win::HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded() { Handle(); }
  // Destroys the window and makes it anew.
  void RecreateWnd();
  bool Showing() const;
  bool Focused() const;
  virtual void SetFocus();

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  // Raises EListError for an index outside 0 .. ControlCount - 1.
  TControl* Controls(int Index) const;
  // The visible, enabled child under a client point; nullptr if none.
  TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled = false) const;
  // Places the children with an Align other than alNone, in the order alTop, alBottom, alLeft,
  // alRight, alClient.
  void Realign();

  TRect ClientRect() override;
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
  void SetVisible(bool Value) override;
  void SetEnabled(bool Value) override;
  void SetText(const String& Value) override;
  void Invalidate() override;
  void Update() override;
  void WndProc(TMessage& Message) override;

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int Order) override;

  // The control whose window this is; nullptr for a window of no control.
  static TWinControl* FindControl(win::HWND Wnd);

 protected:
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  void CreateHandle();
  void DestroyHandle();
  void DefaultHandler(TMessage& Message) override;
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  // Paints the background, the control itself and the children without a window.
  virtual void PaintWindow(win::HDC DC);
  void UpdateShowing();

  friend class TControl;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);

 private:
  static win::LRESULT CALLBACK InitWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam);
  void MainWndProc(TMessage& Message);
  void RegisterWindowClass();
  void ForgetHandle();
  void UpdateBounds();
  // Puts a child's window in its parent's z-order where the control stands among its windowed
  // siblings: a later control's window lies above an earlier one's, on either platform.
  void StackWindow();
  void WMPaint(TMessage& Message);
  bool OfferDialogKey(Word Key, win::LPARAM KeyData);

  win::HWND FHandle = nullptr;
  win::WNDPROC FObjectInstance = nullptr;
  std::vector<TControl*> FControls;
};

}  // namespace vcl

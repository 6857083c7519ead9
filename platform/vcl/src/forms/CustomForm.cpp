/*
 * Gives a form its window, its visibility, its modal loop and its way of closing. Styles and
 * position are worked out in WindowStyles and CreateParams when the window is made, so setters
 * that affect them recreate it. Close asks CloseQuery, then DoClose, and then hides, minimises or
 * releases the form, or ends the program if it is the main form. A modal form leaves these steps
 * to the loop in ShowModal. Screen and Application are global, and most uses test them for null
 * first.
 */
#include <vcl/Forms.h>
#include <vcl/SysUtils.h>
#include <win/WinResource.h>

#include <algorithm>
#include <utility>

namespace vcl {

namespace {
// The commands of the MDI children's entries in a frame's Window menu start here, above the
// commands of the form's own menus.
constexpr win::UINT kFirstMDIChildCommand = 0xFF00;
}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  // No window exists yet, so this only clears the flag and OnHide stays silent.
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  if (OnDestroy) OnDestroy(this);
  // The window goes while the form is whole, so that its last messages meet the form.
  DestroyHandle();
  if (Screen) Screen->RemoveForm(this);
  // Application must not keep a pointer to a freed main form; its WndProc tests this one before
  // closing.
  if (Application && Application->FMainForm == this) Application->FMainForm = nullptr;
}

// Before the window exists, its frame is worked out from the styles it will be made with.
TRect TCustomForm::ClientRect() {
  if (HandleAllocated()) return TWinControl::ClientRect();
  TCreateParams params;
  WindowStyles(params);
  win::RECT frame{0, 0, 0, 0};
  // An empty client rectangle grows into the frame alone. With left at -8 and right at 8 the frame
  // takes 16 pixels, so a form 320 wide has a client width of 304.
  win::AdjustWindowRectEx(&frame, params.Style, win::FALSE, params.ExStyle);
  return TRect(0, 0, std::max<int>(0, Width() - (frame.right - frame.left)),
               std::max<int>(0, Height() - (frame.bottom - frame.top)));
}

// While a form file is being read, the size is only noted, because properties read later can still
// change the frame. Loaded applies it.
void TCustomForm::SetClientWidth(Integer Value) {
  if (ComponentState().Contains(csReading))
    FClientWidth = Value;
  else
    TWinControl::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(Integer Value) {
  if (ComponentState().Contains(csReading))
    FClientHeight = Value;
  else
    TWinControl::SetClientHeight(Value);
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // Zero means nothing was noted. The exchange clears the value, so that a second Loaded does not
  // undo a later resize.
  if (FClientWidth > 0) TWinControl::SetClientWidth(std::exchange(FClientWidth, 0));
  if (FClientHeight > 0) TWinControl::SetClientHeight(std::exchange(FClientHeight, 0));
}

void TCustomForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (Value == FBorderIcons) return;
  FBorderIcons = Value;
  RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
  if (Value == FFormStyle) return;
  // An MDI child needs another form as main form, and that one must already be an MDI frame. The
  // check comes before the assignment, so a refused style leaves the form as it was.
  if (Value == fsMDIChild && (!Application || !Application->MainForm() || Application->MainForm() == this ||
                              Application->MainForm()->FormStyle() != fsMDIForm))
    throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
  FFormStyle = Value;
  RecreateWnd();
}

void TCustomForm::SetMenu(TMainMenu* Value) {
  if (Value == FMenu) return;
  if (FMenu) FMenu->RemoveFreeNotification(this);
  FMenu = Value;
  // The menu may be freed before the form; this request brings the news to Notification, which
  // drops the pointer.
  if (FMenu) FMenu->FreeNotification(this);
  // Without a window there is nothing to attach to yet, and CreateWnd does it later.
  if (HandleAllocated()) {
    win::SetMenu(Handle(), FMenu ? FMenu->GetHandle() : nullptr);
    win::DrawMenuBar(Handle());
  }
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FMenu) SetMenu(nullptr);
  if (FDesigner) FDesigner->Notification(AComponent, Operation);
}

bool TCustomForm::Active() { return HandleAllocated() && win::GetActiveWindow() == Handle(); }

// Both ClientRect and CreateParams build on this, so the frame predicted before creation matches
// the one the window gets.
void TCustomForm::WindowStyles(TCreateParams& Params) const {
  Params.Style = win::WS_CLIPCHILDREN;
  switch (FBorderStyle) {
    case bsNone:
      Params.Style |= win::WS_POPUP;
      break;
    case bsSingle:
    case bsToolWindow:
      Params.Style |= win::WS_CAPTION | win::WS_BORDER;
      break;
    case bsSizeable:
    case bsSizeToolWin:
      Params.Style |= win::WS_CAPTION | win::WS_THICKFRAME;
      break;
    case bsDialog:
      Params.Style |= win::WS_POPUP | win::WS_CAPTION | win::WS_DLGFRAME;
      Params.ExStyle |= win::WS_EX_DLGMODALFRAME;
      break;
  }
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) Params.ExStyle |= win::WS_EX_TOOLWINDOW;
  if (FBorderStyle != bsNone) {
    if (FBorderIcons.Contains(biSystemMenu)) Params.Style |= win::WS_SYSMENU;
    if (FBorderIcons.Contains(biMinimize) && FBorderStyle != bsDialog) Params.Style |= win::WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize) && FBorderStyle != bsDialog) Params.Style |= win::WS_MAXIMIZEBOX;
    if (FBorderIcons.Contains(biHelp)) Params.ExStyle |= win::WS_EX_CONTEXTHELP;
  }
  if (FFormStyle == fsStayOnTop) Params.ExStyle |= win::WS_EX_TOPMOST;
  if (FFormStyle == fsMDIChild) {
    // The child lives in the frame's client area, as a child window.
    Params.Style = (Params.Style & ~win::WS_POPUP) | win::WS_CHILD | win::WS_CLIPSIBLINGS;
    Params.ExStyle |= win::WS_EX_MDICHILD;
  }
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  Params.Caption = Text();
  Params.X = Left();
  Params.Y = Top();
  Params.Width = Width();
  Params.Height = Height();
  WindowStyles(Params);
  if (Visible()) Params.Style |= win::WS_VISIBLE;
  win::RECT centre{0, 0, win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)};
  TCustomForm* over = nullptr;
  // The owner counts only if it is a form; otherwise the main form takes its place, and failing
  // that, or if it is this form, the screen.
  if (FPosition == poOwnerFormCenter && Is<TCustomForm>(Owner())) over = static_cast<TCustomForm*>(Owner());
  if ((FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) && !over && Application)
    over = Application->MainForm();
  if (over == this) over = nullptr;
  if (over) centre = {over->Left(), over->Top(), over->Left() + over->Width(), over->Top() + over->Height()};
  // The comparison relies on the enum's order: poScreenCenter and the values after it centre the
  // form. On a 1920 by 1080 screen a 320 by 240 form lands at 800, 420.
  if (FPosition >= poScreenCenter) {
    Params.X = (centre.left + centre.right - Width()) / 2;
    Params.Y = (centre.top + centre.bottom - Height()) / 2;
  }
  if (FFormStyle == fsMDIChild) {
    TCustomForm* frame = Application->MainForm();
    // The frame's MDI client is made in its CreateWnd, so ClientHandle is valid only once the
    // frame has its window.
    frame->HandleNeeded();
    Params.WndParent = frame->ClientHandle();
  } else {
    // The application's window owns the forms, as it owns the task-bar button.
    Params.WndParent = Application ? Application->Handle() : nullptr;
  }
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  if (FFormStyle == fsMDIForm) {
    // The window exists now, so this is its real client area; WM_SIZE keeps the MDI client fitted
    // to it afterwards.
    const TRect client = ClientRect();
    win::CLIENTCREATESTRUCT params{nullptr, kFirstMDIChildCommand};
    FClientHandle = win::CreateWindowExA(0, "MDICLIENT", nullptr,
                                         win::WS_CHILD | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS,
                                         0, 0, client.Width(), client.Height(), Handle(), nullptr,
                                         win::GetModuleHandleA(nullptr), &params);
    if (!FClientHandle) throw EOutOfResources("Error creating window");
  }
  if (FMenu && FMenu->GetHandle()) win::SetMenu(Handle(), FMenu->GetHandle());
}

void TCustomForm::SetVisible(bool Value) {
  if (Value == Visible()) return;
  // The window is made while the flag is still false, so CreateParams leaves out WS_VISIBLE and
  // ShowWindow below does the showing, before OnShow runs. Hiding a form that has no window only
  // changes the flag.
  if (Value) HandleNeeded();
  TControl::SetVisible(Value);
  if (!HandleAllocated()) return;
  if (Value) {
    win::ShowWindow(Handle(), win::SW_SHOW);
    if (OnShow) OnShow(this);
  } else {
    win::ShowWindow(Handle(), win::SW_HIDE);
    if (OnHide) OnHide(this);
  }
}

void TCustomForm::Show() {
  SetVisible(true);
  if (FFormStyle != fsMDIChild) win::SetActiveWindow(Handle());
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  // The other forms take no input while this one is up.
  std::vector<win::HWND> disabled;
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    // Only windows that were enabled are noted. With nested modal forms, those the outer one
    // disabled stay disabled when the inner one ends.
    if (form != this && form->HandleAllocated() && win::IsWindowEnabled(form->Handle())) {
      win::EnableWindow(form->Handle(), win::FALSE);
      disabled.push_back(form->Handle());
    }
  }
  FModal = true;
  FModalResult = mrNone;
  Show();
  // Setting FModalResult asks to close. If CloseQuery refuses or OnClose answers caNone, the
  // result returns to mrNone and the loop goes on; once the application has terminated, it ends
  // regardless.
  while (FModalResult == mrNone) {
    Application->HandleMessage();
    if (Application->Terminated()) FModalResult = mrCancel;
    if (FModalResult == mrNone) continue;
    TCloseAction action = caHide;
    if (!CloseQuery()) action = caNone;
    if (action != caNone) DoClose(action);
    if (action == caNone && !Application->Terminated()) FModalResult = mrNone;
  }
  FModal = false;
  // The others are enabled before this form hides, so that the system can activate one of them. A
  // form may have been freed meanwhile, hence IsWindow.
  for (win::HWND wnd : disabled)
    if (win::IsWindow(wnd)) win::EnableWindow(wnd, win::TRUE);
  Hide();
  return FModalResult;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
  // Only the result is set here; ShowModal's loop then runs CloseQuery and DoClose, so neither is
  // asked twice.
  if (FModal) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = FFormStyle == fsMDIChild ? caMinimize : caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form, every action but caNone ends the program.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      win::ShowWindow(Handle(), win::SW_MINIMIZE);
      break;
    case caFree:
      Release();
      break;
    default:
      break;
  }
}

// Posting delays the deletion until the message is dispatched, so a handler of this form that
// asked for it can finish first.
void TCustomForm::Release() { win::PostMessageA(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

void TCustomForm::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_RELEASE:
      // The object is gone after this, so the method returns without touching a member or the
      // inherited procedure.
      delete this;
      return;
    case win::WM_ACTIVATE:
      if (win::LOWORD(Message.WParam) != win::WA_INACTIVE) {
        if (Screen) Screen->SetActiveForm(this);
        Activate();
      } else {
        Deactivate();
      }
      break;
    case win::WM_CLOSE:
      // The message is not passed on, because the default handling would destroy the window.
      Close();
      return;
    case win::WM_SIZE:
      if (FClientHandle)
        win::MoveWindow(FClientHandle, 0, 0, win::LOWORD(Message.LParam), win::HIWORD(Message.LParam), win::TRUE);
      break;
    case win::WM_NCDESTROY:
      FClientHandle = nullptr;  // the MDI client went with its frame
      break;
    default:
      break;
  }
  TWinControl::WndProc(Message);
}

}  // namespace vcl

#pragma once
// Forms, data modules, the application object and the screen object.
//
// Application and Screen are made by the class library's package when it loads ("Forms" unit of
// Vcl40) and freed when it unloads; the library loads its own package as the program starts, so
// that Application->Initialize() can be a program's first line. The application owns a hidden
// top-level window (its Handle) that stands for the program's task-bar button: it owns the
// forms' windows, receives the commands of popup menus, and has the button's system menu.
#include <memory>
#include <vector>

#include <win/WinDef.h>

#include <vcl/Classes.h>
#include <vcl/Controls.h>
#include <vcl/Menus.h>
#include <vcl/Messages.h>
#include <vcl/StringList.h>
#include <vcl/TypInfo.h>

namespace vcl {

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
XEV_ENUM_TYPEINFO(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
XEV_ENUM_TYPEINFO(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;
// Where a form's window first appears: centred on the screen (the desktop is one screen), on the
// application's main form, or on the form that owns it (the main form's place when the owner is
// no form); the designed place otherwise.
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
XEV_ENUM_TYPEINFO(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                  poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
XEV_ENUM_TYPEINFO(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;

// WinHelp commands, as HelpCommand passes them on.
constexpr Word HELP_CONTEXT = 0x0001;
constexpr Word HELP_QUIT = 0x0002;
constexpr Word HELP_CONTENTS = 0x0003;
constexpr Word HELP_CONTEXTPOPUP = 0x0008;

using TCloseEvent = TClosure<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TClosure<void(TObject* Sender, bool& CanClose)>;
using TExceptionEvent = TClosure<void(TObject* Sender, const Exception& E)>;
using THelpEvent = TClosure<bool(Word Command, Longint Data, bool& CallHelp)>;

// The designer editing a form at design time: it hears of every component the form comes to own
// or loses, so that its selection and its tool windows follow.
class IDesignerHook {
 public:
  virtual void Notification(TComponent* AComponent, TOperation Operation) = 0;

 protected:
  ~IDesignerHook() = default;
};

class TCustomForm : public TWinControl {
  XEV_CLASS(TCustomForm, TWinControl)
  // A form without a form resource (the class library's CreateNew): empty, hidden, at the
  // designed position.
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TFormStyle FormStyle() const { return FFormStyle; }
  // An MDI frame's window holds an MDI client window (ClientHandle) over its client area; an
  // MDI child's window is a child of the main form's MDI client, and never the active window.
  void SetFormStyle(TFormStyle Value);
  // The MDI client window of an fsMDIForm whose window exists; null otherwise.
  win::HWND ClientHandle() const { return FClientHandle; }
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  bool Active();
  IDesignerHook* Designer() const { return FDesigner; }
  void SetDesigner(IDesignerHook* Value) { FDesigner = Value; }
  // A client size read from a form file waits for the end of loading, when a menu bar that the
  // file brings has its place in the window too.
  void SetClientWidth(Integer Value);
  void SetClientHeight(Integer Value);
  void Loaded() override;
  TRect ClientRect() override;

  void Show();
  // Shows the form and runs the messages until ModalResult is set (or the input ends, which
  // cancels: mrCancel). Raises EInvalidOperation "Cannot make a visible window modal".
  TModalResult ShowModal();
  // Asks OnCloseQuery, then OnClose with the close action: caHide (caMinimize for an MDI child)
  // unless the handler says otherwise. Closing the main form ends the application.
  void Close();
  virtual bool CloseQuery();
  // Frees the form once the messages already waiting for it are handled.
  void Release();

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  void WndProc(TMessage& Message) override;
  void SetVisible(bool Value) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Fires OnCreate; the application calls it once the form is made.
  virtual void DoCreate();

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoClose(TCloseAction& Action);

 private:
  // The window's style bits, without its place or parent.
  void WindowStyles(TCreateParams& Params) const;

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  TFormStyle FFormStyle = fsNormal;
  TMainMenu* FMenu = nullptr;
  win::HWND FClientHandle = nullptr;
  TModalResult FModalResult = mrNone;
  Integer FClientWidth = 0;  // read from a form file, applied once loaded
  Integer FClientHeight = 0;
  bool FModal = false;
  IDesignerHook* FDesigner = nullptr;
};

class TForm : public TCustomForm {
  XEV_CLASS(TForm, TCustomForm)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  using TCustomForm::TCustomForm;
  static TForm* CreateNew(TComponent* AOwner) { return new TForm(AOwner); }
};

using TFormClass = TClassOf<TCustomForm>;

// A non-visual container of components.
class TDataModule : public TComponent {
  XEV_CLASS(TDataModule, TComponent)
  explicit TDataModule(TComponent* AOwner);
  ~TDataModule() override;
  TNotifyEvent OnDestroy;
};

struct THelpCall {
  Word Command;
  Longint Data;
  bool operator==(const THelpCall&) const = default;
};

class TApplication : public TComponent {
  XEV_CLASS(TApplication, TComponent)
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  win::HWND Handle() const { return FHandle; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& Value);
  TCustomForm* MainForm() const { return FMainForm; }

  // Loads every registered package that is not loaded yet.
  void Initialize();
  // Makes a form owned by the application; the first one becomes the main form.
  void CreateForm(TFormClass InstanceClass, TCustomForm*& Reference);
  template <class T>
  void CreateForm(T*& Reference) {
    TCustomForm* form = nullptr;
    CreateForm(TFormClass(T::ClassInfo()), form);
    Reference = static_cast<T*>(form);
  }
  // Shows the main form and handles messages until Terminate or until the input ends.
  void Run();
  // Handles the messages waiting now.
  void ProcessMessages();
  // Handles one message, waiting for it; the end of the input counts as Terminate.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // Reports the exception being handled (call it from a catch block): OnException when
  // assigned, otherwise its message on the error stream. The program goes on.
  void HandleException(TObject* Sender);
  void ShowException(const Exception& E);
  TExceptionEvent OnException;

  const String& Hint() const { return FHint; }
  // Fires OnHint when the hint changes.
  void SetHint(const String& Value);
  TNotifyEvent OnHint;

  bool HelpContext(THelpContext Context);
  // Offers the call to OnHelp; every call is recorded in HelpCalls, in order.
  bool HelpCommand(Word Command, Longint Data);
  THelpEvent OnHelp;
  const std::vector<THelpCall>& HelpCalls() const { return FHelpCalls; }

 private:
  friend class TCustomForm;
  void WndProc(TMessage& Message);

  win::HWND FHandle = nullptr;
  String FTitle;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  String FHint;
  std::vector<THelpCall> FHelpCalls;
};

class TScreen : public TComponent {
  XEV_CLASS(TScreen, TComponent)
  explicit TScreen(TComponent* AOwner);
  ~TScreen() override;

  TCustomForm* ActiveForm() const { return FActiveForm; }
  int FormCount() const { return static_cast<int>(FForms.size()); }
  // Raises EListError for an index outside 0 .. FormCount - 1.
  TCustomForm* Forms(int Index) const;

  // The cursor for a cursor number; the default cursor for a number without one. The standard
  // numbers map to the system's cursors; crNone is no cursor.
  win::HCURSOR Cursors(int Index) const;
  void SetCursors(int Index, win::HCURSOR Handle);
  // The cursor shown over the whole application; crDefault leaves it to the controls.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  // The installed font faces, sorted, each once.
  TStrings* Fonts();

  int Width() const;
  int Height() const;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* Form);
  void RemoveForm(TCustomForm* Form);
  void SetActiveForm(TCustomForm* Form) { FActiveForm = Form; }

  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  std::vector<std::pair<int, win::HCURSOR>> FCursors;
  TCursor FCursor = crDefault;
  std::unique_ptr<TStringList> FFonts;
};

extern TApplication* Application;
extern TScreen* Screen;

// The "Forms" unit of Vcl40: makes and frees Application and Screen.
void InitForms();
void DoneForms();

}  // namespace vcl

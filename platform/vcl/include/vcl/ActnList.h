#pragma once
// Actions and action links.
//
// An action holds what several user-interface elements share (caption, state, shortcut, execute
// handler). Each element that follows an action owns a link to it; the link registers with the
// action. When a property of a TCustomAction changes, the action first calls the matching setter
// of every registered link while it still holds the previous value, so that a link can tell
// whether its client still shows that value, then stores the new value and fires Change, which
// reaches every link's OnChange.
//
// Update and Execute go from the link to the action, and from the action first to its action
// list: the list's OnUpdate/OnExecute may handle the request, otherwise the action's own handler
// runs.
#include <memory>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Object.h>
#include <vcl/ShortCuts.h>
#include <vcl/System.h>

namespace vcl {

class TBasicAction;
class TCustomImageList;
class TCustomActionList;

using THelpContext = Integer;
using TActionEvent = TClosure<void(TBasicAction* Action, bool& Handled)>;

class TBasicActionLink : public TObject {
  XEV_CLASS(TBasicActionLink, TObject)
  // Links are made through Create, which hands the client to the most derived AssignClient, as a
  // virtual constructor does.
  template <class TLink>
  requires std::is_base_of_v<TBasicActionLink, TLink>
  static std::unique_ptr<TLink> Create(TObject* AClient) {
    auto link = std::make_unique<TLink>();
    link->AssignClient(AClient);
    return link;
  }

  TBasicActionLink() = default;
  ~TBasicActionLink() override;
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;

  // While the action is being freed this still names it, so that the client can recognise the
  // removal notification; the link then no longer calls the action.
  TBasicAction* Action() const { return FAction; }
  // An action is linked and not being freed.
  bool ActionAlive() const { return FAction && !FActionFreed; }
  // Registers with the new action and unregisters from the previous one.
  virtual void SetAction(TBasicAction* Value);

  virtual bool Execute();
  virtual bool Update();

  TNotifyEvent OnChange;

  virtual void AssignClient(TObject* AClient);
  virtual void Change();
  virtual bool IsOnExecuteLinked();
  virtual void SetOnExecute(const TNotifyEvent& Value);

 private:
  friend class TBasicAction;

  TBasicAction* FAction = nullptr;
  bool FActionFreed = false;
};

// The link of a control or menu item to a TCustomAction. The base tests say whether the action
// can carry the property at all; a client's link narrows them to "the client still shows the
// action's value" and makes the setters pass the new value on.
class TActionLink : public TBasicActionLink {
  XEV_CLASS(TActionLink, TBasicActionLink)
  virtual bool IsCaptionLinked();
  virtual bool IsCheckedLinked();
  virtual bool IsEnabledLinked();
  virtual bool IsHelpContextLinked();
  virtual bool IsHintLinked();
  virtual bool IsImageIndexLinked();
  virtual bool IsShortCutLinked();
  virtual bool IsVisibleLinked();
  virtual void SetCaption(const String& Value);
  virtual void SetChecked(bool Value);
  virtual void SetEnabled(bool Value);
  virtual void SetHelpContext(THelpContext Value);
  virtual void SetHint(const String& Value);
  virtual void SetImageIndex(Integer Value);
  virtual void SetShortCut(TShortCut Value);
  virtual void SetVisible(bool Value);
};

using TBasicActionLinkClass = TClassOf<TBasicActionLink>;
using TActionLinkClass = TClassOf<TActionLink>;

class TBasicAction : public TComponent {
  XEV_CLASS(TBasicAction, TComponent)

  explicit TBasicAction(TComponent* AOwner);
  ~TBasicAction() override;

  // True when a handler ran.
  virtual bool Execute();
  virtual bool Update();

  void RegisterChanges(TBasicActionLink* Value);
  void UnRegisterChanges(TBasicActionLink* Value);
  int ClientCount() const { return static_cast<int>(FClients.size()); }
  TBasicActionLink* Clients(int Index) const;

  const TNotifyEvent& OnExecute() const { return FOnExecute; }
  // Passes the handler on to every link first, as the value setters do.
  virtual void SetOnExecute(const TNotifyEvent& Value);
  TNotifyEvent OnUpdate;
  TNotifyEvent OnChange;

 protected:
  // Fires OnChange, then every registered link's Change.
  virtual void Change();

 private:
  std::vector<TBasicActionLink*> FClients;
  TNotifyEvent FOnExecute;
};

// An action that belongs to an action list.
class TContainedAction : public TBasicAction {
  XEV_CLASS(TContainedAction, TBasicAction)
  friend class TCustomActionList;

  static void DescribeProperties(TPropertyListBuilder& Builder);

  explicit TContainedAction(TComponent* AOwner);
  ~TContainedAction() override;

  TCustomActionList* ActionList() const { return FActionList; }
  void SetActionList(TCustomActionList* Value);
  const String& Category() const { return FCategory; }
  void SetCategory(const String& Value);
  // Position in the action list; -1 outside a list.
  int Index() const;
  void SetIndex(int Value);

  bool Execute() override;
  bool Update() override;

  bool HasParent() const override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

 private:
  TCustomActionList* FActionList = nullptr;
  String FCategory;
};

class TCustomAction : public TContainedAction {
  XEV_CLASS(TCustomAction, TContainedAction)
  explicit TCustomAction(TComponent* AOwner);

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& Value);
  Integer ImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer Value);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);

  // A disabled action runs no handler.
  bool Execute() override;

 private:
  // Calls Setter on every registered TActionLink, then stores Value and fires Change.
  template <class T, class TSetter>
  void Propagate(T& Field, const T& Value, TSetter Setter);

  String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  THelpContext FHelpContext = 0;
  String FHint;
  Integer FImageIndex = -1;
  TShortCut FShortCut = 0;
  bool FVisible = true;
};

// TCustomAction with its properties published.
class TAction : public TCustomAction {
  XEV_CLASS(TAction, TCustomAction)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  using TCustomAction::TCustomAction;
};

class TCustomActionList : public TComponent {
  XEV_CLASS(TCustomActionList, TComponent)
  explicit TCustomActionList(TComponent* AOwner);
  ~TCustomActionList() override;

  int ActionCount() const { return static_cast<int>(FActions.size()); }
  // Raises EListError for an index outside 0 .. ActionCount - 1.
  TContainedAction* Actions(int Index) const;
  int IndexOf(const TContainedAction* Action) const;

  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);

  // Offer an action's request to the list's handlers; true when one handled it.
  virtual bool ExecuteAction(TBasicAction* Action);
  virtual bool UpdateAction(TBasicAction* Action);

  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int Order) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TContainedAction;
  void AddAction(TContainedAction* Action);
  void RemoveAction(TContainedAction* Action);
  void MoveAction(TContainedAction* Action, int NewIndex);
  void Change();

  std::vector<TContainedAction*> FActions;
  TCustomImageList* FImages = nullptr;
};

class TActionList : public TCustomActionList {
  XEV_CLASS(TActionList, TCustomActionList)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  using TCustomActionList::TCustomActionList;
};

}  // namespace vcl

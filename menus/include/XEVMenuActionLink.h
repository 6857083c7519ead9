#pragma once
// TXEVMenuActionLink: the link of a TXEVMenuItem to its action, through which the item follows
// the action's values and a click executes the action.
//
// The action calls a setter of the link while it still holds its previous value, so each
// Is...Linked test answers "does the item still show what the action showed": only then does
// the setter pass the new value on, and a value the user changed by hand stays. The same tests
// decide which of the item's properties are left out of a form file.
#include <vcl/ActnList.h>
#include <vcl/Object.h>

class TXEVMenuItem;

class TXEVMenuActionLink : public vcl::TActionLink {
  XEV_CLASS(TXEVMenuActionLink, vcl::TActionLink)
  // Raises EInvalidCast for a client that is not a TXEVMenuItem.
  void AssignClient(vcl::TObject* AClient) override;
  // The item's OnClick is the action's OnExecute method, whatever object it is bound to.
  bool IsOnExecuteLinked() override;
  void SetOnExecute(const vcl::TNotifyEvent& Value) override;

  // The action carries the property and the item shows the action's value (strings compared
  // case-sensitively).
  bool IsCaptionLinked() override;
  bool IsCheckedLinked() override;
  bool IsEnabledLinked() override;
  bool IsHelpContextLinked() override;
  bool IsHintLinked() override;
  bool IsImageIndexLinked() override;
  bool IsShortCutLinked() override;
  bool IsVisibleLinked() override;
  void SetCaption(const vcl::String& Value) override;
  void SetChecked(bool Value) override;
  void SetEnabled(bool Value) override;
  void SetHelpContext(vcl::THelpContext Value) override;
  void SetHint(const vcl::String& Value) override;
  void SetImageIndex(vcl::Integer Value) override;
  void SetShortCut(vcl::TShortCut Value) override;
  void SetVisible(bool Value) override;

 protected:
  TXEVMenuItem* FClient = nullptr;
};

// The class of link an item creates (TXEVMenuItem::GetXEVActionLinkClass).
using TXEVMenuActionLinkClass = vcl::TClassOf<TXEVMenuActionLink>;

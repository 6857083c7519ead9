#pragma once
// The form designer: the interface through which editors and design windows act on a designed
// form (IFormDesigner), and the designer that implements it for one form (TFormDesigner).
//
// The designed form and everything it owns carry csDesigning. The designer keeps the selection
// (the components the object inspector shows), creates components on the form's behalf with
// unique names, and tells the registered listeners (DesignNotification.h) of modifications,
// selection changes, and components the form gains or loses, however that happens.
//
// There is no code editor: event handlers are names. An event of a designed component is bound to
// a method name that the designer records; the designer knows the methods it has created and the
// one it was last asked to show.
#include <map>
#include <utility>
#include <vector>

#include <vcl/ComponentList.h>
#include <vcl/Forms.h>

namespace designer {

class EDesignError : public vcl::Exception {
 public:
  using Exception::Exception;
};

class IFormDesigner {
 public:
  virtual vcl::TCustomForm* Form() const = 0;
  // Reports a change of the designed form; every listener hears ItemsModified.
  virtual void Modified() = 0;
  // Selects Instance alone; nullptr clears the selection.
  virtual void SelectComponent(vcl::TComponent* Instance) = 0;
  // Selects the components of List, in its order. The designer copies the list and leaves it to
  // the caller; a list that owns its objects frees them when the caller frees it, so pass one made
  // with OwnsObjects false.
  virtual void SetSelections(const vcl::TComponentList* List) = 0;
  // Appends the selected components to List.
  virtual void GetSelections(vcl::TComponentList* List) = 0;
  // A new component of ComponentClass owned by the form, designing, with a unique name. A control
  // is placed on Parent when that is a windowed control (on the form otherwise) at the bounds
  // given, keeping its own width and height where 0 is given; any other component keeps Left and
  // Top as its DesignInfo. Raises EDesignError for no class.
  virtual vcl::TComponent* CreateComponent(vcl::TComponentClass ComponentClass, vcl::TComponent* Parent, int Left,
                                           int Top, int Width, int Height) = 0;
  // BaseName (a class name loses its leading T) followed by the smallest number from 1 on that no
  // component of the form, nor the form, has.
  virtual vcl::String UniqueName(const vcl::String& BaseName) = 0;
  // Whether a method of this name was created.
  virtual bool MethodExists(const vcl::String& Name) = 0;
  // Creates the method Name (nothing if it exists); raises EDesignError for an invalid identifier.
  virtual void CreateMethod(const vcl::String& Name) = 0;
  // The methods created so far, in creation order.
  virtual std::vector<vcl::String> GetMethodNames() = 0;
  // Brings the method's code forward: recorded as the shown method.
  virtual void ShowMethod(const vcl::String& Name) = 0;
  // The method name the event EventName of Instance is bound to; empty when none.
  virtual vcl::String GetEventBinding(vcl::TPersistent* Instance, const vcl::String& EventName) = 0;
  // Binds the event to the method Name, creating it; an empty name unbinds.
  virtual void SetEventBinding(vcl::TPersistent* Instance, const vcl::String& EventName, const vcl::String& Name) = 0;

 protected:
  ~IFormDesigner() = default;
};

class TFormDesigner final : public IFormDesigner, public vcl::IDesignerHook {
 public:
  // Puts Form (and what it owns) into the designing state and attaches to it; raises EDesignError
  // for no form or a form that already has a designer.
  explicit TFormDesigner(vcl::TCustomForm* AForm);
  // Detaches from the form, which stays.
  ~TFormDesigner();
  TFormDesigner(const TFormDesigner&) = delete;
  TFormDesigner& operator=(const TFormDesigner&) = delete;

  vcl::TCustomForm* Form() const override { return FForm; }
  void Modified() override;
  void SelectComponent(vcl::TComponent* Instance) override;
  void SetSelections(const vcl::TComponentList* List) override;
  void GetSelections(vcl::TComponentList* List) override;
  vcl::TComponent* CreateComponent(vcl::TComponentClass ComponentClass, vcl::TComponent* Parent, int Left, int Top,
                                   int Width, int Height) override;
  vcl::String UniqueName(const vcl::String& BaseName) override;
  bool MethodExists(const vcl::String& Name) override;
  void CreateMethod(const vcl::String& Name) override;
  std::vector<vcl::String> GetMethodNames() override { return FMethods; }
  void ShowMethod(const vcl::String& Name) override;
  vcl::String GetEventBinding(vcl::TPersistent* Instance, const vcl::String& EventName) override;
  void SetEventBinding(vcl::TPersistent* Instance, const vcl::String& EventName, const vcl::String& Name) override;

  const vcl::TComponentList& Selection() const { return FSelection; }
  // How many times Modified was called.
  int ModifiedCount() const { return FModifiedCount; }
  const vcl::String& ShownMethod() const { return FShownMethod; }

  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

 private:
  void SelectionChanged();

  vcl::TCustomForm* FForm;
  vcl::TComponentList FSelection{false};
  int FBroadcastCount = 0;  // the selection's size when the listeners last heard of it
  int FModifiedCount = 0;
  std::vector<vcl::String> FMethods;
  vcl::String FShownMethod;
  std::map<std::pair<vcl::TPersistent*, vcl::String>, vcl::String> FBindings;
};

}  // namespace designer

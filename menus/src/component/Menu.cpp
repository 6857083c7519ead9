// Construction and destruction of a menu component.
#include <XEVKMhkClass.h>
#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuErrors.h>
#include <XEVMenuItem.h>

#include <XEVMenuShortCuts.h>
#include <win/WinMenu.h>

#include "item/MenuError.h"

#include "dispatch/ItemIndex.h"

// The platform's constructor runs first in C++; everything of this class follows in Construct.
// A failure there runs the same clean-up as the destructor, so that a component whose
// constructor failed leaves no hook, shortcut hook or item behind.
TXEVMenu::TXEVMenu(vcl::TComponent* AOwner, TXEVMenuKind Kind) : vcl::TPopupMenu(AOwner), FKind(Kind) {
  try {
    Construct();
  } catch (...) {
    Destroying();
    DestroyParts();
    throw;
  }
}

TXEVMenu::~TXEVMenu() { DestroyParts(); }

void TXEVMenu::Construct() {
  FItems = new TXEVMenuItem(this);
  FItems->OnClick = vcl::TNotifyEvent(this, &TXEVMenu::DoPopup);
  // Bound to the virtual member, so that a descendant's override is the one called.
  FItems->OnChange = TXEVMenuChangeEvent(this, &TXEVMenu::MenuChanged);
  FItems->SetMenu(this);

  bool duplicate = false;
  if (IsMenuBar() && OwnerIsWindowed()) {
    for (int i = 0; i < Owner()->ComponentCount(); ++i) {
      vcl::TComponent* component = Owner()->Components(i);
      if (auto* platformMenu = dynamic_cast<vcl::TMainMenu*>(component)) {
        ImportMainMenu(platformMenu);
        break;
      }
      if (component != this && vcl::Is<TXEVMainMenu>(component)) duplicate = true;
    }
  }

  FAutoPopup = true;
  FImageChangeLink = std::make_unique<vcl::TChangeLink>();
  FImageChangeLink->OnChange = vcl::TNotifyEvent(this, &TXEVMenu::ImageListChange);
  // A list taken over from a platform main menu was set before the link existed.
  if (FImages) FImages->RegisterChanges(FImageChangeLink.get());
  CreateFonts();

  if (LivesInOwnerWindow() && !OwnerIsWindowed())
    throw EDuplicateMainMenu(ClassName() + vcl::LoadResString(&SNeedsWinControl));

  SetWindowHandle(GetWindowHandle());
  if (!MenuHookList) RaisePackageNotLoaded();
  FHook = MenuHookList->Add(this, Owner(), LivesInOwnerWindow());
  FHook->OnReloadMenuHook = vcl::TNotifyEvent(this, &TXEVMenu::ReloadHook);
  FHook->BeforeReload = vcl::TNotifyEvent(this, &TXEVMenu::BeforeReloadHook);
  FHook->BeforeMessage = TXEVMenuHookMsg(this, &TXEVMenu::WndProc);

  if (duplicate) throw EDuplicateMainMenu(vcl::LoadResString(&SDuplicateMainMenu));
  if (IsMenuBar()) SetMenu();
  SetOwnerDrawAll();
  if (!ComponentState().Contains(vcl::csDesigning)) JoinShortCutHook();
}

void TXEVMenu::CreateFonts() {
  FMenuFont = std::make_unique<vcl::TFont>();
  FMenuFont->OnChange = vcl::TNotifyEvent(this, &TXEVMenu::FontChange);
  FSelectedFont = std::make_unique<vcl::TFont>();
  FSelectedFont->OnChange = vcl::TNotifyEvent(this, &TXEVMenu::FontChange);
  FDividerFont = std::make_unique<vcl::TFont>();
  FDividerFont->OnChange = vcl::TNotifyEvent(this, &TXEVMenu::FontChange);
  // At run time the form file supplies the fonts; a component dropped in the designer starts
  // with the package's look.
  if (ComponentState().Contains(vcl::csDesigning)) {
    FSelectedFont->SetColor(vcl::clHighlightText);
    FDividerFont->SetName("Small Fonts");
    FDividerFont->SetSize(7);
  }
}

// Only what exists is freed: the constructor may have failed at any step.
void TXEVMenu::DestroyParts() {
  LeaveShortCutHook();
  SetImages(nullptr);
  FImageChangeLink.reset();
  // A bar freed while its form lives on leaves the form as a bar set to none would: the window
  // keeps no destroyed menu, and its frame gives the bar's room back to the client area.
  if (auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
      FItems && FItems->Handle() && control && control->HandleAllocated() &&
      win::GetMenu(control->Handle()) == FItems->Handle())
    win::SetMenu(control->Handle(), nullptr);
  delete FItems;
  FItems = nullptr;
  for (auto* font : {&FSelectedFont, &FDividerFont, &FMenuFont})
    if (*font) (*font)->OnChange = nullptr;
  FSelectedFont.reset();
  FDividerFont.reset();
  FMenuFont.reset();
  if (MenuHookList) MenuHookList->Remove(this);
  FHook = nullptr;
}

bool TXEVMenu::OwnerIsWindowed() const { return vcl::Is<vcl::TWinControl>(Owner()); }

void TXEVMenu::GetChildren(vcl::TGetChildProc Proc, vcl::TComponent* Root) { FItems->GetChildren(Proc, Root); }

void TXEVMenu::SetChildOrder(vcl::TComponent* Child, int Order) { FItems->SetChildOrder(Child, Order); }

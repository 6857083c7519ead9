#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <win/WinUser.h>

namespace vcl {

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner) {
  FItems = new TMenuItem(this);
  FItems->FMenu = this;
}

// The root goes first, while the menu is whole: its items report their removal to it.
TMenu::~TMenu() {
  Destroying();
  delete FItems;
  FItems = nullptr;
}

void TMenu::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (FImages) FImages->FreeNotification(this);
  MenuChanged(this, nullptr, false);
}

win::HMENU TMenu::GetHandle() { return nullptr; }

TMenuItem* TMenu::FindShortCutItem(TShortCut ShortCut) const {
  if (ShortCut == 0) return nullptr;
  struct Search {
    static TMenuItem* In(TMenuItem* Parent, TShortCut Key) {
      for (int i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        if (item->ShortCut() == Key) return item;
        if (TMenuItem* found = In(item, Key)) return found;
      }
      return nullptr;
    }
  };
  return Search::In(FItems, ShortCut);
}

bool TMenu::IsShortCut(TWMKey& Message) {
  TShortCut key = Message.CharCode & 0xFF;
  if (win::GetKeyState(win::VK_SHIFT) < 0) key |= scShift;
  if (win::GetKeyState(win::VK_CONTROL) < 0) key |= scCtrl;
  if (Message.KeyData & AltMask) key |= scAlt;
  TMenuItem* item = FindShortCutItem(key);
  if (!item) return false;
  // An item in a disabled submenu cannot be reached, so its shortcut runs nothing either.
  for (TMenuItem* p = item->Parent(); p && p != FItems; p = p->Parent())
    if (!p->Enabled()) return true;
  item->InitiateAction();
  item->Click();
  return true;
}

void TMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {
  if (OnChange) OnChange(Sender, Source, Rebuild);
}

// The top-level items are the menu's children in a form file.
void TMenu::GetChildren(TGetChildProc Proc, TComponent* Root) { FItems->GetChildren(Proc, Root); }

void TMenu::SetChildOrder(TComponent* Child, int Order) { FItems->SetChildOrder(Child, Order); }

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FImages) FImages = nullptr;
}

}  // namespace vcl

// Keyboard shortcuts: the item whose ShortCut a key press carries is clicked, with every item
// above it first, as if the user had opened the submenus down to it.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ComponentList.h>
#include <vcl/Forms.h>
#include <vcl/ShortCuts.h>
#include <win/WinUser.h>

#include <vector>

namespace {

// Gone: a click freed an item of the path (an OnPopup that builds the items anew); the key was
// the menu's, and nothing of the freed items is touched again.
enum class TClickOutcome { Disabled, Clicked, Moved, Gone };

// Clicks the path from the root down to Found. A disabled item stops the clicks below it; a
// click that takes the shortcut away from Found stops them as Moved, so that the key is looked
// up again.
TClickOutcome ClickPath(TXEVMenu& Menu, TXEVMenuItem* Found, vcl::TShortCut ShortCut) {
  std::vector<TXEVMenuItem*> path;
  vcl::TComponentList alive(false);  // forgets the items freed meanwhile
  for (TXEVMenuItem* item = Found; item; item = item->Parent()) {
    path.insert(path.begin(), item);
    alive.Add(item);
  }
  for (TXEVMenuItem* item : path) {
    if (alive.IndexOf(item) < 0) return TClickOutcome::Gone;
    if (!item->Enabled()) return TClickOutcome::Disabled;
    // A failing handler is reported; the items below it are still clicked.
    try {
      if (!Menu.ComponentState().Contains(vcl::csDesigning)) item->InitiateActions();
      item->Click();
      if (alive.IndexOf(Found) < 0) return TClickOutcome::Gone;
      if (Found->ShortCut() != ShortCut) return TClickOutcome::Moved;
    } catch (...) {
      if (vcl::Application) vcl::Application->HandleException(&Menu);
    }
  }
  return TClickOutcome::Clicked;
}

// The key of the message with the modifiers held: Shift and Ctrl from the key state, Alt from
// the message's own flags.
vcl::TShortCut ShortCutOf(const vcl::TWMKey& Message) {
  auto shortCut = static_cast<vcl::TShortCut>(win::LOBYTE(Message.CharCode));
  if (win::GetKeyState(win::VK_SHIFT) < 0) shortCut |= vcl::scShift;
  if (win::GetKeyState(win::VK_CONTROL) < 0) shortCut |= vcl::scCtrl;
  if (Message.KeyData & vcl::AltMask) shortCut |= vcl::scAlt;
  return shortCut;
}

}  // namespace

// A menu owned by a form answers only while that form's window is the active one (never, then,
// on an MDI child, whose window is not a top-level one).
bool TXEVMenu::IsShortCut(vcl::TWMKey& Message) {
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  if (control && control->Handle() != win::GetActiveWindow()) return false;
  if (!WindowHandle()) return false;
  const vcl::TShortCut shortCut = ShortCutOf(Message);
  TXEVMenuItem* found = nullptr;
  TClickOutcome outcome = TClickOutcome::Disabled;
  // Each item runs at most once for one key press: handlers that hand the shortcut back and
  // forth would otherwise have the key looked up for ever.
  vcl::TComponentList clicked(false);
  do {
    found = FindItem(shortCut, fkShortCut);
    if (!found || clicked.IndexOf(found) >= 0) break;
    clicked.Add(found);
    outcome = ClickPath(*this, found, shortCut);
  } while (outcome == TClickOutcome::Moved);
  return found != nullptr;
}

// The tie of a menu component to its window: finding it, attaching the menu bar, and the menu
// image by which a menu bar is redrawn only when its top level changed.
#include <XEVMenuBase.h>
#include <vcl/Forms.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

#include <array>

win::HWND TXEVMenu::GetWindowHandle() {
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  if (!control) {
    FWindowHandle = nullptr;
    return nullptr;
  }
  FWindowHandle = control->Handle();
  if (IsMenuBar()) {
    // An MDI child's bar is shown in the frame, so the frame receives its messages.
    auto* form = dynamic_cast<vcl::TForm*>(control);
    if (form && form->FormStyle() == vcl::fsMDIChild && !ComponentState().Contains(vcl::csDesigning) &&
        vcl::Application && vcl::Application->MainForm())
      FWindowHandle = vcl::Application->MainForm()->Handle();
  } else if (FKind != TXEVMenuKind::FormMenu) {
    FWindowHandle = vcl::Application ? vcl::Application->Handle() : nullptr;
  }
  return FWindowHandle;
}

void TXEVMenu::SetWindowHandle(win::HWND Value) {
  FWindowHandle = Value;
  UpdateImage();
}

// The text of every top-level entry with marks for its disabled, break and greyed states. The
// buffer keeps the last five characters free for the marks of the entry being written.
bool TXEVMenu::UpdateImage() {
  constexpr int kBufferSize = 512;
  constexpr int kReserve = 5;
  std::array<char, kBufferSize> image{};
  int length = 0;
  if (FWindowHandle) {
    const win::HMENU menu = GetHandle();
    const int count = win::GetMenuItemCount(menu);
    for (int i = 0; i < count && length < kBufferSize - kReserve; ++i) {
      const auto position = static_cast<win::UINT>(i);
      length += win::GetMenuStringA(menu, position, image.data() + length, kBufferSize - kReserve - length,
                                    win::MF_BYPOSITION);
      const win::UINT state = win::GetMenuState(menu, position, win::MF_BYPOSITION);
      if (state & win::MF_DISABLED) image[static_cast<std::size_t>(length++)] = '$';
      if (state & win::MF_MENUBREAK) image[static_cast<std::size_t>(length++)] = '@';
      if (state & win::MF_GRAYED) image[static_cast<std::size_t>(length++)] = '#';
      image[static_cast<std::size_t>(length++)] = ';';
    }
  }
  vcl::String text(image.data(), static_cast<std::size_t>(length));
  if (!FMenuImage.empty() && FMenuImage == text) return false;
  FMenuImage = std::move(text);
  return true;
}

void TXEVMenu::SetMenu() {
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  if (!control) return;
  if (!ComponentState().Contains(vcl::csDesigning)) {
    win::SetMenu(control->Handle(), GetHandle());
    return;
  }
  // The designer's form may not have its window yet; it attaches the bar when it makes one.
  if (!control->HandleAllocated()) return;
  if (GetHandle() != win::GetMenu(control->Handle())) win::SetMenu(control->Handle(), GetHandle());
  SetWindowHandle(control->Handle());
}

void TXEVMenu::SendMenuChanged(win::HWND Wnd) { win::SendMessageA(Wnd, vcl::CM_MENUCHANGED, 0, 0); }

#pragma once
// The fixture of the dispatch tests: menus built in code on shown forms, opened through the menu
// manager with scripted input, with what the application's handlers saw recorded.
#include <ComponentFixture.h>
#include <MenuItems.h>
#include <WhileOpen.h>

#include <string>
#include <vector>

// Every message the thread takes from its queue, as the hooks installed after this one left it:
// installed before the menus, it sees what the shortcut hook passes on.
class QueueWatch {
 public:
  QueueWatch() {
    Current() = this;
    fHook = win::SetWindowsHookExA(win::WH_GETMESSAGE, &QueueWatch::Proc, nullptr, win::GetCurrentThreadId());
  }
  ~QueueWatch() {
    win::UnhookWindowsHookEx(fHook);
    Current() = nullptr;
  }
  QueueWatch(const QueueWatch&) = delete;
  QueueWatch& operator=(const QueueWatch&) = delete;

  int KeyDowns(int Vk) const {
    int n = 0;
    for (const win::MSG& m : fSeen)
      n +=
          (m.message == win::WM_KEYDOWN || m.message == win::WM_SYSKEYDOWN) && m.wParam == static_cast<win::WPARAM>(Vk);
    return n;
  }
  // Records emptied by a menu that took the key press: every field zero.
  int Blanked() const {
    int n = 0;
    for (const win::MSG& m : fSeen)
      n += !m.hwnd && !m.message && !m.wParam && !m.lParam && !m.time && !m.pt.x && !m.pt.y;
    return n;
  }

 private:
  static QueueWatch*& Current() {
    static QueueWatch* current = nullptr;
    return current;
  }
  static win::LRESULT CALLBACK Proc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
    // A loop that only peeks (a menu loop does) shows the message to the hooks as well.
    if (Code >= 0 && WParam == win::PM_REMOVE && Current())
      Current()->fSeen.push_back(*reinterpret_cast<win::MSG*>(LParam));
    return win::CallNextHookEx(nullptr, Code, WParam, LParam);
  }
  win::HHOOK fHook = nullptr;
  std::vector<win::MSG> fSeen;
};

class DispatchTest : public ComponentTest {
 protected:
  // A shown, active form.
  vcl::TForm* ShownForm() {
    vcl::TForm* form = NewForm();
    form->Show();
    vcl::Application->ProcessMessages();
    return form;
  }

  // An item owned by the menu's form, as a designed menu's are; its clicks go to the log.
  TXEVMenuItem* Add(TXEVMenuItem* Parent, const vcl::String& Caption, vcl::TShortCut Key = 0) {
    TXEVMenu* menu = Parent->Menu() ? Parent->Menu() : Parent->GetXEVMenu();
    TXEVMenuItem* item = AddItem(menu->Owner(), Parent, Caption, Key);
    item->OnClick = [this, Caption](vcl::TObject*) { fLog.push_back(Caption); };
    return item;
  }

  // Pops Menu up at a point of the screen with Script queued, then handles the command posted.
  void Popup(TXEVMenu* Menu, const std::string& Script) {
    ASSERT_TRUE(win::xev::QueueInputScript(Script));
    Menu->Popup(300, 200);
    vcl::Application->ProcessMessages();
  }

  // The script's keys pressed on the active form, and the messages handled.
  void Press(const std::string& Script) {
    ASSERT_TRUE(win::xev::QueueInputScript(Script));
    vcl::Application->ProcessMessages();
  }

  // How many pixels of a rectangle of the screen show Color.
  static int PixelsOf(const win::RECT& R, vcl::TColor Color) {
    const win::COLORREF wanted = static_cast<win::COLORREF>(vcl::ColorToRGB(Color));
    win::HBITMAP screen = win::xev::CaptureScreen();
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, screen);
    int n = 0;
    for (int y = R.top; y < R.bottom; ++y)
      for (int x = R.left; x < R.right; ++x) n += win::GetPixel(dc, x, y) == wanted;
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    win::DeleteObject(screen);
    return n;
  }

  // What the items' click handlers and the menus' OnPopup saw, in order.
  std::vector<std::string> fLog;
};

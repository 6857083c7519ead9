// The live back end on a real X server (under xvfb-run): real input, sent through XTest,
// opens the gallery's File menu, moves down two entries and chooses one; what the X window
// shows on the way equals the headless desktop's capture of the same state.
#include <gtest/gtest.h>
#include <live/X11Desktop.h>
#include <win/Desktop.h>
#include <win/Png.h>
#include <win/WinMenu.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <ComponentFixture.h>

#include "DemoSupport.h"
#include "GalleryApp.h"
#include "GalleryScenes.h"

using namespace win;

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr UINT kTimeLimitMs = 10000;

HMENU FileMenu(TGalleryApp& app) { return app.MainMenu->Items()->Items(0)->Handle(); }

bool Highlighted(HMENU menu, int position) {
  return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_HILITE) != 0;
}

// The File menu opened by a click on the bar, then Down twice, on the headless desktop: the
// state both runs compare. Kept as a file beside the X window's screenshot, to look at.
std::vector<std::uint32_t> HeadlessCapture(TGalleryApp& app) {
  const std::filesystem::path png = "live-headless.png";
  TMenuScene scene{"", "", OpenBarEntry(app, 0), {[] { QueueKeys("key Down\nkey Down"); }}};
  EXPECT_TRUE(RunMenuScene(scene, &png));
  xev::PngImage image;
  EXPECT_TRUE(xev::ReadPng(png.string(), &image));
  return image.pixels;
}

// The tester's own connection: the user's mouse and keyboard (XTest), and the X window's
// pixels as the server holds them.
class XUser {
 public:
  XUser() : m_c(xcb_connect(nullptr, nullptr)), m_symbols(xcb_key_symbols_alloc(m_c)) {}
  ~XUser() {
    xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_c);
  }
  bool Connected() const { return !xcb_connection_has_error(m_c); }

  void ClickAt(xcb_window_t window, int x, int y) {
    auto* at = xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, Root(), 0, 0), nullptr);
    const int rootX = at ? at->dst_x + x : x, rootY = at ? at->dst_y + y : y;
    std::free(at);
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(), static_cast<std::int16_t>(rootX),
                        static_cast<std::int16_t>(rootY), 0);
    xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, Root(), 0, 0, 0);
    xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, Root(), 0, 0, 0);
    xcb_flush(m_c);
  }

  void Key(xcb_keysym_t keysym) {
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
    ASSERT_TRUE(codes && codes[0]) << "no key for keysym " << keysym;
    xcb_test_fake_input(m_c, XCB_KEY_PRESS, codes[0], XCB_CURRENT_TIME, Root(), 0, 0, 0);
    xcb_test_fake_input(m_c, XCB_KEY_RELEASE, codes[0], XCB_CURRENT_TIME, Root(), 0, 0, 0);
    std::free(codes);
    xcb_flush(m_c);
  }

  std::vector<std::uint32_t> Screenshot(xcb_window_t window, int width = kWidth, int height = kHeight) {
    std::vector<std::uint32_t> pixels;
    auto* image =
        xcb_get_image_reply(m_c,
                            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0u),
                            nullptr);
    if (!image) return pixels;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    for (int i = 0; i < width * height; ++i) pixels.push_back(data[i] & 0xFFFFFF);  // the pad byte is undefined
    std::free(image);
    return pixels;
  }

  // Another application takes the keyboard focus.
  void FocusElsewhere() {
    xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_flush(m_c);
  }

  // What a window manager does when the user drags the window's border.
  void Resize(xcb_window_t window, int width, int height) {
    const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_configure_window(m_c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(m_c);
  }

  // What a window manager sends for the close button of the window's frame.
  void Close(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_c);
  }

 private:
  xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }
  xcb_atom_t Atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        m_c, xcb_intern_atom(m_c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
  }
  xcb_connection_t* m_c;
  xcb_key_symbols_t* m_symbols;
};

// The application's loop until `done` says so or WM_QUIT comes: 0 for WM_QUIT, 1 for done, -1
// when the time limit passed. The limit also ends an open menu's loop, which a broken back
// end could leave waiting forever.
bool& TimeUp() {
  static bool up = false;
  return up;
}

void CALLBACK EndTheRun(HWND, UINT, UINT_PTR, DWORD) {
  TimeUp() = true;
  EndMenu();
}

int RunUntil(const std::function<bool()>& done) {
  TimeUp() = false;
  const UINT_PTR limit = SetTimer(nullptr, 0, kTimeLimitMs, EndTheRun);
  MSG msg;
  int result = -1;
  while (!TimeUp()) {
    if (done()) {
      result = 1;
      break;
    }
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      result = 0;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  KillTimer(nullptr, limit);
  return result;
}

// Lets the test act each time the application goes idle, after the screen was presented, as a
// person looking at the window would.
class WatchingHost : public xev::DesktopHost {
 public:
  WatchingHost(live::X11Desktop& screen, std::function<void()> onIdle) : m_screen(screen), m_onIdle(onIdle) {
    xev::SetDesktopHost(this);
  }
  ~WatchingHost() override { xev::SetDesktopHost(nullptr); }
  DWORD Now() override { return m_screen.Now(); }
  bool WaitIdle(DWORD timeoutMs) override {
    m_screen.Present();
    m_onIdle();
    return m_screen.WaitIdle(timeoutMs);
  }

 private:
  live::X11Desktop& m_screen;
  std::function<void()> m_onIdle;
};

class LiveGallery : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    xev::SetDesktopSize(kWidth, kHeight);
    app = BuildGalleryApp();
    // These tests move the pointer and type: only on a display of their own (./x test runs
    // them under xvfb-run), never on a person's.
    if (!std::getenv("XEV_LIVE_TEST") || !std::getenv("DISPLAY"))
      GTEST_SKIP() << "needs XEV_LIVE_TEST=1 and an X display of its own (./x test runs it under xvfb-run)";
  }
  void TearDown() override {
    screen.reset();
    user.reset();
    FreeGalleryApp(app);
    xev::SetDesktopSize(xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight);
    ComponentTest::TearDown();
  }
  // The tester's connection and the live screen, which from then on is the desktop's host.
  void OpenTheScreen() {
    user.emplace();
    ASSERT_TRUE(user->Connected());
    std::string error;
    screen = live::X11Desktop::Open({}, &error);
    ASSERT_TRUE(screen) << error;
  }
  TGalleryApp app;
  std::optional<XUser> user;
  std::unique_ptr<live::X11Desktop> screen;
};

TEST_F(LiveGallery, RealInputChoosesFromTheFileMenuAndTheWindowShowsTheHeadlessPixels) {
  const std::vector<std::uint32_t> expected = HeadlessCapture(app);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kWidth) * kHeight);

  ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
  bool chosen = false;
  app.MainMenu->Items()->Items(0)->Items(1)->OnClick = [&](vcl::TObject*) { chosen = true; };
  const RECT file = EntryRect(app.MainMenu->GetHandle(), 0, app.MainForm->Handle());

  enum { kOpenFile, kMoveDown, kChoose, kWaitForHandler } stage = kOpenFile;
  std::vector<std::uint32_t> shown;
  WatchingHost host(*screen, [&] {
    if (stage == kOpenFile) {
      user->ClickAt(screen->WindowId(), (file.left + file.right) / 2, (file.top + file.bottom) / 2);
      stage = kMoveDown;
    } else if (stage == kMoveDown && IsMenu(FileMenu(app)) && GetMenuItemCount(FileMenu(app)) > 0 &&
               IsWindowVisible(FindWindowA("#32768", nullptr))) {
      user->Key(0xFF54);  // Down
      user->Key(0xFF54);
      stage = kChoose;
    } else if (stage == kChoose && Highlighted(FileMenu(app), 1)) {
      shown = user->Screenshot(screen->WindowId());
      user->Key(0xFF0D);  // Return
      stage = kWaitForHandler;
    }
  });
  RunUntil([&] { return chosen; });
  EXPECT_TRUE(chosen) << "the handler of File > Open did not run; the last stage was " << stage;
  ASSERT_EQ(shown.size(), expected.size()) << "no screenshot of the open menu";
  xev::WritePng("live-x11.png", kWidth, kHeight, shown);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != expected[i];
  EXPECT_EQ(differing, 0u) << "pixels differ between the X window and the headless capture";
}

TEST_F(LiveGallery, ResizingTheWindowResizesTheDesktopAndClosingItEndsTheApplication) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
  screen->SetCloseTarget(app.MainForm->Handle());
  bool closed = false;
  app.MainForm->OnClose = [&](vcl::TObject*, vcl::TCloseAction&) { closed = true; };

  constexpr int kWider = 800, kTaller = 600;
  enum { kResize, kLookAtTheNewPart, kWaitForTheEnd } stage = kResize;
  std::vector<std::uint32_t> shown;
  WatchingHost host(*screen, [&] {
    const SIZE size = xev::GetDesktopSize();
    if (stage == kResize) {
      user->Resize(screen->WindowId(), kWider, kTaller);
      stage = kLookAtTheNewPart;
    } else if (stage == kLookAtTheNewPart && size.cx == kWider && size.cy == kTaller) {
      shown = user->Screenshot(screen->WindowId(), kWider, kTaller);
      user->Close(screen->WindowId());
      stage = kWaitForTheEnd;
    }
  });
  EXPECT_EQ(RunUntil([] { return false; }), 0)
      << "the application's loop ended with WM_QUIT; the last stage was " << stage;
  EXPECT_TRUE(closed) << "the close button reached the main form as WM_CLOSE";
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWider) * kTaller);
  // The part the desktop gained shows the desktop's background, put there by the present.
  const std::uint32_t background = GetRValue(GetSysColor(COLOR_BACKGROUND)) << 16 |
                                   GetGValue(GetSysColor(COLOR_BACKGROUND)) << 8 |
                                   GetBValue(GetSysColor(COLOR_BACKGROUND));
  EXPECT_EQ(shown[static_cast<std::size_t>(kTaller - 1) * kWider + (kWider - 1)], background);
  EXPECT_EQ(shown[static_cast<std::size_t>(kTaller / 2) * kWider + (kWider - 10)], background);
}

TEST_F(LiveGallery, LosingTheFocusClosesTheOpenMenu) {
  ASSERT_NO_FATAL_FAILURE(OpenTheScreen());
  const RECT file = EntryRect(app.MainMenu->GetHandle(), 0, app.MainForm->Handle());
  enum { kOpenFile, kFocusElsewhere, kWaitForTheMenuToClose, kDone } stage = kOpenFile;
  WatchingHost host(*screen, [&] {
    const bool open = IsWindowVisible(FindWindowA("#32768", nullptr));
    if (stage == kOpenFile) {
      user->ClickAt(screen->WindowId(), (file.left + file.right) / 2, (file.top + file.bottom) / 2);
      stage = kFocusElsewhere;
    } else if (stage == kFocusElsewhere && open) {
      user->FocusElsewhere();
      stage = kWaitForTheMenuToClose;
    } else if (stage == kWaitForTheMenuToClose && !open) {
      stage = kDone;
      PostQuitMessage(0);  // wakes the loop, which would wait for input otherwise
    }
  });
  RunUntil([] { return false; });
  EXPECT_EQ(stage, kDone) << "the menu opened and closed when the focus left";
}

}  // namespace

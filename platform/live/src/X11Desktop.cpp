/*
 * Shows the desktop in one X window and serves as its host. Open connects and picks a visual, and
 * the constructor creates the window and its helpers before registering the host. From then on
 * WaitIdle drives the work: it presents damage and the cursor, turns X events into desktop input
 * and posted messages, and sleeps on the connection when there is nothing to do. Resizes and
 * exposures only set m_exposed, which the next Present answers with a full repaint. m_gone records
 * that the window no longer exists.
 */
#include <live/X11Desktop.h>
#include <poll.h>
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "CursorMap.h"
#include "EventInput.h"
#include "Presenter.h"

namespace win::live {

struct X11Desktop::Connection {
  xcb_connection_t* c = nullptr;
  xcb_screen_t* screen = nullptr;
  xcb_visualid_t visual = 0;
  xcb_atom_t protocols = 0, deleteWindow = 0;
  std::unique_ptr<Presenter> presenter;
  std::unique_ptr<EventInput> input;
  std::unique_ptr<CursorMap> cursors;
  // The helpers are released by hand because members are destroyed after this body, when the
  // connection would already be closed. Presenter, for one, still sends requests from its
  // destructor.
  ~Connection() {
    presenter.reset();
    input.reset();
    cursors.reset();
    if (c) xcb_disconnect(c);
  }
};

namespace {

// Creates the atom if the server does not know it yet. Each call waits for a reply; without one
// the result is 0.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

// The desktop's pixels are 0x00RRGGBB words: a depth-24 TrueColor visual with those masks,
// stored as 32 bits a pixel in the server's byte order... which is ours on a local server.
bool FindVisual(xcb_connection_t* c, xcb_screen_t* screen, xcb_visualid_t* visual) {
  // Depth 24 alone does not settle the storage: a server may pack such pixels in 24 bits, and the
  // copied 4-byte words would not fit.
  bool thirtyTwoBits = false;
  const xcb_setup_t* setup = xcb_get_setup(c);
  for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
    if (f.data->depth == 24 && f.data->bits_per_pixel == 32) thirtyTwoBits = true;
  if (!thirtyTwoBits || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    if (d.data->depth != 24) continue;
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
      const xcb_visualtype_t* t = v.data;
      if (t->_class == XCB_VISUAL_CLASS_TRUE_COLOR && t->red_mask == 0xFF0000 && t->green_mask == 0x00FF00 &&
          t->blue_mask == 0x0000FF) {
        *visual = t->visual_id;
        return true;
      }
    }
  }
  return false;
}

void SetText(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string& text) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 8, static_cast<std::uint32_t>(text.size()),
                      text.data());
}

}  // namespace

std::unique_ptr<X11Desktop> X11Desktop::Open(const LiveOptions& options, std::string* error) {
  auto x = std::make_unique<Connection>();
  int screenNumber = 0;
  x->c = xcb_connect(options.display.empty() ? nullptr : options.display.c_str(), &screenNumber);
  // xcb_connect returns an object even when it fails, so the error state is tested, not the
  // pointer. The early returns leave the disconnect to Connection's destructor.
  if (const int fault = xcb_connection_has_error(x->c)) {
    if (error)
      *error = "cannot open the X display" + (options.display.empty() ? "" : " " + options.display) + " (xcb error " +
               std::to_string(fault) + ")";
    return nullptr;
  }
  auto it = xcb_setup_roots_iterator(xcb_get_setup(x->c));
  // The display name may choose a screen: ":0.1" sets screenNumber to 1, so the iterator moves on
  // once from the first root.
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  x->screen = it.data;
  if (!x->screen || !FindVisual(x->c, x->screen, &x->visual)) {
    if (error) *error = "the X display has no 24-bit TrueColor visual with 32-bit pixels";
    return nullptr;
  }
  return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(x), options));
}

X11Desktop::X11Desktop(std::unique_ptr<Connection> connection, const LiveOptions& options)
    : m_x(std::move(connection)) {
  xcb_connection_t* c = m_x->c;
  const SIZE size = xev::GetDesktopSize();
  m_window = xcb_generate_id(c);
  // No background: the window shows only what is put, so a resize does not flash.
  const std::uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
                               XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                               XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                               XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  // The values must follow the order of the mask bits, lowest first: back pixmap, border pixel,
  // event mask.
  const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, events};
  xcb_create_window(c, 24, m_window, m_x->screen->root, 0, 0, static_cast<std::uint16_t>(size.cx),
                    static_cast<std::uint16_t>(size.cy), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_x->visual,
                    XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK, values);
  m_x->protocols = Atom(c, "WM_PROTOCOLS");
  m_x->deleteWindow = Atom(c, "WM_DELETE_WINDOW");
  // With this property set, the window manager sends a message on close instead of cutting the
  // connection, and Translate can report it.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, m_x->protocols, XCB_ATOM_ATOM, 32, 1, &m_x->deleteWindow);
  SetText(c, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, options.title);
  SetText(c, m_window, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), options.title);
  // ICCCM WM_HINTS with the input hint: the window takes the keyboard focus when given.
  const std::uint32_t hints[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
  // WM_CLASS is two strings, each with its terminator. sizeof counts both, 18 bytes, where strlen
  // would stop after the first 8.
  static const char kClass[] = "xev-live\0XEVMenus";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof kClass, kClass);
  m_x->presenter = std::make_unique<Presenter>(c, m_window, 24, options.useShm);
  m_x->input = std::make_unique<EventInput>(c);
  m_x->cursors = std::make_unique<CursorMap>(c);
  xcb_map_window(c, m_window);
  xcb_flush(c);
  // Registered last, so that a call from the desktop finds the presenter, input and cursors in
  // place.
  xev::SetDesktopHost(this);
}

X11Desktop::~X11Desktop() {
  if (xev::GetDesktopHost() == this) xev::SetDesktopHost(nullptr);
  // A window that another client destroyed has no valid id left to destroy.
  if (!m_gone) xcb_destroy_window(m_x->c, m_window);
  xcb_flush(m_x->c);
}

DWORD X11Desktop::Now() {
  using namespace std::chrono;
  // Counts from m_start on a clock that is never set back; the 32-bit result wraps after about
  // 49.7 days.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - m_start).count());
}

bool X11Desktop::UsesShm() const { return m_x->presenter->UsesShm(); }

void X11Desktop::PresentRects(const std::vector<RECT>& rects) {
  m_x->presenter->Put(xev::ComposedScreen(), rects);
  ++m_stats.frames;
  // Counts the rectangles as given, before Put clips them, so overlaps count twice: 100 by 50 adds
  // 5000.
  for (const RECT& r : rects) m_stats.pixels += static_cast<std::uint64_t>(r.right - r.left) * (r.bottom - r.top);
}

void X11Desktop::Present() {
  std::vector<RECT> damage = xev::TakeScreenDamage();
  // An exposure replaces the damage list with the whole screen, which covers whatever was in it.
  if (m_exposed) {
    const SIZE size = xev::GetDesktopSize();
    damage = {RECT{0, 0, size.cx, size.cy}};
    m_exposed = false;
  }
  if (!damage.empty()) PresentRects(damage);
  UpdateCursor();
}

void X11Desktop::UpdateCursor() {
  HCURSOR cursor = GetCursor();
  if (cursor == m_shownCursor) return;
  m_shownCursor = cursor;
  const std::uint32_t x = m_x->cursors->CursorOf(cursor);
  xcb_change_window_attributes(m_x->c, m_window, XCB_CW_CURSOR, &x);
  xcb_flush(m_x->c);
}

bool X11Desktop::TakeEvents() {
  std::vector<xcb_generic_event_t*> events;
  while (xcb_generic_event_t* e = xcb_poll_for_event(m_x->c)) events.push_back(e);
  // The queue is drained before translating because Translate merges neighbouring motions and key
  // repeats, which it can do only within one batch.
  if (events.empty()) return false;
  const EventOutcome outcome = m_x->input->Translate(events, m_x->deleteWindow);
  for (xcb_generic_event_t* e : events) std::free(e);
  const SIZE size = xev::GetDesktopSize();
  // Sizes of 0 mean unchanged, and a report of the current size is ignored, so moving the window
  // does not resize the desktop.
  if (outcome.width > 0 && outcome.height > 0 && (outcome.width != size.cx || outcome.height != size.cy)) {
    xev::SetDesktopSize(outcome.width, outcome.height);
    m_exposed = true;
  }
  if (outcome.exposed) m_exposed = true;
  if (outcome.destroyed) m_gone = true;
  // As on Windows, an application that loses the focus closes its menus. EndMenu only marks
  // the menu loop; a message makes it look.
  if (outcome.focusLost && EndMenu()) PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
  if (outcome.bareDesktop && m_bareDesktopMessage) PostThreadMessageA(GetCurrentThreadId(), m_bareDesktopMessage, 0, 0);
  // A live target window gets WM_CLOSE and can decide for itself; without one the message loop is
  // told to quit.
  if (outcome.close) {
    if (IsWindow(m_closeTarget))
      PostMessageA(m_closeTarget, WM_CLOSE, 0, 0);
    else
      PostQuitMessage(0);
  }
  return true;
}

// Returns false when the window or connection is gone or poll fails. A timeout still returns true,
// so true does not mean that an event came.
bool X11Desktop::WaitIdle(DWORD timeoutMs) {
  if (m_gone || xcb_connection_has_error(m_x->c)) return false;
  Present();
  // Events must be taken before poll: the round trip in Present may already have read them from
  // the socket into xcb's queue, where poll cannot see them. Returning at once lets the caller
  // handle the new input before sleeping.
  if (TakeEvents()) return true;
  xcb_flush(m_x->c);
  pollfd fd{xcb_get_file_descriptor(m_x->c), POLLIN, 0};
  // poll takes a signed int with -1 for no limit, so a wait of 3000000000 ms is cut to 2147483647
  // instead of turning negative.
  const int timeout = timeoutMs == xev::kWaitForever ? -1 : static_cast<int>(std::min<DWORD>(timeoutMs, INT_MAX));
  // An interrupting signal counts as an ordinary wake-up.
  if (poll(&fd, 1, timeout) < 0 && errno != EINTR) return false;
  TakeEvents();
  // Tested again because the events just taken may have reported the window's destruction.
  return !m_gone && !xcb_connection_has_error(m_x->c);
}

}  // namespace win::live

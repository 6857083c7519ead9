#pragma once
// X events into the desktop's input path (the scripted input calls of win/Desktop.h), and
// what else they ask of the window: a close, an exposure, a new size.
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <win/WinDef.h>

#include <optional>
#include <vector>

namespace win::live {

struct EventOutcome {
  bool close = false;        // the window manager's close
  bool destroyed = false;    // another client destroyed the window
  bool focusLost = false;    // the keyboard focus went to another application
  bool exposed = false;      // the window needs its pixels again
  bool bareDesktop = false;  // a right click where no window is (and none has the capture)
  int width = 0;             // a new size, 0 when unchanged
  int height = 0;
};

class EventInput {
 public:
  explicit EventInput(xcb_connection_t* connection) : m_symbols(xcb_key_symbols_alloc(connection)) {}
  ~EventInput() { xcb_key_symbols_free(m_symbols); }
  EventInput(const EventInput&) = delete;
  EventInput& operator=(const EventInput&) = delete;

  // The events in their order; consecutive motions count as their last one, and the
  // release and press an auto-repeating key sends as one more press.
  EventOutcome Translate(const std::vector<xcb_generic_event_t*>& events, xcb_atom_t deleteWindow);

 private:
  void Key(const xcb_key_press_event_t& event, bool down);
  void Button(const xcb_button_press_event_t& event, bool down);
  void MoveTo(int x, int y);
  xcb_key_symbols_t* m_symbols;
  std::optional<POINT> m_fed;  // where the last move this input queued goes
};

}  // namespace win::live

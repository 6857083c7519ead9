#include "EventInput.h"

#include <win/Desktop.h>

#include "KeyMap.h"

namespace win::live {

namespace {

constexpr std::uint8_t kEventMask = 0x7F;  // the high bit marks events sent by a client

std::uint8_t TypeOf(const xcb_generic_event_t* e) { return e->response_type & kEventMask; }

}  // namespace

// Compared with where the last queued move goes, not with the cursor: moves queued in this
// batch are not delivered yet.
void EventInput::MoveTo(int x, int y) {
  if (m_fed && m_fed->x == x && m_fed->y == y) return;
  m_fed = POINT{x, y};
  xev::MoveMouse(x, y);
}

void EventInput::Button(const xcb_button_press_event_t& event, bool down) {
  MoveTo(event.event_x, event.event_y);
  switch (event.detail) {
    case 1:
      down ? xev::ButtonDown(xev::MouseButton::Left) : xev::ButtonUp(xev::MouseButton::Left);
      break;
    case 2:
      down ? xev::ButtonDown(xev::MouseButton::Middle) : xev::ButtonUp(xev::MouseButton::Middle);
      break;
    case 3:
      down ? xev::ButtonDown(xev::MouseButton::Right) : xev::ButtonUp(xev::MouseButton::Right);
      break;
    case 4:  // the wheel away from the user: a press per notch, the release means nothing
    case 5:
      if (down) xev::Wheel(event.detail == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
      break;
    default:  // sideways scrolling and extra buttons have no messages here
      break;
  }
}

namespace {

// Keys and buttons held when the window lost the focus would stay down forever.
void ReleaseEverything() {
  BYTE keys[256];
  GetKeyboardState(keys);
  for (int vk = 1; vk < 256; ++vk) {
    if (!(keys[vk] & 0x80)) continue;
    if (vk == VK_LBUTTON)
      xev::ButtonUp(xev::MouseButton::Left);
    else if (vk == VK_RBUTTON)
      xev::ButtonUp(xev::MouseButton::Right);
    else if (vk == VK_MBUTTON)
      xev::ButtonUp(xev::MouseButton::Middle);
    else if (vk != VK_LSHIFT && vk != VK_RSHIFT && vk != VK_LCONTROL && vk != VK_RCONTROL && vk != VK_LMENU &&
             vk != VK_RMENU)
      xev::KeyUp(vk);
  }
}

}  // namespace

void EventInput::Key(const xcb_key_press_event_t& event, bool down) {
  const xcb_keysym_t base = xcb_key_symbols_get_keysym(m_symbols, event.detail, 0);
  if (const int vk = VirtualKeyOfKeysym(base)) {
    // The key types its US-layout character through TranslateMessage.
    down ? xev::KeyDown(vk) : xev::KeyUp(vk);
    return;
  }
  if (!down) return;
  const bool shift = (event.state & XCB_MOD_MASK_SHIFT) != 0;
  xcb_keysym_t typed = xcb_key_symbols_get_keysym(m_symbols, event.detail, shift ? 1 : 0);
  if (typed == XCB_NO_SYMBOL) typed = base;
  if (const int ch = CharacterOfKeysym(typed); ch >= 0) xev::TypeCharacter(static_cast<unsigned char>(ch));
}

EventOutcome EventInput::Translate(const std::vector<xcb_generic_event_t*>& events, xcb_atom_t deleteWindow) {
  EventOutcome outcome;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const xcb_generic_event_t* e = events[i];
    const xcb_generic_event_t* next = i + 1 < events.size() ? events[i + 1] : nullptr;
    switch (TypeOf(e)) {
      case XCB_MOTION_NOTIFY:
        if (next && TypeOf(next) == XCB_MOTION_NOTIFY) break;
        {
          const auto* m = reinterpret_cast<const xcb_motion_notify_event_t*>(e);
          MoveTo(m->event_x, m->event_y);
        }
        break;
      case XCB_ENTER_NOTIFY: {
        const auto* m = reinterpret_cast<const xcb_enter_notify_event_t*>(e);
        MoveTo(m->event_x, m->event_y);
        break;
      }
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE: {
        const auto* b = reinterpret_cast<const xcb_button_press_event_t*>(e);
        const POINT at{b->event_x, b->event_y};
        if (b->detail == 3 && !GetCapture() && !WindowFromPoint(at)) {
          if (TypeOf(e) == XCB_BUTTON_PRESS) outcome.bareDesktop = true;
          break;
        }
        Button(*b, TypeOf(e) == XCB_BUTTON_PRESS);
        break;
      }
      case XCB_KEY_RELEASE: {
        const auto* k = reinterpret_cast<const xcb_key_release_event_t*>(e);
        // Auto-repeat: a release followed at once by a press of the same key.
        if (next && TypeOf(next) == XCB_KEY_PRESS) {
          const auto* p = reinterpret_cast<const xcb_key_press_event_t*>(next);
          if (p->detail == k->detail && p->time == k->time) break;
        }
        Key(*k, false);
        break;
      }
      case XCB_KEY_PRESS:
        Key(*reinterpret_cast<const xcb_key_press_event_t*>(e), true);
        break;
      case XCB_FOCUS_OUT: {
        // Not for the focus passing inside the window, nor for a keyboard grab.
        const auto* f = reinterpret_cast<const xcb_focus_out_event_t*>(e);
        if (f->mode == XCB_NOTIFY_MODE_NORMAL && f->detail != XCB_NOTIFY_DETAIL_INFERIOR) {
          ReleaseEverything();
          outcome.focusLost = true;
        }
        break;
      }
      case XCB_DESTROY_NOTIFY:
        outcome.destroyed = true;
        break;
      case XCB_EXPOSE:
        outcome.exposed = true;
        break;
      case XCB_CONFIGURE_NOTIFY: {
        const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        outcome.width = c->width;
        outcome.height = c->height;
        break;
      }
      case XCB_MAPPING_NOTIFY:
        xcb_refresh_keyboard_mapping(
            m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(const_cast<xcb_generic_event_t*>(e)));
        break;
      case XCB_CLIENT_MESSAGE: {
        const auto* c = reinterpret_cast<const xcb_client_message_event_t*>(e);
        if (c->format == 32 && c->data.data32[0] == deleteWindow) outcome.close = true;
        break;
      }
      default:
        break;
    }
  }
  return outcome;
}

}  // namespace win::live

#pragma once
// The platform's standard cursors as X cursors from the core cursor font, made on first use.
#include <win/WinUser.h>
#include <xcb/xcb.h>

#include <map>

namespace win::live {

class CursorMap {
 public:
  explicit CursorMap(xcb_connection_t* connection) : m_connection(connection) {}
  ~CursorMap();
  CursorMap(const CursorMap&) = delete;
  CursorMap& operator=(const CursorMap&) = delete;

  // The X cursor for a platform cursor; the arrow's for one that is not standard.
  xcb_cursor_t CursorOf(HCURSOR cursor);

 private:
  xcb_connection_t* m_connection;
  xcb_font_t m_font = 0;
  std::map<int, xcb_cursor_t> m_made;  // by glyph
};

}  // namespace win::live

#pragma once
// Putting rectangles of the desktop's screen into the X window: through a shared-memory
// image when the server has MIT-SHM and shares memory with us, else with PutImage requests
// cut to the server's request size.
#include <win/Desktop.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace win::live {

class Presenter {
 public:
  Presenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth, bool tryShm);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Puts `rects` (screen coordinates, cut to the screen) of `screen` into the window and
  // waits until the server has them, so that the next frame may reuse the memory.
  void Put(const xev::ScreenPixels& screen, const std::vector<RECT>& rects);
  bool UsesShm() const { return m_shmId >= 0; }

 private:
  void AttachShm(int width, int height);
  void DetachShm();
  void PutShm(const xev::ScreenPixels& screen, const RECT& r);
  void PutPlain(const xev::ScreenPixels& screen, const RECT& r);

  xcb_connection_t* m_connection;
  xcb_window_t m_window;
  xcb_gcontext_t m_gc;
  std::uint8_t m_depth;
  bool m_shmAvailable = false;
  int m_shmId = -1;
  std::uint32_t m_shmSegment = 0;
  std::uint32_t* m_shmPixels = nullptr;
  int m_shmWidth = 0, m_shmHeight = 0;
  std::vector<std::uint32_t> m_rows;  // a band of a rectangle for PutImage
};

}  // namespace win::live

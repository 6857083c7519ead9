/*
 * Copies changed rectangles of the screen's pixels into an X window, by one of two paths. Put
 * creates or replaces a shared segment of the screen's size when needed, clips each rectangle and
 * sends it through the segment, or in PutImage bands when there is none. A failed attach clears
 * m_shmAvailable for the rest of the object's life, so later frames take the plain path without
 * trying again. The connection must outlive the object, whose destructor still sends requests.
 */
#include "Presenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace win::live {

namespace {

// A rectangle wholly outside comes back inverted, not empty: left 700, right 720 on a 640 wide
// screen gives left 700, right 640. Callers must therefore test left >= right and top >= bottom.
RECT Clip(const RECT& r, int width, int height) {
  return RECT{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, width),
              std::min<LONG>(r.bottom, height)};
}

// A round trip: the server has handled every request sent before it.
void Sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

}  // namespace

Presenter::Presenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth, bool tryShm)
    : m_connection(connection), m_window(window), m_gc(xcb_generate_id(connection)), m_depth(depth) {
  const std::uint32_t noExposures = 0;
  xcb_create_gc(m_connection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  if (!tryShm) return;
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_connection, &xcb_shm_id);
  // This only says that the extension exists. Whether the server can reach our memory shows when
  // the first Put attaches a segment, as the size is not known before.
  m_shmAvailable = ext && ext->present;
}

Presenter::~Presenter() {
  DetachShm();
  xcb_free_gc(m_connection, m_gc);
}

void Presenter::AttachShm(int width, int height) {
  DetachShm();
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  m_shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (m_shmId < 0) {
    m_shmAvailable = false;
    return;
  }
  void* memory = shmat(m_shmId, nullptr, 0);
  m_shmSegment = xcb_generate_id(m_connection);
  // The checked attach waits for the server's answer, so a refusal is known before any image
  // relies on the segment. The last argument makes the server's mapping read-only.
  xcb_generic_error_t* error =
      memory == reinterpret_cast<void*>(-1)
          ? nullptr
          : xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, m_shmSegment,
                                                                   static_cast<std::uint32_t>(m_shmId), 1));
  // Marked for removal now: it goes when both sides have let go, also if we crash.
  shmctl(m_shmId, IPC_RMID, nullptr);
  if (memory == reinterpret_cast<void*>(-1) || error) {
    // A server on another machine cannot see our memory.
    std::free(error);
    if (memory != reinterpret_cast<void*>(-1)) shmdt(memory);
    m_shmId = -1;
    m_shmAvailable = false;
    return;
  }
  m_shmPixels = static_cast<std::uint32_t*>(memory);
  m_shmWidth = width;
  m_shmHeight = height;
}

void Presenter::DetachShm() {
  if (m_shmId < 0) return;
  xcb_shm_detach(m_connection, m_shmSegment);
  // The server has handled the detach, and the image requests sent before it, by the time our own
  // mapping goes.
  Sync(m_connection);
  shmdt(m_shmPixels);
  m_shmId = -1;
  m_shmPixels = nullptr;
}

void Presenter::Put(const xev::ScreenPixels& screen, const std::vector<RECT>& rects) {
  // The segment has the screen's row length, so a new size needs a new one. If attaching fails,
  // m_shmId stays -1 and the loop below uses PutPlain for this same frame.
  if (m_shmAvailable && (m_shmId < 0 || m_shmWidth != screen.width || m_shmHeight != screen.height))
    AttachShm(screen.width, screen.height);
  for (const RECT& rect : rects) {
    const RECT r = Clip(rect, screen.width, screen.height);
    if (r.left >= r.right || r.top >= r.bottom) continue;
    if (UsesShm())
      PutShm(screen, r);
    else
      PutPlain(screen, r);
  }
  Sync(m_connection);
}

void Presenter::PutShm(const xev::ScreenPixels& screen, const RECT& r) {
  const std::size_t width = static_cast<std::size_t>(r.right - r.left);
  for (int y = r.top; y < r.bottom; ++y) {
    const std::size_t offset =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(r.left);
    // Segment and screen share one layout, so one offset serves both: row 2, column 10 of an 800
    // wide screen is pixel 1610.
    std::memcpy(m_shmPixels + offset, screen.pixels + offset, width * 4);
  }
  // No completion event is requested; the round trip at the end of Put takes its place.
  xcb_shm_put_image(m_connection, m_window, m_gc, static_cast<std::uint16_t>(screen.width),
                    static_cast<std::uint16_t>(screen.height), static_cast<std::uint16_t>(r.left),
                    static_cast<std::uint16_t>(r.top), static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(r.bottom - r.top), static_cast<std::int16_t>(r.left),
                    static_cast<std::int16_t>(r.top), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_shmSegment, 0);
}

void Presenter::PutPlain(const xev::ScreenPixels& screen, const RECT& r) {
  const std::size_t width = static_cast<std::size_t>(r.right - r.left);
  // A request holds at most the server's maximum length (in 4-byte units) with its header.
  const std::size_t maxBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(m_connection)) * 4 - 64;
  // With a maximum of 65535 units, maxBytes is 262076; rows of 800 pixels take 3200 bytes, so a
  // band has 81 rows and a 200-row rectangle goes out as 81, 81 and 38. The lower bound of 1 keeps
  // the loop advancing.
  const int band = static_cast<int>(std::max<std::size_t>(1, maxBytes / (width * 4)));
  for (int top = r.top; top < r.bottom; top += band) {
    const int rows = std::min(band, static_cast<int>(r.bottom) - top);
    m_rows.resize(width * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
      std::memcpy(m_rows.data() + static_cast<std::size_t>(y) * width,
                  screen.pixels + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(screen.width) +
                      static_cast<std::size_t>(r.left),
                  width * 4);
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, static_cast<std::uint16_t>(width),
                  static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(top),
                  0, m_depth, static_cast<std::uint32_t>(m_rows.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(m_rows.data()));
  }
}

}  // namespace win::live

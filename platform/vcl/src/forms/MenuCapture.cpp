#include <vcl/MenuCapture.h>

#include <vcl/Forms.h>
#include <win/Desktop.h>

namespace vcl {

namespace {

// The menu loop's rest handler for one capture, removed again however the capture ends (Open
// may raise).
class TRestHandler {
 public:
  explicit TRestHandler(std::function<void()> Handler) { win::xev::SetMenuRestHandler(std::move(Handler)); }
  ~TRestHandler() { win::xev::SetMenuRestHandler(nullptr); }
  TRestHandler(const TRestHandler&) = delete;
  TRestHandler& operator=(const TRestHandler&) = delete;
};

}  // namespace

bool CaptureOpenMenu(const std::function<void()>& Open, const String& Png,
                     const std::vector<std::function<void()>>& Steps) {
  std::size_t next = 0;
  bool saved = false;
  TRestHandler rest([&] {
    if (next < Steps.size())
      Steps[next++]();
    else if (next++ == Steps.size())
      saved = Png.empty() || win::xev::SaveScreenPng(Png);
  });
  Open();
  Application->ProcessMessages();
  return saved;
}

}  // namespace vcl

/*
 * Remembers the last unpaired press and compares each new one with it; a match clears the memory,
 * anything else replaces it.
 */
#include "input/DoubleClick.h"

#include <cstdlib>
#include <optional>

namespace win::detail {

namespace {

std::optional<ButtonPress>& LastPress() {
  static std::optional<ButtonPress> last;
  return last;
}

bool Completes(const ButtonPress& first, const ButtonPress& second) {
  // The unsigned time difference stays right when the clock wraps. Halving the metrics gives the
  // reach on either side: a width of 4 allows 2 pixels left or right.
  return first.hwnd == second.hwnd && first.button == second.button && first.client == second.client &&
         second.time - first.time <= GetDoubleClickTime() &&
         std::abs(second.pt.x - first.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(second.pt.y - first.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

}  // namespace

bool IsDoubleClick(const ButtonPress& press) {
  std::optional<ButtonPress>& last = LastPress();
  const bool dbl = last && Completes(*last, press);
  if (dbl)
    last.reset();
  else
    last = press;
  return dbl;
}

void ForgetLastPress() { LastPress().reset(); }

}  // namespace win::detail

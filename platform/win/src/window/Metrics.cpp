// System metrics of the classic Windows look at 96 dots per inch; the screen is the
// headless desktop's.
#include <win/Desktop.h>
#include <win/WinBase.h>
#include <win/WinUser.h>

#include <algorithm>

namespace win {

int WINAPI GetSystemMetrics(int index) {
  const SIZE screen = xev::GetDesktopSize();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
      return screen.cx;
    case SM_CYSCREEN:
      return screen.cy;
    // The height left below a caption: a screen 600 high gives 581.
    case SM_CYFULLSCREEN:
      return screen.cy - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXMAXIMIZED:
      // A maximized window's frame hangs over the screen on both sides, so a screen 800 wide gives
      // 808.
      return screen.cx + 2 * GetSystemMetrics(SM_CXFRAME);
    case SM_CYMAXIMIZED:
      return screen.cy + 2 * GetSystemMetrics(SM_CYFRAME);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
      return 16;
    case SM_CYCAPTION:
      // Includes the separator row at the bottom; ComputeFrame's caption rectangle is therefore 18
      // high.
      return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CYMENU:
      return 19;
    case SM_CXSIZE:
    case SM_CYSIZE:
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
      // ComputeFrame takes 2 off the width, which makes an ordinary caption button 16 wide.
      return 18;
    case SM_CYSMCAPTION:
      return 15;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
      return 12;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
      return 13;
    case SM_CXMIN:
      return 112;
    case SM_CYMIN:
      return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return 4;
    case SM_CMONITORS:
      return 1;
    case SM_SWAPBUTTON:
    case SM_MENUDROPALIGNMENT:
      return 0;
    default:
      // An unknown index gives 0 and sets no error, so callers can't tell it from a metric that is
      // really 0.
      return 0;
  }
}

namespace {

constexpr UINT kDefaultDoubleClickTime = 500;
constexpr UINT kLongestDoubleClickTime = 5000;  // Windows takes no longer one
constexpr DWORD kDefaultMenuShowDelay = 400;

UINT& DoubleClickTime() {
  static UINT ms = kDefaultDoubleClickTime;
  return ms;
}

}  // namespace

UINT WINAPI GetDoubleClickTime() { return DoubleClickTime(); }

BOOL WINAPI SetDoubleClickTime(UINT ms) {
  // Zero brings back the default of 500, and longer times are cut: 9000 becomes 5000.
  DoubleClickTime() = ms ? std::min(ms, kLongestDoubleClickTime) : kDefaultDoubleClickTime;
  return TRUE;
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT uiParam, LPVOID param, UINT) {
  // Lives as long as the process; setting it writes nothing to a user profile.
  static DWORD menuShowDelay = kDefaultMenuShowDelay;
  switch (action) {
    case SPI_GETMENUSHOWDELAY:
      // A null pointer leaves the switch and ends in the same error as an unknown action.
      if (!param) break;
      *static_cast<DWORD*>(param) = menuShowDelay;
      return TRUE;
    case SPI_SETMENUSHOWDELAY:
      // The new delay comes in `uiParam` itself, not through `param`, and is stored without a
      // range check.
      menuShowDelay = uiParam;
      return TRUE;
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

// Makes no sound but reports success, so callers carry on as usual.
BOOL WINAPI MessageBeep(UINT) { return TRUE; }

}  // namespace win

/*
 * Keeps the last error code separately for each thread, starting at ERROR_SUCCESS.
 */
#include <win/WinBase.h>

namespace win {

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}  // namespace

DWORD WINAPI GetLastError() { return lastError; }

void WINAPI SetLastError(DWORD errorCode) { lastError = errorCode; }

}  // namespace win

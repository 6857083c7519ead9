#pragma once
// WH_GETMESSAGE hooks of the thread.
#include <win/WinUser.h>

namespace win::detail {

// Offers a message just removed from the queue to the hook chain, the hook installed last
// first; a hook may change the message (a blanked MSG is dispatched to no window).
void RunGetMessageHooks(MSG* msg);

}  // namespace win::detail

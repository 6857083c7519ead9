#pragma once
// WH_GETMESSAGE hooks of the thread.
#include <win/WinUser.h>

namespace win::detail {

// Offers a message just peeked at or removed from the queue to the hook chain, the hook
// installed last first, with PM_REMOVE or PM_NOREMOVE as wParam; a hook may change the
// message returned (a blanked MSG is dispatched to no window), never the queued one.
void RunGetMessageHooks(MSG* msg, bool removed);

}  // namespace win::detail

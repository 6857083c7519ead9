#pragma once
// The entry record the package fills: MENUITEMINFOA without its last field (hbmpItem, which
// the entries leave unset): 44 bytes on 32-bit Windows, 72 on 64-bit, where a 32-bit size is
// rejected and the entry never made.
#include <win/WinMenu.h>

#include <cstddef>

constexpr win::UINT kEntryRecordSize = offsetof(win::MENUITEMINFOA, hbmpItem);

#pragma once
// The flag tables of native entries, indexed by a Boolean (False, True) or by TXEVMenuBreak.
// The old-style tables serve the older insertion call (InsertMenuA) and the in-place state
// updates of the Checked and Enabled setters (CheckMenuItem, EnableMenuItem); the others fill
// the type and state words of the entry record (InsertMenuItemA, and SetMenuItemInfoA when
// every entry is re-flagged).
#include <array>

#include <win/WinMenu.h>

#include <XEVMenuTypes.h>

using TBoolFlags = std::array<win::DWORD, 2>;
using TBreakFlags = std::array<win::DWORD, 3>;

constexpr TBoolFlags CheckedOldStyleFlags = {0, win::MF_CHECKED};
constexpr TBoolFlags EnabledOldStyleFlags = {win::MF_GRAYED | win::MF_DISABLED, 0};
constexpr TBreakFlags BreakOldStyleFlags = {0, win::MF_MENUBREAK, win::MF_MENUBARBREAK};
constexpr TBoolFlags DividerOldStyleFlags = {0, win::MF_SEPARATOR};
constexpr TBreakFlags BreakFlags = {0, win::MFT_MENUBREAK, win::MFT_MENUBARBREAK};
constexpr TBoolFlags CheckedFlags = {0, win::MFS_CHECKED};
constexpr TBoolFlags DefaultFlags = {0, win::MFS_DEFAULT};
constexpr TBoolFlags EnabledFlags = {win::MFS_GRAYED, 0};
constexpr TBoolFlags RadioFlags = {0, win::MFT_RADIOCHECK};
constexpr TBoolFlags DividerFlags = {0, win::MFT_SEPARATOR};
constexpr TBoolFlags OwnerDrawFlags = {0, win::MFT_OWNERDRAW};

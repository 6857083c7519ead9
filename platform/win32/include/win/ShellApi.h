#pragma once
// The shell: the SDK's ShellExecuteA, mapped into namespace win. (The headless platform's
// request log has no counterpart: the real call opens its target.)
#include <win/Win32Api.h>

#pragma once
// The shell's ShellExecuteA. There is no shell on the headless desktop: a request is recorded,
// and when an opener program is set (win::xev::SetShellOpener) the target is handed to it as
// a single argument of a spawned process, never through a command interpreter, so a target
// cannot inject commands.
#include <win/WinDef.h>

#include <string>
#include <vector>

namespace win {

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_NOASSOC = 31;

// A value above 32 on success; SE_ERR_FNF for an empty target, SE_ERR_NOASSOC when the
// opener cannot be started.
HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                               INT showCommand);

}  // namespace win

namespace win::xev {

struct ShellRequest {
  std::string operation;
  std::string file;
  std::string parameters;
};

// The program that opens shell targets; empty (the default) records requests only.
void SetShellOpener(const std::string& program);
const std::vector<ShellRequest>& ShellRequests();
void ClearShellRequests();

}  // namespace win::xev

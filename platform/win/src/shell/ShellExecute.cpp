#include <spawn.h>
#include <sys/wait.h>

#include <win/ShellApi.h>

#include <vector>

extern char** environ;

namespace win {
namespace {

struct ShellState {
  std::string opener;
  std::vector<xev::ShellRequest> requests;
  std::vector<pid_t> running;  // openers not reaped yet
};

ShellState& State() {
  static ShellState state;
  return state;
}

HINSTANCE ShellResult(int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); }

// Openers that have ended are reaped at the next request, so none is left as a zombie.
void ReapOpeners(ShellState& state) {
  std::erase_if(state.running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Starts the opener with the target as its only argument. The shell returns once the program
// runs; it does not wait for it to end.
bool SpawnOpener(ShellState& state, const std::string& target) {
  std::vector<char*> argv{const_cast<char*>(state.opener.c_str()), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, state.opener.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  state.running.push_back(pid);
  return true;
}

}  // namespace

HINSTANCE WINAPI ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR, INT) {
  if (!file || !*file) return ShellResult(SE_ERR_FNF);
  ShellState& state = State();
  ReapOpeners(state);
  state.requests.push_back({operation ? operation : "", file, parameters ? parameters : ""});
  if (!state.opener.empty() && !SpawnOpener(state, file)) return ShellResult(SE_ERR_NOASSOC);
  return ShellResult(42);
}

}  // namespace win

namespace win::xev {

void SetShellOpener(const std::string& program) { State().opener = program; }
const std::vector<ShellRequest>& ShellRequests() { return State().requests; }
void ClearShellRequests() { State().requests.clear(); }

}  // namespace win::xev

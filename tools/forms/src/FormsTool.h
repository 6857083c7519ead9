#pragma once
// The commands of xev-forms, run with the arguments after the program's name. Results go to Out,
// errors and progress to Err. The exit status: 0 when every file was fine, 1 when a file has a
// problem (it could not be read, or reading it met errors), 2 for a command line that makes no
// sense.
#include <ostream>
#include <string>
#include <vector>

int RunFormsTool(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

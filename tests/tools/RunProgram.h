#pragma once
// Runs a program of the tree as a shell would, in a folder of its own, and keeps what it said.
#include <filesystem>
#include <string>

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string output;  // standard output and standard error together
};

// Runs `Program Arguments` (Arguments as the shell reads them) with Folder as the current folder.
ProgramRun RunProgram(const std::string& Program, const std::string& Arguments, const std::filesystem::path& Folder);

// A new empty folder Name under the temporary folder, of this process alone (test runs of other
// build trees may run at the same time).
std::filesystem::path FreshFolder(const std::string& Name);

/*
 * Hands a command line to the shell through popen, gathers what it prints until the pipe closes,
 * then decodes the wait status.
 */
#include "RunProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

ProgramRun RunProgram(const std::string& Program, const std::string& Arguments, const std::filesystem::path& Folder) {
  const std::string command = "cd '" + Folder.string() + "' && '" + Program + "' " + Arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk;
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  // Reaching end of file first matters: a program with much to say would block on a full pipe.
  const int status = pclose(pipe);
  if (status != -1 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

std::filesystem::path FreshFolder(const std::string& Name) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / (Name + "-" + std::to_string(getpid()));
  // A process id can come round again, so a leftover folder of the same name is cleared first.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

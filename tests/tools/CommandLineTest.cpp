// The programs' command lines: --help answers and changes nothing, an unknown option is refused
// with a clear error and exit status 2, before anything is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunProgram.h"

namespace {

struct Case {
  const char* program;
  const char* arguments;
  int status;
  const char* says;
};

TEST(CommandLine, HelpAnswersAndUnknownOptionsAreRefused) {
  const Case cases[] = {
      {XEV_DEMO, "--help", 0, "usage: xev-demo [OUTPUT-DIR]"},
      {XEV_DEMO, "-h", 0, "usage: xev-demo [OUTPUT-DIR]"},
      {XEV_DEMO, "--frobnicate", 2, "xev-demo: unknown option '--frobnicate'"},
      {XEV_DEMO, "one two", 2, "xev-demo: one output folder only, not also 'two'"},
      {XEV_DEMO, "--live builder :1 :2", 2, "xev-demo: --live takes one DISPLAY at most"},
      {XEV_HELLO, "--help", 0, "usage: hello [OUTPUT-DIR]"},
      {XEV_HELLO, "-x", 2, "hello: unknown option '-x'"},
      {XEV_HELLO, "one two", 2, "hello: one output folder only"},
      {XEV_FORMS, "--help", 0, "usage: xev-forms COMMAND [OPTIONS] FILE..."},
      {XEV_FORMS, "--frobnicate", 2, "xev-forms: unknown command '--frobnicate'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
    const std::filesystem::path folder = FreshFolder("xev-command-line");
    const ProgramRun run = RunProgram(c.program, c.arguments, folder);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    // Nothing written: no folder named after an option, no gallery, no picture.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
}

}  // namespace

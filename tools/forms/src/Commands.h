#pragma once
// What the commands of xev-forms share: the parsed command line, the loop over the files with its
// progress and error reports, and the way a problem's place is written.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <vcl/Filer.h>

#include "FormsTool.h"

struct TCommandLine {
  std::string Command;
  std::vector<std::string> Files;
  bool Json = false;
  bool Help = false;
  std::string Output;  // -o
  std::string To;      // convert --to
  std::string Style;   // render --style
  std::string Base;    // --base: the ancestor form read first
};

// "FILE:LINE: Form1.Font.Charset: problem", or "FILE: byte N: ..." for a binary file.
std::string DescribeProblem(const vcl::TReadPlace& Place, const std::string& Problem);

// Runs Each for every file of the line (progress on Err when there are several); a failure is
// reported on Err with its place and turns Status into kExitProblems.
void ForEachFile(const TCommandLine& Line, std::ostream& Err, const std::function<void(const std::string&)>& Each,
                 int& Status);

int MenusCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err);
int CheckCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err);
int ConvertCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err);
int RenderCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err);

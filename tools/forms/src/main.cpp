// xev-forms: form files shown as menu trees, rendered as pictures, converted and checked.
#include <iostream>
#include <string>
#include <vector>

#include "FormsTool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return RunFormsTool(args, std::cout, std::cerr);
}

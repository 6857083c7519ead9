#pragma once
// The package's exception classes. Their messages come from XEVMenuConst.
#include <vcl/System.h>

class EXEVMenuError : public vcl::Exception {
 public:
  using Exception::Exception;
};

class EDuplicateMainMenu : public vcl::Exception {
 public:
  using Exception::Exception;
};

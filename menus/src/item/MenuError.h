#pragma once
// Raising the package's menu errors with their resource-string messages.
#include <vcl/Resources.h>

#include <XEVMenuErrors.h>

[[noreturn]] inline void RaiseMenuError(const vcl::TResStringRec& Message) {
  throw EXEVMenuError(vcl::LoadResString(&Message));
}

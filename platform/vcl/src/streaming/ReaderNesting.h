#pragma once
// Counts how deep the reader is inside nested objects and values, so that a damaged file that
// nests without end fails cleanly instead of exhausting the stack.
#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "FormLimits.h"

namespace vcl {

class TReader::TNesting {
 public:
  explicit TNesting(TReader& Reader) : FReader(Reader) {
    if (++FReader.FDepth > detail::kMaxFormNesting) {
      --FReader.FDepth;
      FReader.Corrupt("Objects or values nest too deeply");
    }
  }
  ~TNesting() { --FReader.FDepth; }
  TNesting(const TNesting&) = delete;
  TNesting& operator=(const TNesting&) = delete;

 private:
  TReader& FReader;
};

}  // namespace vcl

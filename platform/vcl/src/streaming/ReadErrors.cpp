// The places of reading problems: which file, component, property and position they were met at.
#include <algorithm>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

namespace vcl {

String TReadPlace::ToString() const {
  String what = Component;
  if (!Property.empty()) what += "." + Property;
  String at = Line > 0 ? Format("line %d", Line) : Format("byte %d", Offset);
  if (what.empty()) return FileName.empty() ? "form data at " + at : FileName + " at " + at;
  return what + " at " + at + (FileName.empty() ? String() : " of " + FileName);
}

// The base class is built first, so the message is composed before Place and Problem are moved
// into the fields.
EFormReadError::EFormReadError(TReadPlace Place, String Problem)
    : EReadError("Error reading " + Place.ToString() + ": " + Problem),
      FPlace(std::move(Place)),
      FProblem(std::move(Problem)) {}

int TFormLineMap::LineOf(Int64 Offset) const {
  auto after = std::upper_bound(FEntries.begin(), FEntries.end(), Offset,
                                [](Int64 Value, const std::pair<Int64, int>& Entry) { return Value < Entry.first; });
  return after == FEntries.begin() ? 0 : std::prev(after)->second;
}

void TReader::Place(Int64 Offset) {
  FErrorPlace = {FFileName, FComponentPlace, FPropertyPlace, Offset, FLineMap ? FLineMap->LineOf(Offset) : 0};
}

// True means that the handler took the problem and reading may go on; callers follow a false with
// Raise.
bool TReader::Offer(const String& Problem, Int64 Offset) {
  Place(Offset);
  return Error(Problem);
}

void TReader::Raise(const String& Problem, Int64 Offset) {
  Place(Offset);
  throw EFormReadError(FErrorPlace, Problem);
}

void TReader::Corrupt(const String& What) { Raise(What, FStream.Position()); }

}  // namespace vcl

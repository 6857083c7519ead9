/*
 * Words a problem together with its place, and runs a command file by file so that an exception in
 * one is reported and the rest still get their turn.
 */
#include "Commands.h"

std::string DescribeProblem(const vcl::TReadPlace& Place, const std::string& Problem) {
  std::string text = Place.FileName;
  // A line of 0 means that none is known, as for a binary file, so the byte offset stands in.
  if (Place.Line > 0)
    text.append(":").append(std::to_string(Place.Line)).append(":");
  else
    text.append(": byte ").append(std::to_string(Place.Offset)).append(":");
  if (!Place.Component.empty())
    text += " " + Place.Component + (Place.Property.empty() ? "" : "." + Place.Property) + ":";
  return text + " " + Problem;
}

void ForEachFile(const TCommandLine& Line, std::ostream& Err, const std::function<void(const std::string&)>& Each,
                 int& Status) {
  const std::size_t count = Line.Files.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& path = Line.Files[i];
    if (count > 1) Err << "[" << i + 1 << "/" << count << "] " << path << "\n";
    // Only EFormReadError carries a place, so it is caught ahead of the general handlers. Status
    // is never set back to success.
    try {
      Each(path);
    } catch (const vcl::EFormReadError& e) {
      Err << DescribeProblem(e.Place(), e.Problem()) << "\n";
      Status = kExitProblems;
    } catch (const vcl::Exception& e) {
      Err << e.Message() << "\n";
      Status = kExitProblems;
    } catch (const std::exception& e) {
      Err << path << ": " << e.what() << "\n";
      Status = kExitProblems;
    }
  }
}

// xev-forms check: reads each file as the package would and reports every problem with its place.
#include "Commands.h"
#include "FormReading.h"

namespace {

// Counts the items below `Item` at every depth but not `Item` itself: a menu whose one entry has
// two subitems gives 1 + 2 = 3, and an empty menu gives 0.
int CountItems(TXEVMenuItem* Item) {
  int count = 0;
  for (int i = 0; i < Item->Count(); ++i) count += 1 + CountItems(Item->Items(i));
  return count;
}

}  // namespace

int CheckCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  int status = kExitOk;
  ForEachFile(
      Line, Err,
      [&](const std::string& Path) {
        std::unique_ptr<TReadForm> read = ReadFormAsPackage(Path, Line.Base);
        int counts[3] = {0, 0, 0};
        // A problem's Kind indexes both the labels and the counts, so this order must match the
        // values of Error, Warning and Note.
        static const char* const kLabels[] = {"error: ", "warning: ", "note: "};
        for (const TReadProblem& problem : read->Problems) {
          Err << DescribeProblem(problem.Place, kLabels[problem.Kind] + problem.Problem) << "\n";
          ++counts[problem.Kind];
        }
        const int errors = counts[TReadProblem::Error];
        int menus = 0, items = 0;
        if (read->MainMenu) ++menus, items += CountItems(read->MainMenu->Items());
        for (TXEVPopupMenu* popup : read->Popups) ++menus, items += CountItems(popup->Items());
        Out << Path << ": " << (errors ? std::to_string(errors) + " errors" : "ok") << ", " << menus << " menus with "
            << items << " items";
        if (counts[TReadProblem::Warning]) Out << ", " << counts[TReadProblem::Warning] << " properties skipped";
        if (counts[TReadProblem::Note]) Out << ", " << counts[TReadProblem::Note] << " notes";
        Out << "\n";
        // Problems collected in the result throw nothing, so ForEachFile does not see them and the
        // status is set here. Warnings and notes leave it alone, and a later good file does not
        // reset it.
        if (errors) status = kExitProblems;
      },
      status);
  return status;
}

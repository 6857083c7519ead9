#include "FormReading.h"

#include <vcl/Packages.h>
#include <vcl/SysUtils.h>

#include <set>

namespace {

void EnsurePackages() {
  static bool loaded = false;
  if (loaded) return;
  vcl::InitializePackages();
  loaded = true;
}

bool Starts(const std::string& Text, const char* Prefix) { return Text.rfind(Prefix, 0) == 0; }
bool Ends(const std::string& Text, const std::string& Suffix) {
  return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
}

// Skipped holds the components skipped with their classes; a reference to one of them, or to a
// component of another form or data module (not in memory), is what the file lacks, not a fault.
TReadProblem::TKind KindOf(const std::string& Problem, const std::set<std::string>& Skipped, vcl::TComponent* Root) {
  if ((Starts(Problem, "Class ") && Ends(Problem, " not found")) || Starts(Problem, "Ancestor for "))
    return TReadProblem::Note;
  if (Starts(Problem, "Component ") && Ends(Problem, " not found")) {
    const std::string name = Problem.substr(10, Problem.size() - 10 - 10);
    const std::string first = name.substr(0, name.find('.'));
    if (Skipped.count(vcl::UpperCase(first))) return TReadProblem::Note;
    if (first.size() < name.size() && !Root->FindComponent(first)) return TReadProblem::Note;
  }
  if (Starts(Problem, "Property ") && Ends(Problem, " does not exist")) return TReadProblem::Warning;
  return TReadProblem::Error;
}

void ReadInto(const std::string& Path, TReadForm& Read) {
  std::unique_ptr<TFormFile> file = LoadFormFile(Path);
  std::unique_ptr<vcl::TReader> reader = file->NewReader();
  // The components skipped with their unregistered classes, whose references cannot resolve.
  std::set<std::string> skipped;
  reader->OnError = [&Read, &skipped](vcl::TReader* Reader, const vcl::String& Message, bool& Handled) {
    const TReadProblem::TKind kind = KindOf(Message, skipped, Read.Form);
    if (kind == TReadProblem::Note && Starts(Message, "Class "))
      skipped.insert(vcl::UpperCase(Reader->ErrorPlace().Component));
    Read.Problems.push_back({Reader->ErrorPlace(), Message, kind});
    Handled = true;
  };
  reader->OnFindMethod = [](vcl::TReader*, const vcl::String&, vcl::TMethod&, bool& Error) { Error = false; };
  reader->ReadRootComponent(Read.Form);
}

}  // namespace

TReadForm::~TReadForm() { delete Form; }

std::unique_ptr<TReadForm> ReadFormAsPackage(const std::string& Path, const std::string& Base) {
  EnsurePackages();
  auto read = std::make_unique<TReadForm>();
  read->Form = new vcl::TForm(vcl::Application);
  if (!Base.empty()) {
    ReadInto(Base, *read);
    read->Problems.clear();  // the ancestor's own are its check's business
  }
  ReadInto(Path, *read);
  vcl::TForm* form = read->Form;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (vcl::TClass(form->Components(i)->ClassType()) == vcl::TMainMenu::ClassInfo()) {
      const vcl::String name = form->Components(i)->Name();
      // Takes the platform main menu over as it is made.
      read->MainMenu = new TXEVMainMenu(form);
      if (!name.empty()) read->MainMenu->SetName("XEV" + name);
      break;
    }
  read->Popups = TXEVPopupMenu::ConvertPopupMenus(form);
  // Converted at run time, the menus would keep the platform's font defaults, whose window text
  // is unreadable on the highlight; they start instead with the selected text of a menu dropped
  // in the designer, which a style file may still change.
  if (read->MainMenu) read->MainMenu->SelectedFont()->SetColor(vcl::clHighlightText);
  for (TXEVPopupMenu* popup : read->Popups) popup->SelectedFont()->SetColor(vcl::clHighlightText);
  return read;
}

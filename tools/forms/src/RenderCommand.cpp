// xev-forms render: each form's menus converted to package menus, opened on the headless desktop
// and captured: the menu bar, every submenu opened in turn, each popup menu with its submenus.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <win/Desktop.h>

#include "Commands.h"
#include "FormReading.h"
#include "MenuStyle.h"

namespace {

namespace fs = std::filesystem;

struct TPicture {
  std::string File;
  std::string Title;
};

// Runs the steps at the menu loop's successive idle reports; the loop ends as cancelled at the
// first report after the last.
class TIdleSteps {
 public:
  TIdleSteps(TXEVMenu* Menu, std::vector<std::function<void()>> Steps) : FMenu(Menu), FSteps(std::move(Steps)) {
    FMenu->Hook()->AfterMessage = TXEVMenuHookMsg(this, &TIdleSteps::AfterMessage);
  }
  ~TIdleSteps() { FMenu->Hook()->AfterMessage = nullptr; }
  TIdleSteps(const TIdleSteps&) = delete;
  TIdleSteps& operator=(const TIdleSteps&) = delete;
  bool Done() const { return FNext == FSteps.size(); }

 private:
  void AfterMessage(vcl::TMessage& Msg, bool&) {
    if (Msg.Msg == win::WM_ENTERIDLE && FNext < FSteps.size()) FSteps[FNext++]();
  }
  TXEVMenu* FMenu;
  std::vector<std::function<void()>> FSteps;
  std::size_t FNext = 0;
};

// The native position of Item among its parent's entries: hidden items have none.
int Position(TXEVMenuItem* Item) {
  TXEVMenuItem* parent = Item->Parent();
  int position = 0;
  for (int i = 0; i < parent->Count() && parent->Items(i) != Item; ++i) position += parent->Items(i)->Visible();
  return position;
}

void ClickEntry(win::HWND Bar, TXEVMenuItem* Item) {
  win::RECT r{};
  if (!win::GetMenuItemRect(Bar, Item->Parent()->Handle(), static_cast<win::UINT>(Position(Item)), &r))
    throw vcl::Exception("the entry " + Item->Caption() + " is not on the screen");
  win::xev::MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  win::xev::Click();
}

// The submenus that can be opened, parents before their children: visible, enabled, with a
// visible entry.
void Openable(TXEVMenuItem* Item, std::vector<std::vector<TXEVMenuItem*>>& Paths, std::vector<TXEVMenuItem*> Path) {
  for (int i = 0; i < Item->Count(); ++i) {
    TXEVMenuItem* child = Item->Items(i);
    bool shown = false;
    for (int k = 0; k < child->Count(); ++k) shown = shown || child->Items(k)->Visible();
    if (!child->Visible() || !child->Enabled() || !shown) continue;
    std::vector<TXEVMenuItem*> path = Path;
    path.push_back(child);
    Paths.push_back(path);
    Openable(child, Paths, path);
  }
}

std::string Trail(const std::vector<TXEVMenuItem*>& Path) {
  std::string trail;
  for (TXEVMenuItem* item : Path) {
    std::string caption = item->Caption();
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    trail += (trail.empty() ? "" : " > ") + caption;
  }
  return trail;
}

std::string HtmlText(const std::string& Text) {
  std::string out;
  for (char c : Text)
    out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
  return out;
}

class TRenderer {
 public:
  TRenderer(const fs::path& Dir, const std::string& Stem, TReadForm& Read) : FDir(Dir), FStem(Stem), FRead(Read) {}

  std::vector<TPicture> Run() {
    vcl::TForm* form = FRead.Form;
    form->SetBounds(8, 8, std::clamp(form->Width(), 360, 900), std::clamp(form->Height(), 260, 560));
    form->Show();
    vcl::Application->ProcessMessages();
    if (TXEVMainMenu* bar = FRead.MainMenu) {
      // The form with its bar, closed.
      const fs::path picture = Name(bar);
      if (!win::xev::SaveWindowPng(form->Handle(), picture.string()))
        throw vcl::Exception("cannot write " + picture.string());
      FPictures.push_back({picture.filename().string(), bar->Name() + ": the bar"});
      // Each bar entry's menu, and its submenus in turn while it is open.
      std::vector<std::vector<TXEVMenuItem*>> paths;
      Openable(bar->Items(), paths, {});
      for (const auto& top : paths) {
        if (top.size() != 1) continue;
        std::vector<std::vector<TXEVMenuItem*>> below{top};
        for (const auto& path : paths)
          if (path.size() > 1 && path[0] == top[0]) below.push_back(path);
        Open(bar, below, [this, item = top[0]] { ClickEntry(FRead.Form->Handle(), item); });
      }
    }
    for (TXEVPopupMenu* popup : FRead.Popups) {
      win::POINT at{40, 30};
      win::ClientToScreen(form->Handle(), &at);
      std::vector<std::vector<TXEVMenuItem*>> paths{{}};
      Openable(popup->Items(), paths, {});
      Open(popup, paths, [popup, at] { popup->Popup(at.x, at.y); });
    }
    form->Hide();
    return FPictures;
  }

 private:
  fs::path Name(TXEVMenu* Menu) {
    const std::string what =
        FPictures.empty() && vcl::Is<TXEVMainMenu>(Menu) ? "bar" : std::to_string(FPictures.size());
    return FDir / (FStem + "-" + Menu->Name() + "-" + what + ".png");
  }

  // Opens the menu (a bar entry clicked, or the popup popped up); at each idle report of its loop
  // the screen is captured and the next of Paths opened (parents before their children, each by
  // a click on its last entry, whose parent's menu is open then). The loop ends at the report
  // after the last capture, when no input is left.
  void Open(TXEVMenu* Menu, const std::vector<std::vector<TXEVMenuItem*>>& Paths, const std::function<void()>& Start) {
    std::vector<std::function<void()>> steps;
    std::string failed;
    std::size_t saved = 0;
    for (std::size_t i = 0; i < Paths.size(); ++i)
      steps.push_back([this, Menu, &Paths, i, &failed, &saved] {
        const fs::path picture = Name(Menu);
        if (win::xev::SaveScreenPng(picture.string())) {
          FPictures.push_back(
              {picture.filename().string(), Menu->Name() + (Paths[i].empty() ? "" : ": " + Trail(Paths[i]))});
          ++saved;
        }
        if (i + 1 == Paths.size()) return;
        try {
          ClickEntry(nullptr, Paths[i + 1].back());
        } catch (const vcl::Exception& e) {
          failed = e.Message();
        }
      });
    TIdleSteps idle(Menu, std::move(steps));
    Start();
    vcl::Application->ProcessMessages();
    if (!idle.Done() || saved != Paths.size() || !failed.empty())
      throw vcl::Exception(Menu->Name() + ": " + (Paths[0].empty() ? "the menu" : Trail(Paths[0])) +
                           " did not open in full" + (failed.empty() ? "" : " (" + failed + ")"));
  }

  fs::path FDir;
  std::string FStem;
  TReadForm& FRead;
  std::vector<TPicture> FPictures;
};

void WriteIndex(const fs::path& Dir, const std::vector<std::pair<std::string, std::vector<TPicture>>>& Files) {
  std::ofstream out(Dir / "index.html");
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>xev-forms render</title>\n"
         "<style>body{font-family:sans-serif;background:#eee}figure{display:inline-block;margin:8px;"
         "vertical-align:top}img{border:1px solid #999}</style></head><body>\n";
  for (const auto& [file, pictures] : Files) {
    out << "<h2>" << HtmlText(file) << "</h2>\n";
    if (pictures.empty()) out << "<p>No menus.</p>\n";
    for (const TPicture& picture : pictures)
      out << "<figure><img src=\"" << HtmlText(picture.File) << "\" alt=\"" << HtmlText(picture.Title)
          << "\"><figcaption>" << HtmlText(picture.Title) << "</figcaption></figure>\n";
  }
  out << "</body></html>\n";
  if (!out) throw vcl::Exception((Dir / "index.html").string() + ": cannot write the file");
}

}  // namespace

int RenderCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  int status = kExitOk;
  const fs::path dir = Line.Output;
  std::error_code made;
  fs::create_directories(dir, made);
  if (!fs::is_directory(dir)) {
    Err << "xev-forms: " << Line.Output << ": cannot make the folder\n";
    return kExitProblems;
  }
  std::vector<std::pair<std::string, std::vector<TPicture>>> rendered;
  TMenuStyle style;
  try {
    if (!Line.Style.empty()) style = TMenuStyle::Load(Line.Style);
  } catch (const vcl::Exception& e) {
    Err << e.Message() << "\n";
    return kExitProblems;
  }
  ForEachFile(
      Line, Err,
      [&](const std::string& Path) {
        std::unique_ptr<TReadForm> read = ReadFormAsPackage(Path, Line.Base);
        if (read->MainMenu) style.ApplyTo(read->MainMenu);
        for (TXEVPopupMenu* popup : read->Popups) style.ApplyTo(popup);
        const std::string stem = fs::path(Path).stem().string();
        std::vector<TPicture> pictures = TRenderer(dir, stem, *read).Run();
        for (const TPicture& picture : pictures) Out << (dir / picture.File).string() << "\n";
        rendered.emplace_back(fs::path(Path).filename().string(), std::move(pictures));
      },
      status);
  try {
    WriteIndex(dir, rendered);
  } catch (const vcl::Exception& e) {
    Err << e.Message() << "\n";
    return kExitProblems;
  }
  Out << (dir / "index.html").string() << "\n";
  return status;
}

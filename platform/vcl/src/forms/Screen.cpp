/*
 * Keeps the list of forms, the table from cursor numbers to cursor handles, the font family names
 * and the primary screen's size. The constructor fills the cursor table, and SetCursors replaces
 * or adds entries, which SetCursor then looks up through Cursors. The font list is built on the
 * first call of Fonts and kept from then on, while width and height are asked of Windows at each
 * call.
 */
#include <algorithm>
#include <memory>

#include <vcl/Forms.h>
#include <vcl/SysUtils.h>
#include <win/WinGdi.h>
#include <win/WinUser.h>

namespace vcl {

namespace {
// The standard cursor numbers and the system cursors they stand for. The class library's own
// drawn cursors (drag, no-drop, splitters, multi-drag, SQL wait) are not among them: those
// numbers give the default cursor, as any number without a cursor does.
struct TStandardCursor {
  TCursor Number;
  win::LPCSTR Id;
};
const TStandardCursor kStandardCursors[] = {
    {crDefault, win::IDC_ARROW},
    {crArrow, win::IDC_ARROW},
    {crCross, win::IDC_CROSS},
    {crIBeam, win::IDC_IBEAM},
    {crSizeNESW, win::IDC_SIZENESW},
    {crSizeNS, win::IDC_SIZENS},
    {crSizeNWSE, win::IDC_SIZENWSE},
    {crSizeWE, win::IDC_SIZEWE},
    {crUpArrow, win::IDC_UPARROW},
    {crHourGlass, win::IDC_WAIT},
    {crNo, win::IDC_NO},
    {crAppStart, win::IDC_APPSTARTING},
    {crHelp, win::IDC_HELP},
    {crHandPoint, win::IDC_HAND},
    {crSizeAll, win::IDC_SIZEALL},
};
}  // namespace

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  for (const TStandardCursor& c : kStandardCursors) FCursors.emplace_back(c.Number, win::LoadCursorA(nullptr, c.Id));
  // A null handle hides the pointer. The entry must be in the table, since a number that is not
  // found gives the default cursor instead.
  FCursors.emplace_back(crNone, nullptr);
}

TScreen::~TScreen() = default;

TCustomForm* TScreen::Forms(int Index) const {
  if (Index < 0 || Index >= FormCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FForms[static_cast<size_t>(Index)];
}

void TScreen::AddForm(TCustomForm* Form) { FForms.push_back(Form); }

// Takes the form out of the list without deleting it, and clears FActiveForm so that it does not
// go on pointing to a form that has left.
void TScreen::RemoveForm(TCustomForm* Form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
  if (FActiveForm == Form) FActiveForm = nullptr;
}

win::HCURSOR TScreen::Cursors(int Index) const {
  for (const auto& [number, handle] : FCursors)
    if (number == Index) return handle;
  // The recursion ends after one step: the constructor enters crDefault and no method here removes
  // an entry.
  return Cursors(crDefault);
}

void TScreen::SetCursors(int Index, win::HCURSOR Handle) {
  for (auto& [number, handle] : FCursors)
    if (number == Index) {
      handle = Handle;
      return;
    }
  FCursors.emplace_back(Index, Handle);
}

void TScreen::SetCursor(TCursor Value) {
  FCursor = Value;
  win::SetCursor(Cursors(Value));
}

namespace {

int CALLBACK AddFontFamily(const win::LOGFONTA* Font, const win::TEXTMETRICA*, win::DWORD, win::LPARAM List) {
  reinterpret_cast<TStrings*>(List)->Add(Font->lfFaceName);
  // A nonzero result asks Windows to go on with the next family.
  return 1;
}

}  // namespace

TStrings* TScreen::Fonts() {
  if (FFonts) return FFonts.get();
  auto fonts = std::make_unique<TStringList>();
  // The enumeration over all character sets can report one family several times. The sorted list
  // drops the repeats.
  fonts->SetDuplicates(dupIgnore);
  fonts->SetSorted(true);
  win::LOGFONTA all{};
  all.lfCharSet = win::DEFAULT_CHARSET;
  win::HDC dc = win::GetDC(nullptr);
  win::EnumFontFamiliesExA(dc, &all, &AddFontFamily, reinterpret_cast<win::LPARAM>(fonts.get()), 0);
  win::ReleaseDC(nullptr, dc);
  FFonts = std::move(fonts);
  return FFonts.get();
}

int TScreen::Width() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }
int TScreen::Height() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }

}  // namespace vcl

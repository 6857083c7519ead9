/*
 * Implements string lists in two layers. TStrings builds searching, name=value access, text forms
 * and copying on a few primitives such as Insert, Delete, Strings and Objects; TStringList
 * supplies these over an array of text and object pairs. In a sorted list Add picks the place by
 * binary search, so Insert and SetStrings are refused there because they could break the order.
 * Changes to the items end in Changed, which calls OnChange when it is set.
 */
#include <vcl/StringList.h>

#include <algorithm>

#include <vcl/SysUtils.h>

namespace vcl {
namespace {
[[noreturn]] void SortedListError() { throw EStringListError("Operation not allowed on sorted string list"); }

bool NeedsQuotes(const String& S) {
  // An empty text needs quotes too: a list of one empty string would otherwise read back as no
  // items.
  return S.empty() || S.find_first_of(" ,\"") != String::npos ||
         std::any_of(S.begin(), S.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
}
}  // namespace

// ---- TStrings

int TStrings::Add(const String& S) {
  Insert(Count(), S);
  return Count() - 1;
}

int TStrings::AddObject(const String& S, TObject* AObject) {
  // Add's own index is used because a sorted list chooses the place; when a duplicate is ignored
  // it is the existing entry, whose object is then replaced.
  int index = Add(S);
  SetObjects(index, AObject);
  return index;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject) {
  Insert(Index, S);
  SetObjects(Index, AObject);
}

void TStrings::AddStrings(const TStrings& Strings) {
  for (int i = 0; i < Strings.Count(); ++i) AddObject(Strings.Strings(i), Strings.Objects(i));
}

int TStrings::IndexOf(const String& S) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Strings(i), S)) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == AObject) return i;
  return -1;
}

int TStrings::IndexOfName(const String& Name) const {
  // Names returns an empty string for a line without '=', so an empty Name would match such lines
  // but for the second test.
  for (int i = 0; i < Count(); ++i)
    if (SameText(Names(i), Name) && Strings(i).find('=') != String::npos) return i;
  return -1;
}

String TStrings::Names(int Index) const {
  String s = Strings(Index);
  std::size_t eq = s.find('=');
  return eq == String::npos ? String() : s.substr(0, eq);
}

String TStrings::Values(const String& Name) const {
  int index = IndexOfName(Name);
  // Skips the name and the '=': for Width=20 the value starts at 5 + 1 = 6.
  return index < 0 ? String() : Strings(index).substr(Name.size() + 1);
}

void TStrings::SetValues(const String& Name, const String& Value) {
  int index = IndexOfName(Name);
  // Setting an empty value removes the whole line, so no line with an empty value is written here.
  if (Value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index < 0) {
    Add(Name + "=" + Value);
  } else {
    SetStrings(index, Name + "=" + Value);
  }
}

String TStrings::Text() const {
  String text;
  for (int i = 0; i < Count(); ++i) text += Strings(i) + "\r\n";
  return text;
}

// Accepts CR, LF or CR LF as a line end. The text a, CR LF, CR LF, b gives the three lines a,
// empty and b; a final line end adds no empty line, so what Text writes reads back with the same
// count.
void TStrings::SetText(const String& Value) {
  Clear();
  std::size_t start = 0;
  while (start < Value.size()) {
    std::size_t end = Value.find_first_of("\r\n", start);
    if (end == String::npos) end = Value.size();
    Add(Value.substr(start, end - start));
    if (end < Value.size() && Value[end] == '\r') ++end;
    if (end < Value.size() && Value[end] == '\n') ++end;
    start = end;
  }
}

String TStrings::CommaText() const {
  String text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    String s = Strings(i);
    if (!NeedsQuotes(s)) {
      text += s;
      continue;
    }
    text += '"';
    for (char c : s) text += c == '"' ? String("\"\"") : String(1, c);
    text += '"';
  }
  return text;
}

// Items end at a comma or, outside quotes, at a blank or control character. For a "b c",d, the
// items are a, then b c, then d, and an empty one for the trailing comma. Inside quotes a doubled
// quote stands for one.
void TStrings::SetCommaText(const String& Value) {
  Clear();
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < Value.size() && static_cast<unsigned char>(Value[i]) <= ' ') ++i;
  };
  skipBlanks();
  while (i < Value.size()) {
    String item;
    if (Value[i] == '"') {
      for (++i; i < Value.size(); ++i) {
        if (Value[i] == '"') {
          if (i + 1 < Value.size() && Value[i + 1] == '"')
            ++i;
          else
            break;
        }
        item += Value[i];
      }
      if (i < Value.size()) ++i;  // the closing quote
    } else {
      while (i < Value.size() && static_cast<unsigned char>(Value[i]) > ' ' && Value[i] != ',') item += Value[i++];
    }
    Add(item);
    skipBlanks();
    if (i < Value.size() && Value[i] == ',') {
      ++i;
      skipBlanks();
      if (i == Value.size()) Add(String());  // a trailing comma ends with an empty text
    }
  }
}

void TStrings::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TStrings*>(Source)) {
    // Clear would empty the source before it is copied.
    if (source == this) return;
    Clear();
    AddStrings(*source);
    return;
  }
  TPersistent::Assign(Source);
}

// Compares texts with regard to case, unlike IndexOf, and leaves the objects out.
bool TStrings::Equals(const TStrings& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != Other.Strings(i)) return false;
  return true;
}

// ---- TStringList

std::size_t TStringList::Check(int Index) const {
  if (Index < 0 || Index >= Count()) throw EStringListError(Format("List index out of bounds (%d)", Index));
  return static_cast<std::size_t>(Index);
}

String TStringList::Strings(int Index) const { return FItems[Check(Index)].Text; }

void TStringList::SetStrings(int Index, const String& S) {
  if (FSorted) SortedListError();
  FItems[Check(Index)].Text = S;
  Changed();
}

TObject* TStringList::Objects(int Index) const { return FItems[Check(Index)].Object; }

void TStringList::SetObjects(int Index, TObject* AObject) {
  FItems[Check(Index)].Object = AObject;
  Changed();
}

void TStringList::Insert(int Index, const String& S) {
  if (FSorted) SortedListError();
  InsertItem(Index, S);
}

// Leaves out the sorted check so that Add can use it on a sorted list. An Index equal to Count
// appends.
void TStringList::InsertItem(int Index, const String& S) {
  if (Index < 0 || Index > Count()) throw EStringListError(Format("List index out of bounds (%d)", Index));
  FItems.insert(FItems.begin() + Index, TItem{S});
  Changed();
}

void TStringList::Delete(int Index) {
  FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(Check(Index)));
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

int TStringList::Add(const String& S) {
  if (!FSorted) {
    InsertItem(Count(), S);
    return Count() - 1;
  }
  int index;
  // Find sets index even when nothing matches, to the place that keeps the order; an accepted
  // duplicate goes in before its equals.
  if (Find(S, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EStringListError("String list does not allow duplicates");
  }
  InsertItem(index, S);
  return index;
}

int TStringList::IndexOf(const String& S) const {
  if (!FSorted) return TStrings::IndexOf(S);
  int index;
  return Find(S, index) ? index : -1;
}

// Needs items in CompareText order, which holds while FSorted is set. Index receives the first
// entry not less than S: among a, c, e a search for d gives 2 and false.
bool TStringList::Find(const String& S, int& Index) const {
  auto less = [](const TItem& item, const String& s) { return CompareText(item.Text, s) < 0; };
  auto it = std::lower_bound(FItems.begin(), FItems.end(), S, less);
  Index = static_cast<int>(it - FItems.begin());
  return it != FItems.end() && CompareText(it->Text, S) == 0;
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  // Sorts before the flag goes up, since Find relies on the order from then on. Switching the flag
  // off leaves the items as they stand.
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::Sort() {
  // A stable sort keeps texts that differ only in case in their former order.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TItem& a, const TItem& b) { return CompareText(a.Text, b.Text) < 0; });
  Changed();
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace vcl

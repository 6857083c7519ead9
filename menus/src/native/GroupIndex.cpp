#include <XEVMenuConst.h>
#include <XEVMenuItem.h>

#include "item/MenuError.h"

// Every child before Position is examined before any child from Position on is changed, so
// a raised error leaves all group indexes as they were.
void TXEVMenuItem::VerifyGroupIndex(int Position, vcl::Byte Value) {
  for (int i = 0; i < Count() && i < Position; ++i)
    if (Items(i)->GroupIndex() > Value) RaiseMenuError(SGroupIndexTooLow);
  for (int i = Position < 0 ? 0 : Position; i < Count(); ++i)
    if (Items(i)->GroupIndex() < Value) Items(i)->SetGroupIndex(Value);
}

namespace {

// Walks one list; a cursor past the end ranks after every group index, 255 included.
struct TGroupCursor {
  const TXEVMenuItem* Owner;
  int Index = 0;

  bool AtEnd() const { return !Owner || Index >= Owner->Count(); }
  int Group() const { return AtEnd() ? 256 : Owner->Items(Index)->GroupIndex(); }
  TXEVMenuItem* Item() const { return Owner->Items(Index); }
  void SkipThrough(int Group) {
    while (!AtEnd() && this->Group() <= Group) ++Index;
  }
};

}  // namespace

void IterateByGroup(const TXEVVisitItem& Visit, const TXEVMenuItem* First, const TXEVMenuItem* Second) {
  TGroupCursor first{First}, second{Second};
  bool stop = false;
  while (!stop && !(first.AtEnd() && second.AtEnd())) {
    // Ties go to First: its group replaces Second's group of the same number.
    TGroupCursor& run = first.Group() <= second.Group() ? first : second;
    const int group = run.Group();
    while (!stop && !run.AtEnd() && run.Group() <= group) {
      stop = Visit(run.Item());
      ++run.Index;
    }
    // A visitor that has found what it looks for ends the walk here, not at the lists' ends.
    if (stop) return;
    first.SkipThrough(group);
    second.SkipThrough(group);
  }
}

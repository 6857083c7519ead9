#include <algorithm>

#include <XEVMenuConst.h>
#include <XEVMenuItem.h>

#include "item/MenuError.h"

// Every child before Position is examined before any child from Position on is changed, so
// a raised error leaves all group indexes as they were.
void TXEVMenuItem::VerifyGroupIndex(int Position, vcl::Byte Value) {
  const int before = std::clamp(Position, 0, Count());
  if (HighestGroupBefore(before) > Value) RaiseMenuError(SGroupIndexTooLow);
  for (int i = before; i < Count(); ++i)
    if (Items(i)->GroupIndex() < Value) Items(i)->SetGroupIndex(Value);
}

// Items appended one after another are each looked at once: what was seen of the children
// before them holds while no group index changed and no child came or went in that range.
vcl::Byte TXEVMenuItem::HighestGroupBefore(int Position) {
  if (FGroupsSeen.Changes != vcl::TMenuItem::GroupIndexChanges() || FGroupsSeen.Count > Position)
    FGroupsSeen = {vcl::TMenuItem::GroupIndexChanges(), 0, 0};
  for (; FGroupsSeen.Count < Position; ++FGroupsSeen.Count)
    FGroupsSeen.Highest = std::max(FGroupsSeen.Highest, Items(FGroupsSeen.Count)->GroupIndex());
  return FGroupsSeen.Highest;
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

#pragma once
// TList<T>: the class library's list of pointers, typed. A position outside the list raises
// EListError "List index out of bounds (i)". The list never owns what it points to.
//
// Deleting moves the items on the nearer side of the gap it leaves (the space left at the front
// is reused by an insertion there and given back once it is half the storage): a list emptied
// from its front costs as much as one emptied from its end.
#include <algorithm>
#include <cstddef>
#include <vector>

#include <vcl/System.h>

namespace vcl {

namespace detail {
[[noreturn]] void RaiseListIndexError(int Index);
}

template <class T>
class TList {
 public:
  int Count() const { return static_cast<int>(FItems.size() - FFirst); }
  T* Items(int Index) const { return FItems[FFirst + Check(Index)]; }
  void SetItems(int Index, T* Item) { FItems[FFirst + Check(Index)] = Item; }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  int Add(T* Item) {
    FItems.push_back(Item);
    return Count() - 1;
  }
  // Index may be Count (appends).
  void Insert(int Index, T* Item) {
    if (Index < 0 || Index > Count()) detail::RaiseListIndexError(Index);
    if (Index == 0 && FFirst > 0)
      FItems[--FFirst] = Item;
    else
      FItems.insert(At(Index), Item);
  }
  void Delete(int Index) {
    const std::size_t index = Check(Index);
    if (index < FItems.size() - FFirst - 1 - index) {
      std::move_backward(At(0), At(Index), At(Index + 1));
      FItems[FFirst++] = nullptr;
    } else {
      FItems.erase(At(Index));
    }
    if (FFirst == FItems.size()) {
      Clear();
    } else if (FFirst >= kFrontReclaim && FFirst * 2 > FItems.size()) {
      FItems.erase(FItems.begin(), At(0));
      FFirst = 0;
    }
  }
  // Position of the first occurrence; -1 when absent.
  int IndexOf(const T* Item) const {
    auto it = std::find(begin(), end(), Item);
    return it == end() ? -1 : static_cast<int>(it - begin());
  }
  // Takes the first occurrence out; its former position, or -1.
  int Remove(const T* Item) {
    int index = IndexOf(Item);
    if (index >= 0) Delete(index);
    return index;
  }
  void Exchange(int Index1, int Index2) { std::swap(FItems[FFirst + Check(Index1)], FItems[FFirst + Check(Index2)]); }
  void Move(int CurIndex, int NewIndex) {
    T* item = Items(CurIndex);
    Check(NewIndex);
    FItems.erase(At(CurIndex));
    FItems.insert(At(NewIndex), item);
  }
  void Clear() {
    FItems.clear();
    FFirst = 0;
  }

  auto begin() const { return FItems.begin() + static_cast<std::ptrdiff_t>(FFirst); }
  auto end() const { return FItems.end(); }

 private:
  static constexpr std::size_t kFrontReclaim = 16;

  std::size_t Check(int Index) const {
    if (Index < 0 || Index >= Count()) detail::RaiseListIndexError(Index);
    return static_cast<std::size_t>(Index);
  }
  typename std::vector<T*>::iterator At(int Index) {
    return FItems.begin() + static_cast<std::ptrdiff_t>(FFirst) + Index;
  }

  std::vector<T*> FItems;  // the items from FFirst on
  std::size_t FFirst = 0;
};

}  // namespace vcl

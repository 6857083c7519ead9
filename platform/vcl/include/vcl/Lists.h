#pragma once
// TList<T>: the class library's list of pointers, typed. A position outside the list raises
// EListError "List index out of bounds (i)". The list never owns what it points to.
#include <algorithm>
#include <vector>

#include <vcl/System.h>

namespace vcl {

namespace detail {
[[noreturn]] void RaiseListIndexError(int Index);
}

template <class T>
class TList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  T* Items(int Index) const { return FItems[Check(Index)]; }
  void SetItems(int Index, T* Item) { FItems[Check(Index)] = Item; }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  int Add(T* Item) {
    FItems.push_back(Item);
    return Count() - 1;
  }
  // Index may be Count (appends).
  void Insert(int Index, T* Item) {
    if (Index < 0 || Index > Count()) detail::RaiseListIndexError(Index);
    FItems.insert(FItems.begin() + Index, Item);
  }
  void Delete(int Index) { FItems.erase(FItems.begin() + Check(Index)); }
  // Position of the first occurrence; -1 when absent.
  int IndexOf(const T* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
  }
  // Takes the first occurrence out; its former position, or -1.
  int Remove(const T* Item) {
    int index = IndexOf(Item);
    if (index >= 0) Delete(index);
    return index;
  }
  void Exchange(int Index1, int Index2) { std::swap(FItems[Check(Index1)], FItems[Check(Index2)]); }
  void Move(int CurIndex, int NewIndex) {
    T* item = Items(CurIndex);
    Check(NewIndex);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
  }
  void Clear() { FItems.clear(); }

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::size_t Check(int Index) const {
    if (Index < 0 || Index >= Count()) detail::RaiseListIndexError(Index);
    return static_cast<std::size_t>(Index);
  }

  std::vector<T*> FItems;
};

}  // namespace vcl

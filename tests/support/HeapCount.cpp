#include "HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gInUse{0};

std::size_t UsableSize(void* P) {
#ifdef _WIN32
  return _msize(P);
#else
  return malloc_usable_size(P);
#endif
}

void* Allocate(std::size_t Size) {
  void* p = std::malloc(Size ? Size : 1);
  if (!p) throw std::bad_alloc();
  gInUse += UsableSize(p);
  return p;
}

void Release(void* P) noexcept {
  if (!P) return;
  gInUse -= UsableSize(P);
  std::free(P);
}

}  // namespace

std::size_t HeapInUse() { return gInUse; }

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  void* p = std::malloc(Size ? Size : 1);
  if (p) gInUse += UsableSize(p);
  return p;
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept { return operator new(Size, Tag); }
void operator delete(void* P) noexcept { Release(P); }
void operator delete[](void* P) noexcept { Release(P); }
void operator delete(void* P, std::size_t) noexcept { Release(P); }
void operator delete[](void* P, std::size_t) noexcept { Release(P); }

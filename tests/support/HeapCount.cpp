#include "HeapCount.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gInUse{0};

// Each block starts with the size that was asked for, so that the count follows the program's
// requests alone. malloc's usable size would not do: the same request gets a larger chunk
// whenever the free chunk malloc picks is too small to split, and which one it picks depends on
// the whole heap's history, the C libraries' own allocations included.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t Size) noexcept {
  void* block = std::malloc(kHeader + Size);
  if (!block) return nullptr;
  *static_cast<std::size_t*>(block) = Size;
  gInUse += Size;
  return static_cast<char*>(block) + kHeader;
}

void* AllocateOrThrow(std::size_t Size) {
  void* p = Allocate(Size);
  if (!p) throw std::bad_alloc();
  return p;
}

void Release(void* P) noexcept {
  if (!P) return;
  void* block = static_cast<char*>(P) - kHeader;
  gInUse -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

std::size_t HeapInUse() { return gInUse; }

void* operator new(std::size_t Size) { return AllocateOrThrow(Size); }
void* operator new[](std::size_t Size) { return AllocateOrThrow(Size); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return Allocate(Size); }
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return Allocate(Size); }
void operator delete(void* P) noexcept { Release(P); }
void operator delete[](void* P) noexcept { Release(P); }
void operator delete(void* P, std::size_t) noexcept { Release(P); }
void operator delete[](void* P, std::size_t) noexcept { Release(P); }

#pragma once
// The resources built into the package from resources/ (cmake/XEVEmbedResources.cmake): each
// name with the bytes of its file.
#include <cstddef>

struct TXEVResource {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};

extern const TXEVResource XEVResources[];
extern const std::size_t XEVResourceCount;

// The resource of that name (case-insensitive); nullptr when there is none.
const TXEVResource* FindXEVResource(const char* Name);

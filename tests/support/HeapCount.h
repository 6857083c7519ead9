#pragma once
// The bytes the program asked for and still holds through operator new, counted by this test
// executable's own global operator new and delete (HeapCount.cpp). The C libraries below the
// platform (font matching and rendering) keep caches of their own in malloc'd memory, which fill
// over a long run and are not the program's to give back; this count leaves them out.
#include <cstddef>

std::size_t HeapInUse();

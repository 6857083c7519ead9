#pragma once
// Basic Windows types, handles and macros. Declarations follow the Windows API's names
// and shapes so that code written against them also compiles with the real headers.
#include <cstdint>

namespace win {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = int;
using CHAR = char;
using UCHAR = unsigned char;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using COLORREF = DWORD;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;
using HGDIOBJ = void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPINT = int*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Strict handles: distinct pointer types that are never dereferenced; their values come
// from the platform's handle tables.
#define XEV_DECLARE_HANDLE(name) \
  struct name##__ {              \
    int unused;                  \
  };                             \
  using name = name##__*

XEV_DECLARE_HANDLE(HWND);
XEV_DECLARE_HANDLE(HDC);
XEV_DECLARE_HANDLE(HMENU);
XEV_DECLARE_HANDLE(HBITMAP);
XEV_DECLARE_HANDLE(HFONT);
XEV_DECLARE_HANDLE(HBRUSH);
XEV_DECLARE_HANDLE(HPEN);
XEV_DECLARE_HANDLE(HRGN);
XEV_DECLARE_HANDLE(HPALETTE);
XEV_DECLARE_HANDLE(HINSTANCE);
XEV_DECLARE_HANDLE(HICON);
XEV_DECLARE_HANDLE(HHOOK);
XEV_DECLARE_HANDLE(HACCEL);
XEV_DECLARE_HANDLE(HIMAGELIST);
#undef XEV_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using HCURSOR = HICON;

struct POINT {
  LONG x;
  LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
  LONG cx;
  LONG cy;
};
using LPSIZE = SIZE*;

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

}  // namespace win

#include <win/WinDefMacros.h>

#define WINAPI
#define CALLBACK
#define APIENTRY

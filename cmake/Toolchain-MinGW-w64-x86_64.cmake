# Cross-compiling for 64-bit Windows with MinGW-w64 (Debian's mingw-w64, posix threads):
#   cmake -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/Toolchain-MinGW-w64-x86_64.cmake -DXEV_PLATFORM=win32
# or `cmake --preset win32`. The programs run under Wine (cmake/XEVWine.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C and C++ run-times linked in, so that a program needs no DLL beside it under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

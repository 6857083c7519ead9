# The suites on the real Windows API, run under Wine (cmake/XEVWine.cmake is the emulator).
# googletest is built with MinGW from the sources Debian's libgtest-dev ships. A suite or a
# file that cannot run on the real API says why here.
set(googletest_source /usr/src/googletest CACHE PATH "googletest's sources, built for the target")
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()
include(GoogleTest)

# The platform's behaviour tests as a conformance run against the real API.
# DefWindowProcTest and InputTest spy on the headless menu manager's bridge and modal wait.
xev_test(win_window DEPS XEVWin EXCLUDE DefWindowProcTest.cpp InputTest.cpp)
xev_test(win_menu DEPS XEVWin)
xev_test(vcl DEPS Vcl40)
# PngFileTest writes its test pictures with libpng, which Debian does not build for MinGW.
xev_test(vcl_graphics DEPS Vcl40 EXCLUDE PngFileTest.cpp)
xev_test(vcl_forms DEPS Vcl40)
xev_test(vcl_controls DEPS Vcl40)
xev_test(designer DEPS XEVDesigner)
# NativeMenuTest and ItemSignalsTest switch the Windows version the system reports, which the
# real GetVersion does not allow.
xev_test(menus DEPS XEVMenusC40 EXCLUDE NativeMenuTest.cpp ItemSignalsTest.cpp)
xev_test(actions DEPS XEVMenusC40)
xev_test(streaming DEPS XEVMenusC40)
xev_test(render DEPS XEVMenusC40)
xev_test(components DEPS XEVMenusC40)
xev_test(hooks DEPS XEVMenusC40)
xev_test(popup DEPS XEVMenusC40)
xev_test(mainmenu DEPS XEVMenusC40)
xev_test(dispatch DEPS XEVMenusC40)
# Not here: design (its fixture checks the about dialog's link targets in the headless shell's
# request log; on the real API ShellExecuteA opens them), win_gdi (pixel-exact text and blits of
# the platform's own FreeType renderer, and its internals), win_shell and win_resource (the
# headless shell log and module registry themselves), gallery (golden captures of the headless
# desktop; the gallery runs on the real API as `./x demo --win32`).

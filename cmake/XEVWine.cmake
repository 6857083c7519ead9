# Programs built for Windows run under Wine: the wrapper below is the cross-compiling
# emulator, so that CTest (and gtest_discover_tests) start every test program through it.
find_program(XEV_WINE wine REQUIRED)
set(XEV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(XEV_WINE_SETTINGS ${PROJECT_SOURCE_DIR}/cmake/wine/settings.reg)
# Wine draws the caption buttons with its Marlett font, which a new prefix lacks: the prefix
# gets Wine's own copy in its Fonts folder.
find_file(XEV_WINE_MARLETT marlett.ttf PATHS /usr/share/wine/fonts /usr/lib/wine/fonts /opt/wine-stable/share/wine/fonts
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT XEV_WINE_MARLETT)
  set(XEV_WINE_MARLETT "")
endif()
# Programs that Wine ended before they ran, started again by the wrapper: ./x shows them.
set(XEV_WINE_RESTARTS ${CMAKE_BINARY_DIR}/wine-restarts.txt)
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine/run-wine.in ${CMAKE_BINARY_DIR}/run-wine @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-wine)

# Programs built for Windows run under Wine: the wrapper below is the cross-compiling
# emulator, so that CTest (and gtest_discover_tests) start every test program through it.
find_program(XEV_WINE wine REQUIRED)
set(XEV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(XEV_WINE_SETTINGS ${PROJECT_SOURCE_DIR}/cmake/wine/settings.reg)
configure_file(${PROJECT_SOURCE_DIR}/cmake/wine/run-wine.in ${CMAKE_BINARY_DIR}/run-wine @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-wine)

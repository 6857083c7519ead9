# Installed headers go under include/XEVMenus, so that the platform's win/, vcl/ and designer/
# folders do not meet anything else installed in the prefix; programs still include
# <XEVMenu.h>, <vcl/Forms.h>, <win/Desktop.h>, with include/XEVMenus as the include folder.
set(XEV_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/XEVMenus)

# xev_library(<name> DIR <dir> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# A library made of <dir>/src/*.cpp with the public headers, if any, in <dir>/include. Its users get
# C++20 with it (the headers need it). Sources are globbed so that a new file joins its layer
# without touching the build.
function(xev_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/src/*.cpp)
  add_library(${name} STATIC ${sources})
  add_library(XEVMenus::${name} ALIAS ${name})
  target_include_directories(${name}
    PUBLIC $<BUILD_INTERFACE:${ARG_DIR}/include> $<INSTALL_INTERFACE:${XEV_INSTALL_INCLUDEDIR}>
    PRIVATE ${ARG_DIR}/src)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  install(TARGETS ${name} EXPORT XEVMenusTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  if(EXISTS ${ARG_DIR}/include)
    install(DIRECTORY ${ARG_DIR}/include/ DESTINATION ${XEV_INSTALL_INCLUDEDIR})
  endif()
endfunction()

# xev_test(<area> DEPS <targets...> [EXCLUDE <files...>]): one GoogleTest executable per area,
# from tests/<area>/*.cpp but the EXCLUDE files (names relative to the area's folder).
function(xev_test area)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${area}/${excluded})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(test_${area} ${sources})
  target_include_directories(test_${area} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
  # The test programs' own code is compiled for debugging in every optimized configuration: what
  # they test, the libraries, keeps the configuration's flags, and -Og halves the compile of a
  # test file (most of it gtest's templates), debug information included.
  target_compile_options(test_${area} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  if(XEV_PLATFORM STREQUAL "win32")
    target_sources(test_${area} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/win32/OwnDesktop.cpp)
  endif()
  target_link_libraries(test_${area} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${area} PRIVATE
    XEV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" XEV_GOLDEN_DIR="${PROJECT_SOURCE_DIR}/tests/golden")
  # A test that calls GTEST_SKIP counts as skipped in CTest's summary, not as passed. Under
  # Wine a test that waits for input the real API never gets ends by its timeout.
  gtest_discover_tests(test_${area} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${area}." DISCOVERY_TIMEOUT 60
    PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" TIMEOUT 60)
endfunction()

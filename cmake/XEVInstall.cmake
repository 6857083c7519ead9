include(CMakePackageConfigHelpers)
install(EXPORT XEVMenusTargets NAMESPACE XEVMenus:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/XEVMenusConfig.cmake.in
  ${PROJECT_BINARY_DIR}/XEVMenusConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/XEVMenusConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/XEVMenusConfig.cmake ${PROJECT_BINARY_DIR}/XEVMenusConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# _xev_link_order(<target>)
# Adds to _xev_order our libraries that <target> links, itself included, users before their
# dependencies (the order a static link needs), and to _xev_requires the pkg-config modules of
# the system libraries among them; _xev_visited holds the libraries seen so far.
function(_xev_link_order target)
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target IN_LIST _xev_visited)
    return()
  endif()
  list(APPEND _xev_visited ${target})
  get_target_property(deps ${target} LINK_LIBRARIES)
  foreach(dep IN LISTS deps)
    if(dep STREQUAL "Freetype::Freetype")
      list(APPEND _xev_requires freetype2)
    elseif(dep STREQUAL "Fontconfig::Fontconfig")
      list(APPEND _xev_requires fontconfig)
    elseif(dep STREQUAL "PNG::PNG")
      list(APPEND _xev_requires libpng)
    elseif(TARGET ${dep})
      _xev_link_order(${dep})
    elseif(dep)
      message(FATAL_ERROR "${target} links ${dep}, which the pkg-config file does not know")
    endif()
  endforeach()
  list(PREPEND _xev_order ${target})
  list(REMOVE_DUPLICATES _xev_requires)
  set(_xev_visited ${_xev_visited} PARENT_SCOPE)
  set(_xev_order ${_xev_order} PARENT_SCOPE)
  set(_xev_requires ${_xev_requires} PARENT_SCOPE)
endfunction()

# xev_pkg_config(<module> TARGET <target> NAME <name> DESCRIPTION <text>)
# Installs lib/pkgconfig/<module>.pc for a program built without CMake: the include folder,
# <target>'s static libraries in link order and the system libraries they need. The file finds
# its prefix from where it lies, so an installed tree can move.
function(xev_pkg_config module)
  cmake_parse_arguments(ARG "" "TARGET;NAME;DESCRIPTION" "" ${ARGN})
  set(_xev_visited "")
  set(_xev_order "")
  set(_xev_requires "")
  _xev_link_order(${ARG_TARGET})
  list(TRANSFORM _xev_order PREPEND "-l")
  list(JOIN _xev_order " " XEV_PC_LIBS)
  list(JOIN _xev_requires " " XEV_PC_REQUIRES)
  set(XEV_PC_NAME "${ARG_NAME}")
  set(XEV_PC_DESCRIPTION "${ARG_DESCRIPTION}")
  file(RELATIVE_PATH XEV_PC_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
  string(REGEX REPLACE "/$" "" XEV_PC_PREFIX "${XEV_PC_PREFIX}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/xevmenus.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

xev_pkg_config(xevmenus TARGET XEVMenusC40Runtime NAME "XEV Menus"
  DESCRIPTION "Owner-drawn menus for applications on the XEV class library")
xev_pkg_config(xevmenus-design TARGET XEVMenusC40 NAME "XEV Menus design time"
  DESCRIPTION "XEV Menus with its design-time units, the menu builder and the host designer")

include(CMakePackageConfigHelpers)
install(EXPORT XEVMenusTargets NAMESPACE XEVMenus:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/XEVMenusConfig.cmake.in
  ${PROJECT_BINARY_DIR}/XEVMenusConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/XEVMenusConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/XEVMenusConfig.cmake ${PROJECT_BINARY_DIR}/XEVMenusConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/XEVMenus)

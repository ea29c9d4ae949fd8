# What `cmake --install` puts into the prefix, so that a host project can do
#   find_package(orderdesk 0.1 REQUIRED)
#   target_link_libraries(host PRIVATE orderdesk::sdk)
# and load $<TARGET_FILE:orderdesk::plugin> at run time (docs/embedding.md).
include(CMakePackageConfigHelpers)

set(ORDERDESK_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/orderdesk)

set_target_properties(orderdesk_sdk PROPERTIES EXPORT_NAME sdk)
set_target_properties(orderdesk_hostsim PROPERTIES EXPORT_NAME hostsim)
set_target_properties(orderdesk_plugin PROPERTIES EXPORT_NAME plugin)

install(TARGETS orderdesk_sdk orderdesk_hostsim
  EXPORT orderdeskTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orderdesk)
# The plug-in: loaded with dlopen, never linked; exported so that a host finds
# its path.
install(TARGETS orderdesk_plugin
  EXPORT orderdeskTargets
  LIBRARY DESTINATION ${ORDERDESK_PLUGIN_INSTALL_DIR})
install(FILES
    resources/lang/en.ini
    resources/lang/zh.ini
  DESTINATION ${ORDERDESK_TEXTS_INSTALL_DIR})
install(FILES docs/embedding.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(EXPORT orderdeskTargets
  NAMESPACE orderdesk::
  DESTINATION ${ORDERDESK_CMAKE_INSTALL_DIR})
configure_package_config_file(cmake/orderdeskConfig.cmake.in
  ${PROJECT_BINARY_DIR}/orderdeskConfig.cmake
  INSTALL_DESTINATION ${ORDERDESK_CMAKE_INSTALL_DIR}
  PATH_VARS ORDERDESK_PLUGIN_INSTALL_DIR ORDERDESK_TEXTS_INSTALL_DIR)
# 0.x: a minor version may change the ABI (the SONAME carries it too).
write_basic_package_version_file(${PROJECT_BINARY_DIR}/orderdeskConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/orderdeskConfig.cmake
    ${PROJECT_BINARY_DIR}/orderdeskConfigVersion.cmake
  DESTINATION ${ORDERDESK_CMAKE_INSTALL_DIR})

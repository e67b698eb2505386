# The installed CMake package: find_package(ZelComponents 1.0) gives zel::painting, zel::toolkit, zel::extended,
# zel::gradient, zel::vertlabel and zel::widgets, with their headers under include/zel/.

include(CMakePackageConfigHelpers)

set(ZEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/ZelComponents"
    CACHE STRING "Where the CMake package files go, relative to the installation prefix")

set(zel_libraries zel_painting zel_toolkit zel_extended zel_gradient zel_vertlabel zel_widgets)
foreach(library IN LISTS zel_libraries)
  string(REGEX REPLACE "^zel_" "" export_name ${library})
  # Shared, each finds the others it needs beside itself.
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${export_name} INSTALL_RPATH "$ORIGIN")
endforeach()

install(TARGETS ${zel_libraries} EXPORT ZelComponentsTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(EXPORT ZelComponentsTargets NAMESPACE zel:: DESTINATION "${ZEL_INSTALL_CMAKEDIR}")

configure_package_config_file(cmake/ZelComponentsConfig.cmake.in
  "${PROJECT_BINARY_DIR}/ZelComponentsConfig.cmake"
  INSTALL_DESTINATION "${ZEL_INSTALL_CMAKEDIR}")
# 1.x serves every request for 1.y with y <= x.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/ZelComponentsConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/ZelComponentsConfig.cmake"
              "${PROJECT_BINARY_DIR}/ZelComponentsConfigVersion.cmake"
        DESTINATION "${ZEL_INSTALL_CMAKEDIR}")

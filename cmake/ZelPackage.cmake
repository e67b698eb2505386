# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# The installed CMake package: find_package(ZelComponents 1.0) gives Zel::Painting and
# Zel::Widgets (and, from a static build, Zel::DesignerPlugin), with their headers under
# include/zel/ and the widgets' class-named headers (<ZelGradientWidget>) in include/ZelWidgets/;
# its component Quick, Zel::Quick and the folder of the QML module Zel.Components. Each library
# is a component of the package too (COMPONENTS Painting Widgets Quick). The names of before,
# zel::painting, zel::widgets and zel::designerplugin, stay as aliases. The toolkit and the
# components' controls are the demo's own and are not installed.
#
# The install components, one a binary package (debian/rules): each shared library in its own,
# named after its export name in lower case (painting, widgets: a package per SONAME), its link
# name, static library, headers and the package files in development.

include(CMakePackageConfigHelpers)

set(ZEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/ZelComponents"
    CACHE STRING "Where the CMake package files go, relative to the installation prefix")

get_property(zel_libraries GLOBAL PROPERTY ZEL_INSTALLED_LIBRARIES)
# Shared, each finds the others it needs beside itself.
set_target_properties(${zel_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")

if(NOT ZEL_INSTALL)
  return()
endif()

foreach(library IN LISTS zel_libraries)
  get_target_property(name ${library} EXPORT_NAME)
  string(TOLOWER "${name}" component)
  install(TARGETS ${library} EXPORT ZelComponentsTargets
    ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT development
    LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT ${component}
            NAMELINK_COMPONENT development
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT ${component})
endforeach()
install(EXPORT ZelComponentsTargets NAMESPACE Zel:: DESTINATION "${ZEL_INSTALL_CMAKEDIR}"
        COMPONENT development)

# The Qt modules the exported targets name; a static Designer plugin adds Qt's plugin interface.
set(ZEL_PACKAGE_QT_COMPONENTS Core Gui Widgets)
if(TARGET Zel::DesignerPlugin)
  list(APPEND ZEL_PACKAGE_QT_COMPONENTS UiPlugin)
endif()

# The QML module: its plugin's target in a file of its own, which the package reads only where
# the module is installed (packaged apart, it may be missing). A static plugin names Qt Quick.
set(ZEL_PACKAGE_QUICK FALSE)
set(ZEL_PACKAGE_QUICK_STATIC FALSE)
set(zel_path_vars "")
if(TARGET zelquickplugin)
  set(ZEL_PACKAGE_QUICK TRUE)
  get_target_property(type zelquickplugin TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set(ZEL_PACKAGE_QUICK_STATIC TRUE)
  endif()
  list(APPEND zel_path_vars ZEL_INSTALL_QMLDIR)
  install(EXPORT ZelComponentsQuickTargets NAMESPACE Zel:: DESTINATION "${ZEL_INSTALL_CMAKEDIR}"
          COMPONENT development)
endif()
configure_package_config_file(cmake/ZelComponentsConfig.cmake.in
  "${PROJECT_BINARY_DIR}/ZelComponentsConfig.cmake"
  INSTALL_DESTINATION "${ZEL_INSTALL_CMAKEDIR}"
  PATH_VARS ${zel_path_vars})
# 1.x serves every request for 1.y with y <= x.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/ZelComponentsConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/ZelComponentsConfig.cmake"
              "${PROJECT_BINARY_DIR}/ZelComponentsConfigVersion.cmake"
        DESTINATION "${ZEL_INSTALL_CMAKEDIR}" COMPONENT development)

# pkg-config's zelcomponents: the widgets. The file finds the prefix from its own folder, so that
# an installation can move (a package unpacked elsewhere).
set(ZEL_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY
           "${CMAKE_INSTALL_PREFIX}/${ZEL_INSTALL_PKGCONFIGDIR}" OUTPUT_VARIABLE ZEL_PC_PREFIX_FROM_PCDIR)
if(BUILD_SHARED_LIBS)
  set(ZEL_PC_REQUIRES "")
  set(ZEL_PC_CFLAGS "")
  set(ZEL_PC_LIBS "")
else()
  # A static widgets library needs the painting core and Qt Gui at every link.
  set(ZEL_PC_REQUIRES " Qt6Gui")
  set(ZEL_PC_CFLAGS " -DZEL_WIDGETS_STATIC_DEFINE")
  set(ZEL_PC_LIBS " -lzel_painting")
endif()
configure_file(cmake/zelcomponents.pc.in "${PROJECT_BINARY_DIR}/zelcomponents.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zelcomponents.pc" DESTINATION "${ZEL_INSTALL_PKGCONFIGDIR}"
        COMPONENT development)

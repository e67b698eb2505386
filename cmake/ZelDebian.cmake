# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# Debian packages made with CPack (cpack -G DEB in a build configured for the prefix /usr; see
# scripts/package). Each install component is one package:
#
#   runtime      libzelcomponents1           the shared libraries: painting core, widgets
#   development  libzelcomponents-dev        headers, CMake package, pkg-config file, link names
#   designer     zelcomponents-designer      the Qt Designer plugin, in Qt's plugin folder
#   demo         zeldemo                     the demo, its desktop entry, icon and AppStream data
#   tools        zel-render                  the renderer
#   docs         libzelcomponents-doc        the API documentation, HTML and Qt help (.qch)
#   python       python3-zelcomponents       the Python package zel, the widgets for PyQt6
#
# A further face of the components joins as a component of its own with a package name below
# (a QML module as "qml", packaged as qml6-module-zel-components).
#
# dpkg-shlibdeps finds what each package needs of Debian's libraries; what a package needs of
# another of ours is declared through the components' dependencies, at the same version.

set(ZEL_DEBIAN_PACKAGES
  runtime libzelcomponents1
  development libzelcomponents-dev
  designer zelcomponents-designer
  demo zeldemo
  tools zel-render
  docs libzelcomponents-doc
  qml qml6-module-zel-components
  python python3-zelcomponents)

set(ZEL_DEBIAN_MAINTAINER "Zel components developers <zel-components@example.com>")

# Every package carries its copyright file and changelog in /usr/share/doc/<package>.
set(changelog "${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/packaging")
file(COPY_FILE "${PROJECT_SOURCE_DIR}/packaging/changelog"
     "${PROJECT_BINARY_DIR}/packaging/changelog.Debian")
file(ARCHIVE_CREATE OUTPUT "${changelog}" PATHS "${PROJECT_BINARY_DIR}/packaging/changelog.Debian"
     FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)

# zel_debian_component(<component> SECTION <section> SUMMARY <line> DESCRIPTION <text>
#                      [DEPENDS <component>...] [EXTRA_DEPENDS <debian package>...]
#                      [RECOMMENDS <debian package>...])
function(zel_debian_component component)
  cmake_parse_arguments(ARG "" "SECTION;SUMMARY;DESCRIPTION" "DEPENDS;EXTRA_DEPENDS;RECOMMENDS"
                        ${ARGN})
  list(FIND ZEL_DEBIAN_PACKAGES ${component} index)
  math(EXPR index "${index} + 1")
  list(GET ZEL_DEBIAN_PACKAGES ${index} package)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package} PARENT_SCOPE)
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${ARG_SECTION} PARENT_SCOPE)
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${ARG_SUMMARY}\n${ARG_DESCRIPTION}" PARENT_SCOPE)
  set(CPACK_COMPONENT_${upper}_DEPENDS ${ARG_DEPENDS} PARENT_SCOPE)
  if(ARG_EXTRA_DEPENDS)
    string(JOIN ", " depends ${ARG_EXTRA_DEPENDS})
    set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
  endif()
  if(ARG_RECOMMENDS)
    string(JOIN ", " recommends ${ARG_RECOMMENDS})
    set(CPACK_DEBIAN_${upper}_PACKAGE_RECOMMENDS "${recommends}" PARENT_SCOPE)
  endif()
endfunction()

zel_debian_component(runtime SECTION libs
  SUMMARY "Zel components: gradient and vertical label libraries for Qt"
  DESCRIPTION "The shared libraries of the Zel components: the painting core that the\ngradient and the vertical label draw with, and their Qt widgets.")
zel_debian_component(development SECTION libdevel DEPENDS runtime EXTRA_DEPENDS qt6-base-dev
  SUMMARY "Zel components: development files"
  DESCRIPTION "Headers, the CMake package ZelComponents and the pkg-config file\nzelcomponents for building Qt applications with the Zel gradient and\nvertical label widgets.")
zel_debian_component(designer SECTION devel DEPENDS runtime
  SUMMARY "Zel components: Qt Designer plugin"
  DESCRIPTION "Offers the Zel gradient and vertical label widgets in Qt Designer's\nwidget box, with their properties, and lets QUiLoader build forms that\nuse them.")
# The faces the forms are drawn with where the machine lacks the ones they name: URW Bookman for
# Bookman Old Style, Liberation Sans for Arial, DejaVu Sans for the sans-serif ones (scripts/package
# checks that each face the forms name is drawn from a package recommended here).
zel_debian_component(demo SECTION graphics DEPENDS runtime
  RECOMMENDS fonts-urw-base35 fonts-liberation fonts-dejavu-core
  SUMMARY "Zel components: demonstration program"
  DESCRIPTION "A window that shows the Zel gradient control in each of its nine styles\nbetween two colours of your choice, beside the vertical label, with an\norder form that prints.")
zel_debian_component(tools SECTION graphics DEPENDS runtime
  SUMMARY "Zel components: renderer of the components to PNG"
  DESCRIPTION "zel-render draws the Zel gradient or vertical label with any properties\nto a PNG file without a display, and can print every canvas call it\nmade.")
zel_debian_component(docs SECTION doc
  SUMMARY "Zel components: API documentation"
  DESCRIPTION "The API documentation of the Zel widgets and painting core as HTML and\nas a Qt help file for Qt Creator and Qt Assistant.")
# The module imports QtQuick, which no library of it names: its package is declared by hand.
zel_debian_component(qml SECTION libs DEPENDS runtime EXTRA_DEPENDS qml6-module-qtquick
  SUMMARY "Zel components: QML module Zel.Components"
  DESCRIPTION "The Zel gradient and vertical label as Qt Quick items, ZelGradient and\nZelVerticalLabel, for QML applications (import Zel.Components), drawn by\nthe widgets' painters.")

# The modules are built for one version of Python and import PyQt6, which no library of theirs
# names: both are declared by hand.
if(TARGET zel_python_zelgradientwidget)
  math(EXPR next_minor "${Python3_VERSION_MINOR} + 1")
  set(python_version "${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}")
  zel_debian_component(python SECTION python DEPENDS runtime
    EXTRA_DEPENDS "python3 (>= ${python_version}~)" "python3 (<< ${Python3_VERSION_MAJOR}.${next_minor})"
                  python3-pyqt6
    SUMMARY "Zel components: the widgets for PyQt6"
    DESCRIPTION "The Python package zel: the Zel gradient and vertical label widgets for\nPyQt6 programs and for Qt Designer forms loaded with uic.loadUi or\ncompiled by pyuic6.")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelcomponents)
set(CPACK_PACKAGE_VENDOR "Zel components developers")
set(CPACK_PACKAGE_CONTACT "${ZEL_DEBIAN_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zel-components.example.com/")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEL_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Where dpkg-shlibdeps finds our own libraries that the programs and the plugin need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "")
foreach(library IN LISTS zel_libraries)
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    get_target_property(dir ${library} BINARY_DIR)
    list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${dir}")
  endif()
endforeach()
# Our own libraries as dpkg-shlibdeps reads them (cmake/ZelDebianShlibs.cmake): "NAME MAJOR", no
# dependency, whatever version of our packages the machine has installed.
set(CPACK_ZEL_OWN_LIBRARIES "")
foreach(library IN LISTS zel_libraries)
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    get_target_property(name ${library} OUTPUT_NAME)
    if(NOT name)
      set(name ${library})
    endif()
    get_target_property(soversion ${library} SOVERSION)
    list(APPEND CPACK_ZEL_OWN_LIBRARIES "lib${name} ${soversion}")
  endif()
endforeach()
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/ZelDebianShlibs.cmake")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# The libraries are made known to the dynamic linker by ldconfig's trigger, which runs once for
# all packages installed together, rather than by an ldconfig of their own.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA "${PROJECT_SOURCE_DIR}/packaging/runtime/triggers"
    "${PROJECT_SOURCE_DIR}/packaging/runtime/postinst" "${PROJECT_SOURCE_DIR}/packaging/runtime/postrm")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The documentation is the same on every architecture.
set(CPACK_DEBIAN_DOCS_PACKAGE_ARCHITECTURE all)
# A package for each component this build installs, with its copyright file and changelog.
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)
if("Unspecified" IN_LIST CPACK_COMPONENTS_ALL)
  message(FATAL_ERROR "An install rule names no component: every one belongs to a package")
endif()
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  list(FIND ZEL_DEBIAN_PACKAGES ${component} index)
  if(index LESS 0)
    message(FATAL_ERROR "The install component ${component} has no Debian package")
  endif()
  string(TOUPPER ${component} upper)
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${changelog}"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}"
          COMPONENT ${component})
endforeach()
include(CPack)

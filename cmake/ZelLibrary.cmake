# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# What makes a target one of the package's libraries: zel_library(<target> EXPORT_NAME <name>
# [CLASS_HEADERS <class>...]) publishes and installs its headers (zel_headers) and, for each class
# named, a header of the class's name that includes the class's own (<ZelGradientWidget> for
# <zel/zelgradientwidget.h>, in include/Zel<name>/, which the target puts on its users' include
# path, as Qt's and KDE's libraries do), exports from a shared build only what its
# headers mark with the library's macro, gives the shared object the package's version and a
# SONAME of its major version, names it Zel::<name> in the installed package, and requires C++17
# of everyone who includes its headers (the library itself is built as C++20).
#
# zel_library(<target> INTERNAL) is one of the demo's own libraries (the toolkit, the components'
# controls): static, linked into the programs and the tests, its headers C++20 and never
# installed.
#
# The macros come from GenerateExportHeader, in <zel/zel<part>_export.h> (zel_painting: part
# "painting", macro ZEL_PAINTING_EXPORT). Everything unmarked is hidden, inline functions too.
#
# A build with tests also exports what the tests drive behind the public API (the rasteriser,
# the print spool, the form lexer ...): those declarations carry ZEL_<PART>_TESTS_EXPORT from
# <zel/private/zel<part>_tests_export_p.h>, which is the export macro in such a build and the
# hiding one in every other, so that a library built without tests exports its public API alone.

include(GenerateExportHeader)

set(ZEL_VERSION_HEADER "${ZEL_INCLUDE_DIR}/version/zel/zelcomponents_version.h")
math(EXPR _zel_version_number
     "(${PROJECT_VERSION_MAJOR} << 16) | (${PROJECT_VERSION_MINOR} << 8) | ${PROJECT_VERSION_PATCH}"
     OUTPUT_FORMAT HEXADECIMAL)
configure_file("${CMAKE_CURRENT_LIST_DIR}/zelcomponents_version.h.in" "${ZEL_VERSION_HEADER}" @ONLY)
if(ZEL_INSTALL)
  install(FILES "${ZEL_VERSION_HEADER}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/zel"
          COMPONENT development)
endif()

# The class-named headers of a library, in <folder>/ beside zel/.
function(_zel_class_headers target folder)
  if(NOT ARGN)
    return()
  endif()
  get_target_property(public ${target} ZEL_PUBLIC_HEADERS)
  set(installed "")
  foreach(class IN LISTS ARGN)
    string(TOLOWER "${class}.h" header)
    set(found "${public}")
    list(FILTER found INCLUDE REGEX "/${header}$")
    if(NOT found)
      message(FATAL_ERROR "${target}: no public header ${header} for the class header ${class}")
    endif()
    set(file "${ZEL_INCLUDE_DIR}/${target}/${folder}/${class}")
    file(CONFIGURE OUTPUT "${file}" CONTENT "#include <zel/${header}>\n")
    list(APPEND installed "${file}")
  endforeach()
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${ZEL_INCLUDE_DIR}/${target}/${folder}>"
    "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${folder}>")
  set_property(TARGET ${target} PROPERTY ZEL_CLASS_HEADERS_FOLDER "${folder}")
  if(ZEL_INSTALL)
    install(FILES ${installed} DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${folder}"
            COMPONENT development)
  endif()
endfunction()

function(zel_library target)
  cmake_parse_arguments(ARG "INTERNAL" "EXPORT_NAME" "CLASS_HEADERS" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(ARG_INTERNAL)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      message(FATAL_ERROR "${target}: the demo's own libraries are static")
    endif()
    zel_headers(${target} INTERNAL)
  else()
    zel_headers(${target})
    _zel_class_headers(${target} Zel${ARG_EXPORT_NAME} ${ARG_CLASS_HEADERS})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${ARG_EXPORT_NAME})
    set_property(GLOBAL APPEND PROPERTY ZEL_INSTALLED_LIBRARIES ${target})
  endif()
  string(REGEX REPLACE "^zel_" "" part ${target})
  string(TOUPPER "ZEL_${part}" base)

  set(export_header "${ZEL_INCLUDE_DIR}/${target}/zel/zel${part}_export.h")
  generate_export_header(${target} BASE_NAME ${base} EXPORT_FILE_NAME "${export_header}")
  if(ZEL_INSTALL AND NOT ARG_INTERNAL)
    install(FILES "${export_header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/zel"
            COMPONENT development)
  endif()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${ZEL_INCLUDE_DIR}/version>")

  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  if(type STREQUAL "STATIC_LIBRARY")
    # Users of a static library import nothing: the macros are empty for them too.
    target_compile_definitions(${target} PUBLIC ${base}_STATIC_DEFINE)
  endif()
  if(ARG_INTERNAL)
    target_compile_features(${target} PUBLIC cxx_std_20)
  else()
    target_compile_features(${target} PUBLIC cxx_std_17)
  endif()

  if(TARGET ${target}_private)
    if(ZEL_BUILD_TESTS)
      set(tests_export "${base}_EXPORT")
    else()
      set(tests_export "${base}_NO_EXPORT")
    endif()
    file(CONFIGURE OUTPUT "${ZEL_PRIVATE_INCLUDE_DIR}/${target}/zel/private/zel${part}_tests_export_p.h"
         CONTENT "// Generated by the build: what the tests drive behind the public API is exported\n// only from a build with tests.\n#pragma once\n\n#include <zel/zel${part}_export.h>\n\n#define ${base}_TESTS_EXPORT ${tests_export}\n")
  endif()
endfunction()

# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# The translations: two catalogues in translations/, a .ts file per language each.
#   zelcomponents_<lang>.ts  the installed libraries' texts (painting core, widgets, Designer
#                            plugin, QML module), built into the painting core and installed into
#                            <prefix>/share/zelcomponents/translations
#   zeldemo_<lang>.ts        the demo's and zel-render's texts (app/, toolkit/, components/,
#                            tools/zel-render/) and the stored forms', built into the toolkit
# A language is added by adding its two .ts files (docs/translations.md).

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ZEL_INSTALL_TRANSLATIONSDIR "${CMAKE_INSTALL_DATADIR}/zelcomponents/translations"
    CACHE STRING "Where the libraries' catalogues go, relative to the installation prefix")
cmake_path(ABSOLUTE_PATH ZEL_INSTALL_TRANSLATIONSDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE ZEL_INSTALL_FULL_TRANSLATIONSDIR)
# What lupdate writes and reads for both catalogues: no source locations, which would change
# with every edit anywhere in a file, and make the .ts files hard to merge.
set(ZEL_LUPDATE_OPTIONS -locations none -no-ui-lines)

# zel_catalogue_ts_files(<name> <variable>): the catalogue's .ts files, one a language.
function(zel_catalogue_ts_files name variable)
  file(GLOB files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/${name}_*.ts")
  list(SORT files)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# zel_embed_catalogue(<target> <name>): compiles the catalogue's .ts files into .qm files in
# <build>/translations and builds them into target as the resource <name>_translations, under
# :/zel/translations/. The target calls Q_INIT_RESOURCE(<name>_translations) before it loads one,
# for a static build. Called in the target's own folder, so that the build rules of the .qm
# files and of the resource are in one place for every generator.
function(zel_embed_catalogue target name)
  zel_catalogue_ts_files(${name} ts_files)
  set(output "${PROJECT_BINARY_DIR}/translations")
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION "${output}")
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files
                  OPTIONS -silent)
  set(entries "")
  foreach(qm IN LISTS qm_files)
    cmake_path(GET qm FILENAME file)
    string(APPEND entries "    <file alias=\"${file}\">${qm}</file>\n")
  endforeach()
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}_translations.qrc")
  file(CONFIGURE OUTPUT "${qrc}" CONTENT
       "<RCC>\n  <qresource prefix=\"/zel/translations\">\n${entries}  </qresource>\n</RCC>\n")
  # Version 1 of the format records no file times: the .qm files are made anew by every build.
  qt_add_resources(resource_sources "${qrc}" OPTIONS --format-version 1)
  target_sources(${target} PRIVATE ${resource_sources})
  set_property(GLOBAL PROPERTY ZEL_CATALOGUE_QM_${name} "${qm_files}")
endfunction()

# zel_catalogue_sources(<name> [TARGETS <target>...] [SOURCES <file>...] [DEPENDS <target>...]):
# what lupdate reads for the catalogue: the sources of the targets and the files given, with
# absolute paths. Gives the targets update_translations (and <name>_lupdate), which brings the
# .ts files up to date with the sources, and records the list for the catalogue's test
# (tests/translations). DEPENDS names targets that make generated sources of the list.
function(zel_catalogue_sources name)
  cmake_parse_arguments(ARG "" "" "TARGETS;SOURCES;DEPENDS" ${ARGN})
  set(sources "")
  foreach(target IN LISTS ARG_TARGETS)
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(file IN LISTS target_sources)
      if(NOT file MATCHES "\\.(cpp|h)$" OR file MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${source_dir}" NORMALIZE)
      # Sources the build makes (moc's, rcc's) hold no texts of ours.
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${file}" in_sources)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${file}" in_build)
      if(in_sources AND NOT in_build)
        list(APPEND sources "${file}")
      endif()
    endforeach()
  endforeach()
  list(APPEND sources ${ARG_SOURCES})
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  zel_catalogue_ts_files(${name} ts_files)

  # One file a line, as lupdate reads a list given as @file.
  list(JOIN sources "\n" lines)
  set(list_file "${PROJECT_BINARY_DIR}/translations/${name}.lupdate")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${lines}\n")
  set_property(GLOBAL APPEND PROPERTY ZEL_CATALOGUES ${name})
  set_property(GLOBAL PROPERTY ZEL_CATALOGUE_LIST_${name} "${list_file}")
  set_property(GLOBAL PROPERTY ZEL_CATALOGUE_TS_${name} "${ts_files}")
  set_property(GLOBAL PROPERTY ZEL_CATALOGUE_DEPENDS_${name} "${ARG_DEPENDS}")

  # Texts that left the sources leave the catalogue too (-no-obsolete).
  add_custom_target(${name}_lupdate
    COMMAND Qt6::lupdate ${ZEL_LUPDATE_OPTIONS} -no-obsolete "@${list_file}" -ts ${ts_files}
    DEPENDS ${list_file}
    COMMENT "Bringing the catalogue ${name} up to date with the sources"
    VERBATIM)
  if(ARG_DEPENDS)
    add_dependencies(${name}_lupdate ${ARG_DEPENDS})
  endif()
  if(NOT TARGET update_translations)
    add_custom_target(update_translations)
  endif()
  add_dependencies(update_translations ${name}_lupdate)
endfunction()

# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# Run by CPack once every package's files are staged (CPACK_PRE_BUILD_SCRIPTS). dpkg-shlibdeps
# finds our own libraries in the build tree, where no package owns them, and then takes the next
# copy it finds: on a machine where a version of our packages is installed, that one's, and with
# it a dependency on that installed version (the runtime package even on itself). What a package
# needs of another of ours is declared through the components' dependencies, at this version; so
# every staged package that holds programs or libraries gets a debian/shlibs.local that names our
# libraries with no dependency of their own, which dpkg-shlibdeps reads first. CPack removes the
# folder debian/ of such a package before it packs it.

set(entries "")
foreach(library IN LISTS CPACK_ZEL_OWN_LIBRARIES)
  string(APPEND entries "${library}\n")
endforeach()
file(GLOB packages LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(package IN LISTS packages)
  if(NOT IS_DIRECTORY "${package}")
    continue()
  endif()
  # Only where CPack runs dpkg-shlibdeps, which is where it also removes debian/ again.
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${package}/*")
  set(elf FALSE)
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK "${file}")
      file(READ "${file}" magic LIMIT 4 HEX)
      if(magic STREQUAL "7f454c46")
        set(elf TRUE)
        break()
      endif()
    endif()
  endforeach()
  if(elf)
    file(WRITE "${package}/debian/shlibs.local" "${entries}")
  endif()
endforeach()

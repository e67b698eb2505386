# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# What the Python package zel needs, found for the top-level CMakeLists before its option:
#   ZEL_PYTHON           the system's Python 3, for which Debian installs PyQt6: /usr/bin/python3.
#                        A python3 that comes first on the PATH (a version manager's, say) sees
#                        none of Debian's Python packages, so it is not asked.
#   ZEL_PYQT6_SIP_DIR    PyQt6's .sip files (Debian's pyqt6-dev)
#   ZEL_SIP_BUILD        sip-build (sip-tools, with python3-pyqtbuild for PyQt's project type)
#   ZEL_QMAKE            Qt's qmake, which sip-build asks about Qt
#   ZEL_PYQT6_FOUND      whether all of them, and Python's headers (python3-dev), are there
#   ZEL_INSTALL_PYTHONDIR  where the package goes, relative to the installation prefix
#   ZEL_PYTHON_PATH      the folder of the build tree that holds the package, for PYTHONPATH
#   ZEL_PYTHON_WIDGETS_LIBRARY  the target of the widgets library that the modules wrap

set(_zel_default_python /usr/bin/python3)
if(NOT EXISTS "${_zel_default_python}")
  find_program(_zel_default_python NAMES python3)
endif()
set(ZEL_PYTHON "${_zel_default_python}" CACHE FILEPATH
    "The Python 3 interpreter the package zel is built for and tested with")
set(ZEL_PYTHON_PATH "${PROJECT_BINARY_DIR}/pythonpath")
set(ZEL_PYTHON_WIDGETS_LIBRARY Zel::Widgets)
set(ZEL_QMAKE "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/qmake")
find_program(ZEL_SIP_BUILD sip-build)

set(ZEL_PYQT6_FOUND FALSE)
execute_process(
  COMMAND "${ZEL_PYTHON}" -c
          "import os, PyQt6, sipbuild, pyqtbuild; print(os.path.join(os.path.dirname(PyQt6.__file__), 'bindings'))"
  OUTPUT_VARIABLE ZEL_PYQT6_SIP_DIR OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE _zel_pyqt6_result ERROR_QUIET)
if(_zel_pyqt6_result EQUAL 0 AND EXISTS "${ZEL_PYQT6_SIP_DIR}/QtWidgets/QtWidgetsmod.sip"
   AND ZEL_SIP_BUILD AND EXISTS "${ZEL_QMAKE}")
  set(Python3_EXECUTABLE "${ZEL_PYTHON}")
  find_package(Python3 QUIET COMPONENTS Interpreter Development.Module)
  set(ZEL_PYQT6_FOUND ${Python3_FOUND})
endif()

# Debian's system Python looks in lib/python3/dist-packages of /usr, which is where dh_python3
# expects a package's modules; elsewhere Python's own scheme for a prefix says.
execute_process(
  COMMAND "${ZEL_PYTHON}" -c
          "import os, sysconfig as s; p = dict(base='/p', platbase='/p'); print('lib/python3/dist-packages' if 'deb_system' in s.get_scheme_names() else os.path.relpath(s.get_path('platlib', 'posix_prefix', vars=p), '/p'))"
  OUTPUT_VARIABLE _zel_pythondir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT _zel_pythondir)
  set(_zel_pythondir lib/python3/dist-packages)
endif()
set(ZEL_INSTALL_PYTHONDIR "${_zel_pythondir}" CACHE STRING
    "Where the Python package zel goes, relative to the installation prefix")

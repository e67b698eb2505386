# SPDX-FileCopyrightText: The Zel Components authors
# SPDX-License-Identifier: MIT

# cmake -DQMLLINT=... -DIMPORT_DIR=... -DFILES=a.qml;b.qml -P qmllint.cmake: fails when qmllint
# has anything to say about the files, a note included.
execute_process(COMMAND "${QMLLINT}" -I "${IMPORT_DIR}" ${FILES}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "qmllint (exit ${status}):\n${output}")
endif()

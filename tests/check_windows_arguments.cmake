# SPDX-License-Identifier: MIT
# Runs lqas.exe under the emulator with arguments that are not ASCII: an
# area column it must name back in its refusal, and a file name, outside
# the ANSI code page, it must open. Wine, as Windows, hands the arguments
# on in the ANSI code page unless the program's manifest asks for UTF-8.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(name example-records.csv example-indicators.csv)
  file(COPY_FILE "${DOCS_DIR}/${name}" "${WORK_DIR}/${name}")
endforeach()
file(COPY_FILE "${DOCS_DIR}/example-survey.csv" "${WORK_DIR}/relevés-Łódź.csv")
set(failures "")

execute_process(COMMAND ${EMULATOR} "${LQAS}" tabulate example-records.csv --indicators example-indicators.csv
                        --area "enquêteur"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 1 OR NOT errors MATCHES "\"enquêteur\"")
  string(APPEND failures "an unknown area column is not named back as typed (${result}): ${errors}\n")
endif()

execute_process(COMMAND ${EMULATOR} "${LQAS}" classify relevés-Łódź.csv --lower 50 --upper 80 WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "classified")
  string(APPEND failures "a file name outside the ANSI code page is not opened (${result}): ${errors}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

# SPDX-License-Identifier: MIT
# Runs lqas.exe under the emulator with arguments that are not ASCII: an
# area column it must name back in its refusal, and a file name it must
# open. Wine hands the arguments on in the ANSI code page unless the
# program's manifest asks for UTF-8, as Windows does.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${DOCS_DIR}/example-survey.csv" "${WORK_DIR}/relevés.csv")
set(failures "")

execute_process(COMMAND ${EMULATOR} "${LQAS}" tabulate "${DOCS_DIR}/example-records.csv" --indicators
                        "${DOCS_DIR}/example-indicators.csv" --area "enquêteur"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 1 OR NOT errors MATCHES "\"enquêteur\"")
  string(APPEND failures "an unknown area column is not named back as typed (${result}): ${errors}\n")
endif()

execute_process(COMMAND ${EMULATOR} "${LQAS}" classify relevés.csv --lower 50 --upper 80 WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "classified")
  string(APPEND failures "a file name with an accent is not opened (${result}): ${errors}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

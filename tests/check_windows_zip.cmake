# SPDX-License-Identifier: MIT
# Makes the Windows zip with cpack, checks what it holds, and runs the
# program unpacked from it: linked statically, it needs no other DLL.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G ZIP --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G ZIP failed: ${result}")
endif()
file(GLOB zips "${WORK_DIR}/lqas-plans-*-windows-*.zip")
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zip in ${WORK_DIR}, found: ${zips}")
endif()
file(ARCHIVE_EXTRACT INPUT "${zips}" DESTINATION "${WORK_DIR}/unpacked")
foreach(file lqas-plans.exe lqas.exe README.md LICENSE)
  if(NOT EXISTS "${WORK_DIR}/unpacked/${file}")
    message(FATAL_ERROR "not in the zip: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} "${WORK_DIR}/unpacked/lqas-plans.exe" --version RESULT_VARIABLE result
                OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^lqas-plans ")
  message(FATAL_ERROR "the unpacked lqas-plans.exe did not run: ${result} ${version}")
endif()

# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that a desktop system
# would find the programs, the menu entry and the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/lqas-calculator bin/lqas-plans bin/lqas share/doc/lqas/LICENSE share/applications/lqas-calculator.desktop
             share/icons/hicolor/64x64/apps/lqas-calculator.png share/icons/hicolor/scalable/apps/lqas-calculator.svg)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/lqas-calculator.desktop" entry)
if(NOT entry MATCHES "\nExec=lqas-calculator\n" OR NOT entry MATCHES "\nIcon=lqas-calculator\n")
  message(FATAL_ERROR "the desktop entry does not start the program with its icon")
endif()

# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that a desktop system
# would find the programs, the menu entry and the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/lqas-plans bin/lqas share/doc/lqas/LICENSE)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each desktop program with its menu entry and icons; the workbench's entry
# also takes a survey file to open.
foreach(program lqas-calculator lqas-workbench)
  foreach(file bin/${program} share/applications/${program}.desktop share/icons/hicolor/64x64/apps/${program}.png
               share/icons/hicolor/scalable/apps/${program}.svg)
    if(NOT EXISTS "${PREFIX}/${file}")
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  file(READ "${PREFIX}/share/applications/${program}.desktop" entry)
  if(NOT entry MATCHES "\nExec=${program}( %f)?\n" OR NOT entry MATCHES "\nIcon=${program}\n")
    message(FATAL_ERROR "the desktop entry of ${program} does not start it with its icon")
  endif()
endforeach()
# The workbench's translations, which it reads from there before its own.
if(EXISTS "${PREFIX}/bin/lqas-workbench")
  foreach(language en fr es pt)
    if(NOT EXISTS "${PREFIX}/share/lqas/translations/lqas_workbench_${language}.qm")
      message(FATAL_ERROR "not installed: share/lqas/translations/lqas_workbench_${language}.qm")
    endif()
  endforeach()
endif()

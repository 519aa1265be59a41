# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that a desktop system
# would find the programs, their menu entries, icons, software-centre
# entries, manual pages and completions.
if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli not found: scripts/install-deps.sh --test installs it")
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/lqas-plans bin/lqas share/doc/lqas-calculator/copyright share/doc/lqas-calculator/changelog.gz
             share/man/man1/lqas-plans.1.gz share/man/man1/lqas.1.gz share/bash-completion/completions/lqas
             share/bash-completion/completions/lqas-plans)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# Each desktop program with its menu entry, icons, AppStream entry and
# manual page; the workbench's entry opens a file given to it as records,
# the form a data-collection tool exports.
set(entry_name_lqas-calculator calculator)
set(entry_name_lqas-workbench workbench)
set(exec_lqas-calculator "lqas-calculator")
set(exec_lqas-workbench "lqas-workbench --records=%f")
foreach(program lqas-calculator lqas-workbench)
  set(metainfo share/metainfo/io.github.lqas_calculator.${entry_name_${program}}.metainfo.xml)
  foreach(file bin/${program} share/applications/${program}.desktop share/icons/hicolor/64x64/apps/${program}.png
               share/icons/hicolor/scalable/apps/${program}.svg ${metainfo} share/man/man1/${program}.1.gz)
    if(NOT EXISTS "${PREFIX}/${file}")
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  file(READ "${PREFIX}/share/applications/${program}.desktop" entry)
  string(FIND "${entry}" "\nExec=${exec_${program}}\n" exec_at)
  if(exec_at EQUAL -1 OR NOT entry MATCHES "\nIcon=${program}\n")
    message(FATAL_ERROR "the desktop entry of ${program} does not start it with its icon")
  endif()
  foreach(language fr es pt)
    if(NOT entry MATCHES "\nName\\[${language}\\]=[^\n]+\n")
      message(FATAL_ERROR "the desktop entry of ${program} has no name in ${language}")
    endif()
  endforeach()
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${PREFIX}/${metainfo}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli refuses ${metainfo}:\n${report}")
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

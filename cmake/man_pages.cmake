# SPDX-License-Identifier: MIT
# The manual pages, compressed as Debian installs them: those of the two
# command lines and of the workbench made by help2man from their own
# --help, so that they say what the programs say; the calculator's, which
# takes no option, written.
find_program(LQAS_HELP2MAN help2man)
if(NOT LQAS_HELP2MAN)
  message(STATUS "help2man not found: no manual pages (scripts/install-deps.sh installs it)")
  return()
endif()
set(man_dir ${CMAKE_BINARY_DIR}/packaging/man)
set(man_pages "")
function(lqas_add_man_page program)
  cmake_parse_arguments(PARSE_ARGV 1 PAGE "" "NAME" "SUBCOMMANDS")
  set(page ${man_dir}/${program}.1.gz)
  set(include_file ${PROJECT_SOURCE_DIR}/docs/man/${program}.h2m)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DNAME=${PAGE_NAME}" -DINCLUDE=${include_file}
            "-DSUBCOMMANDS=${PAGE_SUBCOMMANDS}" -DVERSION=${PROJECT_VERSION} -DHELP2MAN=${LQAS_HELP2MAN} -DGZIP=${LQAS_GZIP} -DOUTPUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    DEPENDS ${program} ${include_file} ${PROJECT_SOURCE_DIR}/cmake/make_man_page.cmake
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  set(man_pages ${man_pages} ${page} PARENT_SCOPE)
endfunction()
lqas_add_man_page(lqas-plans NAME "list the LQAS sampling plans within two error levels")
lqas_add_man_page(lqas NAME "LQAS sampling plans, curves, decision rules and survey classification"
                  SUBCOMMANDS plans oc rules classify tabulate)
if(LQAS_BUILD_GUI)
  lqas_add_man_page(lqas-workbench NAME "LQAS survey workbench window")
  set(calculator_page ${man_dir}/lqas-calculator.1.gz)
  add_custom_command(OUTPUT ${calculator_page}
                     COMMAND ${LQAS_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/docs/man/lqas-calculator.1 > ${calculator_page}
                     DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/lqas-calculator.1)
  list(APPEND man_pages ${calculator_page})
endif()
add_custom_target(lqas_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

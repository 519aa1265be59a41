# SPDX-License-Identifier: MIT
# What the packages carry beside the programs, and how cpack makes them:
# cpack -G DEB in a Linux build makes the Debian package, cpack -G ZIP in
# a Windows build the zip to hand out.

set(LQAS_PACKAGE_CONTACT "LQAS Calculator developers <lqas-calculator@users.noreply.github.com>")

if(WIN32)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENSE.txt)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/windows/README.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  # Debian's places: the licence as the copyright file, the changelog
  # compressed as dpkg-deb would have it.
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  find_program(LQAS_GZIP gzip REQUIRED)
  set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
                     COMMAND ${LQAS_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${changelog}
                     DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
  add_custom_target(lqas_changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # One completion for both programs, found by bash-completion under each name.
  foreach(program lqas lqas-plans)
    install(FILES packaging/bash-completion/lqas DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME ${program})
  endforeach()
  if(NOT CMAKE_CROSSCOMPILING)
    include(cmake/man_pages.cmake)
  endif()
endif()

set(CPACK_PACKAGE_NAME "lqas-calculator")
set(CPACK_PACKAGE_VENDOR "LQAS Calculator developers")
set(CPACK_PACKAGE_CONTACT "${LQAS_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LQAS sampling plan calculator and survey workbench (desktop and command line)")
set(CPACK_PACKAGE_DESCRIPTION
    "Lot quality assurance sampling (LQAS) for health and coverage surveys: the
sampling plans whose two classification risks stay within chosen error levels,
with the exact binomial or hypergeometric risks, decision-rule tables across
coverage targets, operating-characteristic curves, and the classification and
overall coverage of surveyed areas from a survey table or from field records.
.
The package holds two desktop programs, lqas-calculator (the plan calculator)
and lqas-workbench (plans, rules, curves and survey results in one window, in
English, French, Spanish and Portuguese), and two command lines, lqas-plans
and lqas, that print the same figures as reports or CSV.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own translations: the workbench's standard dialogs in its languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(WIN32)
  # One folder named after both programs, as the zip is.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "lqas-and-lqas-plans-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
endif()
include(CPack)

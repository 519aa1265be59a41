# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Copies the page and the module into SITE_DIR and writes the service
# worker, whose cache is named after the files' contents, so that a new
# build replaces what browsers keep.
file(MAKE_DIRECTORY "${SITE_DIR}")
file(GLOB page_files "${PAGE_DIR}/*")
set(contents "")
foreach(file IN LISTS page_files MODULE)
  get_filename_component(name "${file}" NAME)
  if(NOT name STREQUAL "sw.js")
    file(COPY_FILE "${file}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
  endif()
  file(SHA256 "${file}" hash)
  string(APPEND contents "${hash}")
endforeach()
string(SHA256 LQAS_WEB_FILES_HASH "${contents}")
string(SUBSTRING "${LQAS_WEB_FILES_HASH}" 0 12 LQAS_WEB_FILES_HASH)
set(PROJECT_VERSION "${VERSION}")
configure_file("${PAGE_DIR}/sw.js" "${SITE_DIR}/sw.js" @ONLY)

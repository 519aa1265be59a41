# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Copies the page's files, the module and the bundles (BUNDLE_DIR/*.js)
# into SITE_DIR and writes the service worker, whose cache is named after
# the files' contents, so that a new build replaces what browsers keep. Of
# the page's scripts only the catalogues are served as they are; the
# modules are in the bundles.
file(MAKE_DIRECTORY "${SITE_DIR}")
file(GLOB page_files "${PAGE_DIR}/*")
list(FILTER page_files EXCLUDE REGEX "\\.js$")
file(GLOB catalogues "${PAGE_DIR}/i18n_*.js")
file(GLOB bundles "${BUNDLE_DIR}/*.js")
set(contents "")
foreach(file IN LISTS page_files catalogues MODULE bundles)
  get_filename_component(name "${file}" NAME)
  file(COPY_FILE "${file}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
  file(SHA256 "${file}" hash)
  string(APPEND contents "${hash}")
endforeach()
file(SHA256 "${PAGE_DIR}/sw.js" hash)
string(APPEND contents "${hash}")
string(SHA256 LQAS_WEB_FILES_HASH "${contents}")
string(SUBSTRING "${LQAS_WEB_FILES_HASH}" 0 12 LQAS_WEB_FILES_HASH)
set(PROJECT_VERSION "${VERSION}")
configure_file("${PAGE_DIR}/sw.js" "${SITE_DIR}/sw.js" @ONLY)

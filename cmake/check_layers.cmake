# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# Refuses an include that climbs up the layers, and any Qt header in the
# core. Run by the build (target check_layers) with -DSOURCE_DIR=<root>.
#
# Layers, lowest first; a folder may include its own headers and those of
# the folders listed for it, never the reverse.
set(allowed_arithmetic "")
set(allowed_calc arithmetic)
set(allowed_input arithmetic calc)
set(allowed_report arithmetic calc)
set(allowed_calculation arithmetic calc input report)
set(allowed_plot arithmetic calc)
set(allowed_reference arithmetic calc)
set(allowed_ui arithmetic calc input report calculation)
set(allowed_workbench arithmetic calc input report calculation plot)
set(allowed_app arithmetic calc input report calculation plot ui workbench)
set(allowed_tools arithmetic calc)
set(allowed_web arithmetic calc input report calculation plot)
set(layered_folders arithmetic calc input report calculation plot reference ui workbench app tools web)
set(core_folders arithmetic calc input report calculation plot reference)

set(faults "")
foreach(folder IN LISTS layered_folders)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
      if(header MATCHES "^([a-z_]+)/")
        set(target_folder "${CMAKE_MATCH_1}")
        if(target_folder IN_LIST layered_folders AND NOT target_folder STREQUAL folder
           AND NOT target_folder IN_LIST allowed_${folder})
          string(APPEND faults "  ${name}: includes ${header}, a layer above ${folder}/\n")
        endif()
      endif()
      if(folder IN_LIST core_folders AND header MATCHES "^Q[A-Za-z]*(/|$)")
        string(APPEND faults "  ${name}: includes the Qt header ${header}; the core has none\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layer check failed:\n${faults}")
endif()

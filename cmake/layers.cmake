# SPDX-License-Identifier: MIT
# lqas_add_layer(FOLDER [MAY_INCLUDE LAYER…] [WHEN CONDITION]) records which
# layers FOLDER's sources may include (a layer is named by its folder's last
# part, which is also how sources include its headers: "calc/…") and adds
# the folder to the build when CONDITION holds. Every layer is recorded
# whether built or not, so the check sees the whole tree on every preset.
function(lqas_add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "WHEN" "MAY_INCLUDE")
  get_filename_component(name "${folder}" NAME)
  string(JOIN "," allowed ${LAYER_MAY_INCLUDE})
  set_property(GLOBAL APPEND PROPERTY LQAS_LAYERS "${folder}|${name}|${allowed}")
  if(LAYER_WHEN AND NOT ${LAYER_WHEN})
    return()
  endif()
  add_subdirectory(${folder})
endfunction()

# Writes the recorded layers for cmake/check_layers.cmake and makes the build
# run it whenever a layered source changes.
function(lqas_check_layers)
  get_property(layers GLOBAL PROPERTY LQAS_LAYERS)
  set(layers_file ${CMAKE_BINARY_DIR}/layers.txt)
  string(JOIN "\n" text ${layers})
  file(CONFIGURE OUTPUT ${layers_file} CONTENT "${text}\n")
  set(globs "")
  foreach(layer IN LISTS layers)
    string(REPLACE "|" ";" parts "${layer}")
    list(GET parts 0 folder)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endforeach()
  file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS ${globs})
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DLAYERS_FILE=${layers_file} -P
            ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers.checked
    DEPENDS ${layered_sources} ${layers_file} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that no include climbs up the layers")
  add_custom_target(check_layers ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)
endfunction()

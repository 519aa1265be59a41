# SPDX-License-Identifier: MIT
# Writes one compressed manual page with help2man: PROGRAM's --help and
# VERSION, the sections of INCLUDE, and for each of SUBCOMMANDS its own
# --help, preformatted, in a section of its own.
get_filename_component(program_name "${PROGRAM}" NAME_WE)
get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_dir}")
file(READ "${INCLUDE}" sections)
if(SUBCOMMANDS)
  string(APPEND sections "\n[COMMANDS]\n")
  foreach(subcommand IN LISTS SUBCOMMANDS)
    execute_process(COMMAND "${PROGRAM}" ${subcommand} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${program_name} ${subcommand} --help failed: ${result}")
    endif()
    # roff: a backslash is written \e, and a line may not start with a dot
    # or an apostrophe.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND sections ".SS \"${program_name} ${subcommand}\"\n.nf\n${help}.fi\n")
  endforeach()
endif()
set(include_file "${OUTPUT}.h2m")
file(WRITE "${include_file}" "${sections}")
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
# The version given, as the workbench's --version names it by its title;
# English, and none of the builder's saved settings.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE=
                        "XDG_CONFIG_HOME=${output_dir}/no-settings" "${HELP2MAN}" --no-info "--name=${NAME}"
                        "--version-string=${VERSION}" "--include=${include_file}" "--output=${page}" "${PROGRAM}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${result} ${errors}")
endif()
execute_process(COMMAND "${GZIP}" -9nf "${page}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${page}: ${result}")
endif()

# Regenerates one example of examples/ with sekvar-trace and compares it with
# the committed files byte for byte.
#
#   cmake -DTRACE=<sekvar-trace> -DEXAMPLE=<examples/NAME without extension> -DWORK=<scratch folder> -P run-example.cmake
#
# NAME.in is played with --timeline --svg; standard output must equal NAME.txt
# and the diagram NAME.svg. To bring the examples up to date after an intended
# change, run the tool the same way and review the differences:
#
#   build/tools/trace/sekvar-trace --timeline --svg examples/NAME.svg < examples/NAME.in > examples/NAME.txt

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${EXAMPLE}" NAME)

execute_process(COMMAND "${TRACE}" --timeline --svg "${WORK}/${name}.svg"
    INPUT_FILE "${EXAMPLE}.in" OUTPUT_FILE "${WORK}/${name}.txt" ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "sekvar-trace exited with ${result}:\n${err}")
endif()
foreach(ext IN ITEMS txt svg)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${name}.${ext}" "${EXAMPLE}.${ext}"
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name}.${ext} differs from the regenerated ${WORK}/${name}.${ext}")
    endif()
endforeach()

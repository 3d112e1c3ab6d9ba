# Plays a run of ten million ticks with sekvar-trace --svg and checks that the
# diagram stays of the size of the examples': the quiet stretches are folded,
# not drawn tick by tick.
#
#   cmake -DTRACE=<sekvar-trace> -DEXAMPLES=<examples folder> -DWORK=<scratch folder> -P run-long.cmake
#
# All three supplies on in automatic operation, five million ticks, U1 off,
# five million ticks: the incomers close, W1 opens and W4 closes, and the
# rest is quiet.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(half "")
foreach(i RANGE 1 5)
    string(APPEND half "tick 1000000\n")
endforeach()
file(WRITE "${WORK}/long.in"
    "click Button18\nclick Button11\nclick Button13\nclick Button15\n${half}click Button12\n${half}")

execute_process(COMMAND "${TRACE}" --svg "${WORK}/long.svg"
    INPUT_FILE "${WORK}/long.in" OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "sekvar-trace exited with ${result}:\n${err}")
endif()

file(GLOB examples "${EXAMPLES}/*.svg")
set(largest 0)
foreach(example IN LISTS examples)
    file(SIZE "${example}" size)
    if(size GREATER largest)
        set(largest ${size})
    endif()
endforeach()
if(largest EQUAL 0)
    message(FATAL_ERROR "no example diagrams in ${EXAMPLES}")
endif()

file(SIZE "${WORK}/long.svg" size)
math(EXPR bound "3 * ${largest}")
if(size GREATER bound)
    message(FATAL_ERROR "the diagram of ten million ticks has ${size} bytes, more than 3 times the largest example's ${largest}")
endif()
file(STRINGS "${WORK}/long.svg" folds REGEX "class=\"fold\"")
list(LENGTH folds count)
if(count EQUAL 0)
    message(FATAL_ERROR "the diagram of ten million ticks folds nothing")
endif()
message(STATUS "${size} bytes, ${count} folds; the largest example has ${largest} bytes")

# Runs sekvar-trace once with the options of one case and checks the result.
#
#   cmake -DTRACE=<sekvar-trace> -DCASE=<case> -DWORK=<scratch folder> -P run-options.cmake
#
# Cases:
#   unknown-option        --frobnicate: one-line error, exit 2
#   svg-without-file      --svg with no file name: one-line error, exit 2
#   bad-line-in-timeline  --timeline with a bad line: the JSON mode's error, exit 2
#   unwritable-svg        --svg into a missing folder: one-line error, exit 1
#   failed-run-keeps-svg  --svg over an existing file with a bad line: exit 2,
#                         the file and its folder as they were

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/good.in" "click Button11\ntick 3\nstate\n")
file(WRITE "${WORK}/bad.in" "tick\nclick Button19\n")

set(input "${WORK}/good.in")
if(CASE STREQUAL "unknown-option")
    set(args --frobnicate)
    set(status 2)
    set(error "sekvar-trace: unknown option \"--frobnicate\": expected --timeline or --svg FILE")
elseif(CASE STREQUAL "svg-without-file")
    set(args --timeline --svg)
    set(status 2)
    set(error "sekvar-trace: --svg needs the name of the file to write")
elseif(CASE STREQUAL "bad-line-in-timeline")
    set(args --timeline)
    set(input "${WORK}/bad.in")
    set(status 2)
    set(error "sekvar-trace: line 2: unknown control \"Button19\"")
elseif(CASE STREQUAL "unwritable-svg")
    set(args --svg "${WORK}/missing/run.svg")
    set(status 1)
    set(error "sekvar-trace: cannot write \"${WORK}/missing/run.svg\": cannot create a temporary file in its folder: No such file or directory")
elseif(CASE STREQUAL "failed-run-keeps-svg")
    file(WRITE "${WORK}/run.svg" "old")
    set(args --svg "${WORK}/run.svg")
    set(input "${WORK}/bad.in")
    set(status 2)
    set(error "sekvar-trace: line 2: unknown control \"Button19\"")
else()
    message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(COMMAND "${TRACE}" ${args}
    INPUT_FILE "${input}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)

if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "exit status ${result}, expected ${status}\nstandard error:\n${err}")
endif()
string(FIND "\n${err}" "\n${error}\n" found)
if(found EQUAL -1)
    message(FATAL_ERROR "standard error lacks the line: ${error}\nstandard error was:\n${err}")
endif()
string(REGEX MATCHALL "sekvar-trace:" messages "${err}")
list(LENGTH messages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one error line, got:\n${err}")
endif()
if(CASE STREQUAL "failed-run-keeps-svg")
    file(READ "${WORK}/run.svg" kept)
    if(NOT kept STREQUAL "old")
        message(FATAL_ERROR "the existing diagram was changed by a failed run")
    endif()
endif()
file(GLOB left RELATIVE "${WORK}" "${WORK}/.sekvar-trace-*")
if(left)
    message(FATAL_ERROR "temporary files left behind: ${left}")
endif()

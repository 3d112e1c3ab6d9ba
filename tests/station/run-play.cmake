# Runs the simulator on a scenario offscreen, flat out, to the end:
#
#   cmake -DSIMULATOR=<sekvar-simulator> -DEXAMPLES=<examples/> -DWORK=<scratch folder> -DCASE=<case> -P run-play.cmake
#
# CASE is an example's name (its log must equal NAME.txt byte for byte),
# bad-line (exit 2 with the file and the line named, before anything plays),
# unwritable-log (exit 1 with one line of error) or refused-with-station (a
# click refused while the station is open: exit 2 with the line named, and
# the log and the session written up to there, never waiting on the
# station's message box). The timeout only keeps a hang from lasting.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(play scenario log)
    execute_process(COMMAND "${SIMULATOR}" -platform offscreen --play "${scenario}" --speed max --save-log "${log}" --quit
        ${ARGN} ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 100)
    # Only the program's own lines; the platform may add warnings of its own.
    string(REGEX MATCHALL "sekvar-simulator: [^\n]*" said "${err}")
    set(result "${result}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "bad-line")
    file(WRITE "${WORK}/bad.in" "click Button11\ntick\nclick Button19\ntick 5\n")
    play("${WORK}/bad.in" "${WORK}/log.txt")
    if(NOT result STREQUAL "2")
        message(FATAL_ERROR "exit ${result}, not 2:\n${err}")
    endif()
    # The file's name is quoted, and a long one cut at its start.
    if(NOT said MATCHES "^sekvar-simulator: (\\.\\.\\.)?\"[^\"]*/bad\\.in\"( \\(cut; [0-9]+ bytes in all\\))?: line 3: unknown control \"Button19\"$")
        message(FATAL_ERROR "not the line named:\n${err}")
    endif()
    if(EXISTS "${WORK}/log.txt")
        message(FATAL_ERROR "a log was saved of a scenario refused")
    endif()
elseif(CASE STREQUAL "unwritable-log")
    play("${EXAMPLES}/loss-of-u2.in" "${WORK}/missing/log.txt")
    if(NOT result STREQUAL "1")
        message(FATAL_ERROR "exit ${result}, not 1:\n${err}")
    endif()
    # Counted by their starts: a cut quote's note holds a ';', which would split a list.
    string(REGEX MATCHALL "(^|\n)sekvar-simulator: " starts "${err}")
    list(LENGTH starts lines)
    if(NOT lines EQUAL 1 OR NOT err MATCHES "sekvar-simulator: cannot write [^\n]*/missing/log\\.txt\"")
        message(FATAL_ERROR "not one line naming the log:\n${err}")
    endif()
elseif(CASE STREQUAL "refused-with-station")
    # Button8 is hidden in automatic operation.
    file(WRITE "${WORK}/hidden.in" "click Button18\ntick 2\nclick Button8\ntick 5\n")
    play("${WORK}/hidden.in" "${WORK}/log.txt" --instructor --save-session "${WORK}/session.in")
    if(NOT result STREQUAL "2")
        message(FATAL_ERROR "exit ${result}, not 2:\n${err}")
    endif()
    if(NOT said MATCHES "^sekvar-simulator: (\\.\\.\\.)?\"[^\"]*/hidden\\.in\"( \\(cut; [0-9]+ bytes in all\\))?: line 3: control \"Button8\" is hidden$")
        message(FATAL_ERROR "not the click named:\n${err}")
    endif()
    file(READ "${WORK}/log.txt" log)
    if(NOT log MATCHES "^takt      0         0 ms  klik \"Praca automatyczna\" \\(Button18\\)\n")
        message(FATAL_ERROR "the log is not the run up to the click:\n${log}")
    endif()
    file(READ "${WORK}/session.in" session)
    if(NOT session MATCHES "\nclick Button18\ntick 2\n")
        message(FATAL_ERROR "the session is not the run up to the click:\n${session}")
    endif()
else()
    play("${EXAMPLES}/${CASE}.in" "${WORK}/${CASE}.txt")
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "exit ${result}:\n${err}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${CASE}.txt" "${EXAMPLES}/${CASE}.txt"
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "the saved log ${WORK}/${CASE}.txt differs from ${CASE}.txt")
    endif()
endif()

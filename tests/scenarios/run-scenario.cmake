# Plays one golden scenario through sekvar-trace and compares the result.
#
#   cmake -DTRACE=<sekvar-trace> -DCASE=<case path without extension> -P run-scenario.cmake
#
# CASE.in is fed to standard input. Standard output must equal CASE.out byte
# for byte. With CASE.err present the run must exit with status 2 and its
# standard error must hold the line of CASE.err as a whole line; without it
# the run must exit with 0 and write no "sekvar-trace:" line to standard error.
# Other lines on standard error (Qt's own notes) are ignored.

cmake_minimum_required(VERSION 3.25)

foreach(var TRACE CASE)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "usage: cmake -DTRACE=<sekvar-trace> -DCASE=<case without extension> -P run-scenario.cmake")
    endif()
endforeach()
if(NOT EXISTS "${TRACE}")
    message(FATAL_ERROR "trace executable not found: ${TRACE}")
endif()
foreach(ext IN ITEMS in out)
    if(NOT EXISTS "${CASE}.${ext}")
        message(FATAL_ERROR "missing ${CASE}.${ext}")
    endif()
endforeach()

execute_process(
    COMMAND "${TRACE}"
    INPUT_FILE "${CASE}.in"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE stderr
    RESULT_VARIABLE status)

set(failures "")

# Shortens LINE to at most about 160 characters around column AT (0-based).
function(excerpt line at out)
    string(LENGTH "${line}" length)
    set(from 0)
    if(at GREATER 60)
        math(EXPR from "${at} - 60")
    endif()
    string(SUBSTRING "${line}" ${from} 160 piece)
    if(from GREATER 0)
        string(PREPEND piece "...")
    endif()
    math(EXPR end "${from} + 160")
    if(end LESS length)
        string(APPEND piece "...")
    endif()
    set(${out} "${piece}" PARENT_SCOPE)
endfunction()

# Splits TEXT at its first newline: FIRST gets the line without the newline,
# REST what follows; HAS is false when TEXT is empty.
function(first_line text first rest has)
    if(text STREQUAL "")
        set(${has} FALSE PARENT_SCOPE)
        set(${first} "" PARENT_SCOPE)
        set(${rest} "" PARENT_SCOPE)
        return()
    endif()
    string(FIND "${text}" "\n" newline)
    if(newline EQUAL -1)
        set(${first} "${text}" PARENT_SCOPE)
        set(${rest} "" PARENT_SCOPE)
    else()
        string(SUBSTRING "${text}" 0 ${newline} line)
        math(EXPR next "${newline} + 1")
        string(SUBSTRING "${text}" ${next} -1 remainder)
        set(${first} "${line}" PARENT_SCOPE)
        set(${rest} "${remainder}" PARENT_SCOPE)
    endif()
    set(${has} TRUE PARENT_SCOPE)
endfunction()

# Length of the longest common prefix of A and B, found by bisection.
function(common_prefix a b out)
    string(LENGTH "${a}" la)
    string(LENGTH "${b}" lb)
    set(low 0)
    set(high ${la})
    if(lb LESS high)
        set(high ${lb})
    endif()
    while(low LESS high)
        math(EXPR mid "(${low} + ${high} + 1) / 2")
        string(SUBSTRING "${a}" 0 ${mid} pa)
        string(SUBSTRING "${b}" 0 ${mid} pb)
        if(pa STREQUAL pb)
            set(low ${mid})
        else()
            math(EXPR high "${mid} - 1")
        endif()
    endwhile()
    set(${out} ${low} PARENT_SCOPE)
endfunction()

file(READ "${CASE}.out" expected)
if(NOT actual STREQUAL expected)
    set(exp_rest "${expected}")
    set(act_rest "${actual}")
    set(number 0)
    while(TRUE)
        math(EXPR number "${number} + 1")
        first_line("${exp_rest}" exp_line exp_rest exp_has)
        first_line("${act_rest}" act_line act_rest act_has)
        if(NOT exp_has OR NOT act_has OR NOT exp_line STREQUAL act_line)
            break()
        endif()
    endwhile()
    if(exp_has AND act_has)
        common_prefix("${exp_line}" "${act_line}" column)
        excerpt("${exp_line}" ${column} exp_shown)
        excerpt("${act_line}" ${column} act_shown)
        math(EXPR column1 "${column} + 1")
        string(APPEND failures
            "standard output differs at line ${number}, column ${column1}\n"
            "  expected: ${exp_shown}\n"
            "  actual:   ${act_shown}\n")
    elseif(exp_has)
        excerpt("${exp_line}" 0 exp_shown)
        string(APPEND failures
            "standard output ends before line ${number}\n"
            "  expected: ${exp_shown}\n")
    elseif(act_has)
        excerpt("${act_line}" 0 act_shown)
        string(APPEND failures
            "standard output has an extra line ${number}\n"
            "  actual:   ${act_shown}\n")
    else()
        string(APPEND failures "standard output differs in its last newline\n")
    endif()
endif()

set(lines "\n${stderr}\n")
if(EXISTS "${CASE}.err")
    file(READ "${CASE}.err" expected_error)
    string(REGEX REPLACE "\n+$" "" expected_error "${expected_error}")
    if(NOT status STREQUAL "2")
        string(APPEND failures "exit status ${status}, expected 2\n")
    endif()
    string(FIND "${lines}" "\n${expected_error}\n" found)
    if(found EQUAL -1)
        string(APPEND failures
            "standard error lacks the line: ${expected_error}\n"
            "standard error was:\n${stderr}")
    endif()
else()
    if(NOT status STREQUAL "0")
        string(APPEND failures "exit status ${status}, expected 0\n")
    endif()
    string(FIND "${lines}" "\nsekvar-trace:" found)
    if(NOT found EQUAL -1)
        string(APPEND failures "unexpected error on standard error:\n${stderr}")
    endif()
endif()

if(NOT failures STREQUAL "")
    get_filename_component(name "${CASE}" NAME)
    message(FATAL_ERROR "scenario ${name} failed:\n${failures}")
endif()

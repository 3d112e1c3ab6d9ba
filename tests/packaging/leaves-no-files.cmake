# Runs the simulator PROGRAM offscreen for two seconds with its home and every
# XDG folder pointing at empty folders under ROOT, then stops it; then again
# with the station open, replaying the scenario SCENARIO to its end, where the
# program ends as it does when its window is closed. It checks that those
# folders are still empty: the program saves no state and no cache, and the
# station's settings only once the user changed the station, so every run
# starts the same.
set(folders home config data cache state runtime)
file(REMOVE_RECURSE "${ROOT}")
foreach(folder IN LISTS folders)
    file(MAKE_DIRECTORY "${ROOT}/${folder}")
endforeach()
# Qt refuses a runtime folder that others may read.
file(CHMOD "${ROOT}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(environment
    QT_QPA_PLATFORM=offscreen
    "HOME=${ROOT}/home"
    "XDG_CONFIG_HOME=${ROOT}/config"
    "XDG_DATA_HOME=${ROOT}/data"
    "XDG_CACHE_HOME=${ROOT}/cache"
    "XDG_STATE_HOME=${ROOT}/state"
    "XDG_RUNTIME_DIR=${ROOT}/runtime")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} timeout 2 "${PROGRAM}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# timeout exits 124 when it had to stop the program: it was still running.
if(NOT status EQUAL 124)
    message(FATAL_ERROR "the simulator did not run for two seconds (exit status ${status}):\n${output}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment}
        "${PROGRAM}" --instructor --speed max --play "${SCENARIO}" --quit
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the simulator with the station did not end well (exit status ${status}):\n${output}")
endif()

foreach(folder IN LISTS folders)
    file(GLOB_RECURSE written LIST_DIRECTORIES true "${ROOT}/${folder}/*")
    if(written)
        string(REPLACE ";" "\n  " written "${written}")
        message(FATAL_ERROR "the simulator wrote into its ${folder} folder:\n  ${written}")
    endif()
endforeach()

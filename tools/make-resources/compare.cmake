# Runs the resource generator into a fresh folder and checks that it writes
# exactly the committed pictures, byte for byte.
#   cmake -DGENERATOR=... -DOUT_DIR=... -DREFERENCE_DIR=... -P compare.cmake

set(expected
    front-panel.png key-up.png key-right.png key-down.png key-left.png
    icon.png icon-64.png icon-128.png icon.svg
    front-panel@2x.png key-up@2x.png key-right@2x.png key-down@2x.png key-left@2x.png)

# Always draw off screen: a desktop session could tune font rendering.
set(ENV{QT_QPA_PLATFORM} offscreen)

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "generator failed (${status}): ${errors}")
endif()

file(GLOB written RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(SORT written)
set(sorted_expected ${expected})
list(SORT sorted_expected)
if(NOT written STREQUAL sorted_expected)
    message(FATAL_ERROR "generator wrote [${written}], expected [${sorted_expected}]")
endif()

set(differing "")
foreach(name IN LISTS expected)
    if(NOT EXISTS "${REFERENCE_DIR}/${name}")
        list(APPEND differing "${name} (missing from ${REFERENCE_DIR})")
        continue()
    endif()
    file(SHA256 "${OUT_DIR}/${name}" fresh)
    file(SHA256 "${REFERENCE_DIR}/${name}" committed)
    if(NOT fresh STREQUAL committed)
        list(APPEND differing "${name}")
    endif()
endforeach()

if(differing)
    list(JOIN differing ", " listed)
    message(FATAL_ERROR "${REFERENCE_DIR}: ${listed} differ from a fresh run of the generator; "
        "regenerate with: sekvar-make-resources ${REFERENCE_DIR}")
endif()

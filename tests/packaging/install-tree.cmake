# Installs the build BUILD_DIR under ROOT and checks that exactly the
# simulator's files arrive there, named by the application id APP_ID, and
# that the desktop entry, the icon and the metadata point at each other.
file(REMOVE_RECURSE "${ROOT}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${ROOT}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(expected
    bin/sekvar-simulator
    share/applications/${APP_ID}.desktop
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/metainfo/${APP_ID}.metainfo.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${ROOT}/bin/sekvar-simulator"
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
    message(FATAL_ERROR "the installed program needs libraries that are not found: ${unresolved}")
endif()
execute_process(COMMAND test -x "${ROOT}/bin/sekvar-simulator" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "bin/sekvar-simulator is not executable")
endif()

file(SHA256 "${ICON}" icon_source)
file(SHA256 "${ROOT}/share/icons/hicolor/32x32/apps/${APP_ID}.png" icon_installed)
if(NOT icon_source STREQUAL icon_installed)
    message(FATAL_ERROR "the installed icon is not resources/icon.png")
endif()

# Each file names the others by the same id; a desktop environment finds the
# icon by Icon=, a software centre the entry by <launchable>.
file(READ "${ROOT}/share/applications/${APP_ID}.desktop" desktop)
file(READ "${ROOT}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(pair
        "desktop|\nIcon=${APP_ID}\n"
        "desktop|\nExec=sekvar-simulator\n"
        "metainfo|<id>${APP_ID}</id>"
        "metainfo|<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "metainfo|<binary>sekvar-simulator</binary>")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} which)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${pair}" ${from} -1 wanted)
    string(FIND "${${which}}" "${wanted}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the installed ${which} file lacks \"${wanted}\"")
    endif()
endforeach()

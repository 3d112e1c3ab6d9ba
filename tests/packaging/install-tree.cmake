# Installs the build BUILD_DIR under ROOT and checks that exactly the
# simulator's files arrive there, named by the application id APP_ID, that
# every icon is its picture from RESOURCES in the size its folder says, and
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
    share/icons/hicolor/64x64/apps/${APP_ID}.png
    share/icons/hicolor/128x128/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml
    share/sekvar-simulator/help/README.md
    share/sekvar-simulator/help/docs/exercise-format.md
    share/sekvar-simulator/help/resources/backtrack-screenshot.png
    share/sekvar-simulator/help/resources/class-results.png
    share/sekvar-simulator/help/resources/exercise-screenshot.png
    share/sekvar-simulator/help/resources/review-model-run.png
    share/sekvar-simulator/help/resources/review-page.png
    share/sekvar-simulator/help/resources/review-screenshot.png
    share/sekvar-simulator/help/resources/screenshot.png
    share/sekvar-simulator/help/resources/station-beside-1366x768.png
    share/sekvar-simulator/help/resources/station-screenshot.png)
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

# Each icon is its picture, and of the size its folder promises: a theme
# that finds a 32-pixel picture in 64x64 draws it blurred.
foreach(icon "icon.png|32" "icon-64.png|64" "icon-128.png|128")
    string(REPLACE "|" ";" icon "${icon}")
    list(GET icon 0 picture)
    list(GET icon 1 side)
    set(installed_icon "${ROOT}/share/icons/hicolor/${side}x${side}/apps/${APP_ID}.png")
    file(SHA256 "${RESOURCES}/${picture}" icon_source)
    file(SHA256 "${installed_icon}" icon_installed)
    if(NOT icon_source STREQUAL icon_installed)
        message(FATAL_ERROR "the installed ${side}x${side} icon is not resources/${picture}")
    endif()
    # A PNG's width and height are the first two 4-byte numbers after its
    # 8-byte signature and the IHDR chunk's length and name.
    file(READ "${installed_icon}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL side OR NOT height EQUAL side)
        message(FATAL_ERROR "the installed ${side}x${side} icon is ${width}x${height} pixels")
    endif()
endforeach()

# The scalable icon is resources/icon.svg (packaging.icon-svg-well-formed
# parses it), and square: a theme fits it into a square, and a picture of
# other proportions would come out squeezed.
set(installed_svg "${ROOT}/share/icons/hicolor/scalable/apps/${APP_ID}.svg")
file(SHA256 "${RESOURCES}/icon.svg" icon_source)
file(SHA256 "${installed_svg}" icon_installed)
if(NOT icon_source STREQUAL icon_installed)
    message(FATAL_ERROR "the installed scalable icon is not resources/icon.svg")
endif()
file(READ "${installed_svg}" svg)
if(NOT svg MATCHES "<svg [^>]*>")
    message(FATAL_ERROR "the installed scalable icon has no <svg> element")
endif()
set(svg_root "${CMAKE_MATCH_0}")
foreach(attribute width height viewBox)
    if(NOT svg_root MATCHES " ${attribute}=\"([^\"]*)\"")
        message(FATAL_ERROR "the scalable icon's <svg> lacks ${attribute}: ${svg_root}")
    endif()
    set(svg_${attribute} "${CMAKE_MATCH_1}")
endforeach()
if(NOT svg_viewBox MATCHES "^0 0 ([0-9.]+) ([0-9.]+)$" OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2
   OR NOT svg_width STREQUAL svg_height)
    message(FATAL_ERROR "the scalable icon is not square: ${svg_root}")
endif()

# Each file names the others by the same id; a desktop environment finds the
# icon by Icon=, a software centre the entry by <launchable>.
file(READ "${ROOT}/share/applications/${APP_ID}.desktop" desktop)
file(READ "${ROOT}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(pair
        "desktop|\nIcon=${APP_ID}\n"
        "desktop|\nExec=sekvar-simulator\n"
        "metainfo|<id>${APP_ID}</id>"
        "metainfo|<icon type=\"stock\">${APP_ID}</icon>"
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

# A software centre files the program under the metadata's categories, a
# menu under the entry's: the same ones, in the same order.
if(NOT desktop MATCHES "\nCategories=([^\n]*);\n")
    message(FATAL_ERROR "the installed desktop file has no Categories= line")
endif()
string(REPLACE ";" "|" desktop_categories "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "<category>[^<]*</category>" metainfo_categories "${metainfo}")
list(TRANSFORM metainfo_categories REPLACE "</?category>" "")
list(JOIN metainfo_categories "|" metainfo_categories)
if(NOT desktop_categories STREQUAL metainfo_categories)
    message(FATAL_ERROR "the desktop entry's categories ${desktop_categories} "
        "are not the metadata's ${metainfo_categories}")
endif()

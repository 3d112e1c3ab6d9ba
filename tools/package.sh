#!/usr/bin/env bash
# Builds the Debian package of the simulator in build-package/ and checks it:
# its files, its control fields (the libraries it depends on are computed from
# the binary) and lintian's verdict. Fails on any lintian error; warnings are
# shown and let through.
#
# usage: tools/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 0 ]; then
    echo "usage: tools/package.sh (takes no arguments; got \"$1\")" >&2
    exit 2
fi

source tools/setup.sh
# dpkg-shlibdeps (dpkg-dev) computes the dependencies, with file finding the
# binaries; lintian checks the result.
SEKVAR_PACKAGES+=(dpkg-dev file lintian)
sekvar_install_packages

build="build-package"
# Debian's compiler and linker flags, hardening included, as a package built
# by Debian's own tools would have them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
sekvar_configure "$build" -DSEKVAR_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/sekvar-simulator_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "error: cpack made no $deb" >&2; exit 1; }

failed=0
fail() { echo "error: $*" >&2; failed=1; }

# The files: the simulator's and the two Debian asks for, nothing else.
root=$build/deb-root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
id=org.example.sekvar.simulator
expected="./usr/bin/sekvar-simulator
./usr/share/applications/$id.desktop
./usr/share/doc/sekvar-simulator/changelog.gz
./usr/share/doc/sekvar-simulator/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/sekvar-simulator.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/sekvar-simulator/help/README.md
./usr/share/sekvar-simulator/help/docs/exercise-format.md
./usr/share/sekvar-simulator/help/resources/backtrack-screenshot.png
./usr/share/sekvar-simulator/help/resources/class-results.png
./usr/share/sekvar-simulator/help/resources/exercise-screenshot.png
./usr/share/sekvar-simulator/help/resources/review-model-run.png
./usr/share/sekvar-simulator/help/resources/review-page.png
./usr/share/sekvar-simulator/help/resources/review-screenshot.png
./usr/share/sekvar-simulator/help/resources/screenshot.png
./usr/share/sekvar-simulator/help/resources/station-beside-1366x768.png
./usr/share/sekvar-simulator/help/resources/station-screenshot.png"
files=$(cd "$root" && find . ! -type d | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files
expected:
$expected"
file "$root/usr/bin/sekvar-simulator" | grep -q ', stripped' || fail "usr/bin/sekvar-simulator is not stripped"

# The control fields, the dependencies computed from the binary among them.
for field in Package Version Architecture Maintainer Section Priority Installed-Size Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the control field $field is missing"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
done

lintian_output=$(lintian "$deb" 2>&1) || true
echo "$lintian_output"
grep -q '^E: ' <<<"$lintian_output" && fail "lintian reports errors"

[ "$failed" -eq 0 ] || exit 1
echo "$deb"
echo "Depends: $depends"

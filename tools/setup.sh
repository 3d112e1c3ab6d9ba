# Set-up shared by run.sh and test.sh: installs what is missing from Debian's
# packages, then configures a build. Sourced, not run. qt6-translations-l10n
# holds Qt's own translations (qtbase_pl), which put its dialogs and buttons
# in Polish.

SEKVAR_PACKAGES=(g++ make cmake lld pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev fonts-liberation2 desktop-file-utils appstream libxml2-utils poppler-utils)

sekvar_missing_packages() {
    local pkg
    for pkg in "${SEKVAR_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

sekvar_install_packages() {
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        echo "error: this system has no apt; install these packages by hand: ${SEKVAR_PACKAGES[*]}" >&2
        return 1
    fi
    local missing
    missing=$(sekvar_missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { echo "error: not root and no sudo; install as root: $missing" >&2; return 1; }
        sudo=(sudo)
    fi
    echo "Installing: $missing"
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# Configures the build folder $1 (build/ if none), Release unless the further
# arguments say otherwise.
sekvar_configure() {
    local folder=${1:-build}
    shift || true
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

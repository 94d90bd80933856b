# Shared by the scripts: installs missing Debian packages and builds.
# shellcheck shell=bash

SANDMERE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages the build needs.
SANDMERE_BUILD_PACKAGES=(cmake g++ make pkg-config libsdl2-dev
    libimgui-dev libstb-dev zlib1g-dev)
# clang-format and clang-tidy are 14 on Debian 12: scripts/check-format and
# scripts/check-tidy run those.
SANDMERE_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps
    desktop-file-utils xfonts-base dpkg-dev file x11-utils clang-format clang-tidy
    appstream)
# What an installed game needs beyond the build: the fonts SDL's own message
# boxes (the uninstaller's) draw their text with.
SANDMERE_RUN_PACKAGES=(xfonts-base)
# scripts/fuzz builds the fuzz targets with clang 14 and its libFuzzer.
SANDMERE_TEST_PACKAGES+=(clang-14 libclang-rt-14-dev)

# Installs the packages that are missing, as root or through sudo.
need_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing: ${missing[*]}" >&2
            echo "       and this account can neither install them (not root) nor use sudo." >&2
            echo "       Ask an administrator to run:  apt-get install ${missing[*]}" >&2
            echo "       or run this script again as root." >&2
            return 1
        fi
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

jobs() {
    local n
    n=$(nproc 2>/dev/null || echo 2)
    [ "$n" -gt 8 ] && n=8
    echo "$n"
}

# configure_build DIR [cmake options...]
configure_build() {
    local dir=$1
    shift
    cmake -S "$SANDMERE_ROOT" -B "$dir" "$@" >/dev/null || return 1
    cmake --build "$dir" -j "$(jobs)" || return 1
}

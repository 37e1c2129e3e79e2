#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
# Sourced by run.sh, test.sh and bench/run.sh; runs apt-get through sudo when not root.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
    libqt6sql6-sqlite libqt6sql6-psql libqt6svg6 fonts-dejavu-core)
# The tests also check the sources' format, start their own PostgreSQL server and check the desktop
# entry and the MIME type with the desktop's own tools.
TEST_PACKAGES=(clang-format postgresql desktop-file-utils shared-mime-info)
BENCH_PACKAGES=(libbenchmark-dev)
# The package check: dpkg-shlibdeps and lintian for the Debian package, a private X server and
# xdotool to see its window, the desktop's MIME and desktop-entry tools (mimetype, from
# libfile-mimeinfo-perl, is what xdg-mime asks outside a desktop session), and the accessibility
# bus with pyatspi to read the Main Menu as a screen reader does.
PACKAGE_PACKAGES=(dpkg-dev lintian xvfb xdotool xdg-utils libfile-mimeinfo-perl shared-mime-info
    desktop-file-utils dbus at-spi2-core python3-pyatspi)

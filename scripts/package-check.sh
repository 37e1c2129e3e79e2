#!/usr/bin/env bash
# The Debian package as a user meets it: builds it in build-package/ (Release, no tests), checks it
# with lintian, installs it with apt, starts the installed program as a new user would (a private
# X server, a fresh HOME), opens a quiz database the way a file manager does, and removes the
# package, checking that nothing of it is left in /usr. Installs and removes the package on this
# machine, so it needs root (or sudo). Exits non-zero at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# The system's Python, which has pyatspi, whatever else comes first on the PATH.
python=/usr/bin/python3
main_menu="MC Veltrom - Main Menu"
mime_type=application/x-mcveltrom-quiz

# Runs a command with its output kept, shown only when it fails.
quietly() {
    "$@" >"$work/output" 2>&1 || {
        cat "$work/output" >&2
        return 1
    }
}
pass() { echo "package-check: passed: $*"; }
fail() {
    echo "package-check: FAILED: $*" >&2
    exit 1
}

started=$SECONDS
work=$(mktemp -d)
x_server=""
session_bus=""
program_group=""
purged=false
clean_up() {
    [ -z "$program_group" ] || kill -- "-$program_group" 2>/dev/null || true
    [ -z "$session_bus" ] || kill "$session_bus" 2>/dev/null || true
    [ -z "$x_server" ] || kill "$x_server" 2>/dev/null || true
    # A failed check leaves no package behind.
    if ! $purged && dpkg-query -W -f='${Status}' mc-veltrom 2>/dev/null | grep -q "ok installed"; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mc-veltrom >/dev/null || true
    fi
    rm -rf "$work"
}
trap clean_up EXIT

# --- The package -----------------------------------------------------------------------------
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVELTROM_TESTS=OFF >/dev/null
cmake --build build-package --parallel "$(nproc)"
rm -f build-package/mc-veltrom_*.deb
(cd build-package && quietly cpack -G DEB) || fail "cpack -G DEB"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
deb=build-package/mc-veltrom_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $deb"
pass "cpack made $deb"

echo "package-check: lintian:"
lintian --fail-on error "$deb" || fail "lintian reports errors"
pass "lintian reports no error"

quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "./$deb" ||
    fail "apt-get install ./$deb"
pass "apt-get installed the package"

installed_version=$(/usr/bin/mcvtool --version)
[ "$installed_version" = "mcvtool $version" ] || fail "mcvtool --version says '$installed_version', not $version"
pass "mcvtool --version: $installed_version"

sample="/usr/share/mc-veltrom/MCV Files/db_vezuder.mcv"
check=$(/usr/bin/mcvtool check "$sample") || fail "mcvtool check $sample: $check"
pass "mcvtool check on the installed sample database: $check"

# --- A new user's desktop --------------------------------------------------------------------
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_CURRENT_DESKTOP DESKTOP_SESSION
mkdir -p "$HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
x_server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
# The accessibility bus, up before the program starts, lets the check read its windows.
read -r DBUS_SESSION_BUS_ADDRESS session_bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"

# Starts a command in a process group of its own, so that it and whatever it starts can be ended.
start() {
    setsid "$@" >"$work/program.log" 2>&1 &
    program_group=$!
}
stop_program() {
    kill -- "-$program_group" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 -- "-$program_group" 2>/dev/null || break; sleep 0.1; done
    program_group=""
}
wait_for_main_menu() {
    for _ in $(seq 300); do
        xdotool search --name "^$main_menu\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$work/program.log" >&2
    fail "no window \"$main_menu\" within 30 s ($1)"
}
# The name of the Main Menu's chosen database, read as a screen reader reads it.
selected_database() {
    PYTHONIOENCODING=utf-8 "$python" - "$main_menu" <<'PY'
import sys, time
import pyatspi

def find(accessible, role):
    if accessible.getRoleName() == role:
        return accessible
    for child in accessible:
        found = child and find(child, role)
        if found:
            return found
    return None

for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window and window.name == sys.argv[1]:
                box = find(window, "combo box")
                if box:
                    print(box.name)
                    sys.exit(0)
    time.sleep(0.2)
sys.exit("no database list in the Main Menu")
PY
}

start /usr/bin/veltrom
wait_for_main_menu "/usr/bin/veltrom"
pass "the installed veltrom shows \"$main_menu\""
user_sample="$XDG_DATA_HOME/MC Veltrom/MCV Files/db_vezuder.mcv"
[ -f "$user_sample" ] || fail "no sample database in the user's data folder ($user_sample)"
cmp -s "$user_sample" "$sample" || fail "the user's sample database differs from the installed one"
pass "the first start put the sample database in $XDG_DATA_HOME/MC Veltrom/MCV Files"
stop_program

# --- Opening a quiz database from a file manager ----------------------------------------------
quiz="$work/elsewhere/Class Quiz.mcv"
mkdir -p "$(dirname "$quiz")" && cp "$sample" "$quiz"
type=$(xdg-mime query filetype "$quiz")
[ "$type" = "$mime_type" ] || fail "xdg-mime query filetype gives '$type', not $mime_type"
pass "xdg-mime query filetype: $type"
default=$(xdg-mime query default "$mime_type")
[ "$default" = mc-veltrom.desktop ] || fail "xdg-mime query default gives '$default', not mc-veltrom.desktop"
pass "xdg-mime query default: $default (from the installed desktop entry, no mimeapps.list)"

start xdg-open "$quiz"
wait_for_main_menu "xdg-open"
selected=$(selected_database) || fail "cannot read the Main Menu's database list"
# A file outside the database folder is listed with its folder.
expected="$(basename "$quiz") — $(dirname "$quiz")"
[ "$selected" = "$expected" ] || fail "xdg-open shows the Main Menu with '$selected' chosen, not '$expected'"
pass "xdg-open \"$quiz\" shows the Main Menu with \"$selected\" chosen"
stop_program

# --- Removal -------------------------------------------------------------------------------
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$' >"$work/files"
quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y mc-veltrom ||
    fail "apt-get purge mc-veltrom"
purged=true
while IFS= read -r file; do
    [ ! -e "$file" ] || fail "$file is left after the purge"
done <"$work/files"
left=$(find /usr -path '*mc-veltrom*' 2>/dev/null; grep -rls "$mime_type" /usr/share/mime /usr/share/applications 2>/dev/null || true)
[ -z "$left" ] || fail "left in /usr after the purge: $left"
pass "apt-get purge left nothing of the package in /usr"

echo "package-check: all passed in $((SECONDS - started)) s"

# Shared by the install, uninstall and package checks: a scratch folder, a
# private X server and screenshots (from xserver.sh), desktop entries read
# and a fake home to install into.
# shellcheck shell=bash

. "$source/tests/cli/lib/xserver.sh"

# $work, removed at exit once the processes in bg_pids and the X server are ended.
make_scratch install
bg_pids=()
stop_at_exit bg_pids

# Here a failed check is counted and the others still run (this replaces
# xserver.sh's fail, which ends the script).
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# A failure after which nothing else can be checked.
die() {
    echo "FAIL: $*"
    exit 1
}
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "PASS"
    exit 0
}

# Writes a window's picture as a PNG and prints how many colours it has.
window_png() {
    window_shot "$1" || return 1
    # The python below finds the shot read (colours(), save_png).
    read_shot "$2" <<'PY'
save_png(sys.argv[2])
print(len(colours()))
PY
}

# The argument list of a desktop entry's Exec line, one per line, decoded
# by the desktop entry rules (string escapes, then quoting, then "%%").
exec_args() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
value = None
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = line[5:].rstrip("\n")
if value is None:
    sys.exit("no Exec line")
s, i = "", 0
while i < len(value):
    c = value[i]
    if c == "\\" and i + 1 < len(value):
        s += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1])
        i += 2
    else:
        s += c
        i += 1
args, cur, quoted, started, i = [], "", False, False, 0
while i < len(s):
    c = s[i]
    if quoted:
        if c == "\\" and i + 1 < len(s) and s[i + 1] in '"`$\\':
            cur += s[i + 1]
            i += 1
        elif c == '"':
            quoted = False
        else:
            cur += c
    elif c == '"':
        quoted, started = True, True
    elif c == " ":
        if started:
            args.append(cur)
        cur, started = "", False
    else:
        cur += c
        started = True
    i += 1
if quoted:
    sys.exit("unbalanced quotes")
if started:
    args.append(cur)
for a in args:
    if "%" in a.replace("%%", ""):
        sys.exit("a field code in " + a)
    print(a.replace("%%", "%"))
PY
}

# A desktop entry's plain key, string escapes decoded.
entry_value() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith(sys.argv[2] + "="):
        v = line[len(sys.argv[2]) + 1:].rstrip("\n")
        print(v.replace("\\\\", "\0").replace("\\s", " ").replace("\0", "\\"))
        break
PY
}

# A fake home: HOME, the XDG data and configuration folders and a desktop
# folder named in user-dirs.dirs, all under $work/$1.
fake_home() {
    local root="$work/$1"
    export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config"
    mkdir -p "$HOME/Schreibtisch" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
    # shellcheck disable=SC2016
    printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Schreibtisch"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
    desktop_dir="$HOME/Schreibtisch"
    menu_dir="$XDG_DATA_HOME/applications/Sandmere"
    settings_file="$XDG_CONFIG_HOME/Lumenfold/Sandmere/settings"
}

# Checks an AppStream file as software centres read it; prints what is
# wrong.  Every finding counts but the pedantic ones, and the info that the
# id's top-level domain is unknown: the project's domain is the reserved
# .example until it has one of its own.
validate_metainfo() {
    appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$1" 2>&1
}

# Every file and link below the fake home and the given folders, sorted.
listing() { find "$@" \( -type f -o -type l \) 2>/dev/null | LC_ALL=C sort; }

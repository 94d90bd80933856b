#!/usr/bin/env bash
# scripts/install into a fake home: the program folder, the menu folder with
# both entries, the desktop launcher and the icons, every entry accepted by
# desktop-file-validate and decoding to the installed programs (also in a
# folder with quotes, "$", "%" and blanks in its name); the uninstall entry
# in the installing player's language; installing again keeps the high
# scores and the settings; the game started from its entry runs in the
# program folder, where its high scores are kept.
#
#   bash tests/cli/install.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: install.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: install.sh BUILD_DIR SOURCE_DIR}
. "$source/tests/cli/lib/install_common.sh"

if [ ! -x "$build/sandmere" ] || [ ! -x "$build/sandmere-uninstall" ]; then
    echo "SKIP: $build holds no SDL build (SANDMERE_SDL=OFF)"
    exit 0
fi
command -v desktop-file-validate >/dev/null 2>&1 ||
    die "desktop-file-validate is missing (Debian package desktop-file-utils)"
install_script="$source/scripts/install"
sizes="16 22 24 32 48 64 128 256"

# Checks one install: $1 the program folder, $2 the uninstall entry's name.
check_install() {
    local prog=$1 uname=$2 f got
    got=$(cd "$prog" && ls -A | LC_ALL=C sort | tr '\n' ' ')
    [ "$got" = "Troubleshooting.txt sandmere uninstall " ] || fail "$prog holds: $got"
    [ -x "$prog/sandmere" ] && [ -x "$prog/uninstall" ] || fail "the programs are not executable"
    cmp -s "$prog/sandmere" "$build/sandmere" || fail "the installed game is not the built one"
    cmp -s "$prog/uninstall" "$build/sandmere-uninstall" || fail "the installed uninstaller is not the built one"
    cmp -s "$prog/Troubleshooting.txt" "$source/packaging/Troubleshooting.txt" || fail "Troubleshooting.txt differs"

    got=$(cd "$menu_dir" && ls -A | LC_ALL=C sort | tr '\n' ' ')
    [ "$got" = "$(printf '%s\n' Sandmere.desktop "$uname.desktop" | LC_ALL=C sort | tr '\n' ' ')" ] ||
        fail "the menu folder holds: $got (expected $uname)"
    for f in "$menu_dir/Sandmere.desktop" "$menu_dir/$uname.desktop" "$desktop_dir/Sandmere.desktop" \
        "$XDG_DATA_HOME/desktop-directories/lumenfold-sandmere.directory"; do
        [ -f "$f" ] || { fail "missing: $f"; continue; }
        desktop-file-validate "$f" >"$work/validate" 2>&1 || fail "desktop-file-validate $f: $(cat "$work/validate")"
    done
    cmp -s "$menu_dir/Sandmere.desktop" "$desktop_dir/Sandmere.desktop" || fail "the desktop launcher is not the game's entry"
    [ -x "$desktop_dir/Sandmere.desktop" ] || fail "the desktop launcher is not executable"

    [ "$(exec_args "$menu_dir/Sandmere.desktop")" = "$prog/sandmere" ] ||
        fail "the game's Exec decodes to '$(exec_args "$menu_dir/Sandmere.desktop")'"
    [ "$(exec_args "$menu_dir/$uname.desktop")" = "$prog/uninstall" ] ||
        fail "the uninstall Exec decodes to '$(exec_args "$menu_dir/$uname.desktop")'"
    for f in Sandmere "$uname"; do
        [ "$(entry_value "$menu_dir/$f.desktop" Path)" = "$prog" ] || fail "$f.desktop does not start in $prog"
    done
    [ "$(entry_value "$menu_dir/$uname.desktop" Name)" = "$uname" ] || fail "the uninstall entry is not named $uname"
    grep -q '^Categories=Game;LogicGame;$' "$menu_dir/Sandmere.desktop" || fail "the game's categories"
    grep -q '^Icon=sandmere$' "$menu_dir/Sandmere.desktop" || fail "the game's icon"

    local menu="$XDG_CONFIG_HOME/menus/applications-merged/lumenfold-sandmere.menu"
    [ -f "$menu" ] || fail "no menu folder file"
    for f in Sandmere Uninstall Desinstalar Deinstallieren Désinstaller; do
        grep -q "<Filename>Sandmere-$f.desktop</Filename>" "$menu" || fail "the menu folder lacks $f"
    done
    grep -q '<Directory>lumenfold-sandmere.directory</Directory>' "$menu" || fail "the menu folder has no name"
    /usr/bin/python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' "$menu" 2>"$work/xml" ||
        fail "the menu file is not XML: $(cat "$work/xml")"

    for s in $sizes; do
        for f in sandmere sandmere-uninstall; do
            got=$(/usr/bin/python3 -c '
import struct, sys
d = open(sys.argv[1], "rb").read(24)
print("%dx%d %s" % (struct.unpack(">II", d[16:24]) + ("PNG" if d[:8] == b"\x89PNG\r\n\x1a\n" else "?",)))' \
                "$XDG_DATA_HOME/icons/hicolor/${s}x$s/apps/$f.png" 2>&1)
            [ "$got" = "${s}x$s PNG" ] || fail "icon $f at $s: $got"
        done
    done
}

# --- a folder with an awkward name; the language from the stored setting -------------------
fake_home odd
mkdir -p "$(dirname "$settings_file")"
printf '# Sandmere settings\nLanguage dword 0x00000602\n' >"$settings_file"
odd="$work/odd/Mis juegos/\$HOME \"Sand\" 100% \\ \`x\`"
bash "$install_script" --build "$build" --dir "$odd" >"$work/log" 2>&1 || die "install failed: $(cat "$work/log")"
check_install "$odd" Deinstallieren

# --- installing again: updated, high scores and settings kept, other language ---------------------
printf 'my scores' >"$odd/Highscores.sdm"
printf 'old' >"$odd/sandmere"
settings_before=$(cat "$settings_file")
bash "$install_script" --build "$build" --dir "$odd" --language fr >"$work/log" 2>&1 || fail "reinstall failed: $(cat "$work/log")"
cmp -s "$odd/sandmere" "$build/sandmere" || fail "installing again did not update the game"
[ "$(cat "$odd/Highscores.sdm")" = "my scores" ] || fail "installing again lost the high scores"
[ "$(cat "$settings_file")" = "$settings_before" ] || fail "installing again changed the settings"
rm "$odd/Highscores.sdm"
check_install "$odd" Désinstaller

# --- the default folder and the language table ----------------------------------------------------------
# options | stored settings ("-" none) | locale | uninstall entry
cases=(
    '|-|C|Uninstall'
    '|-|es_ES.UTF-8|Desinstalar'
    '|-|de_AT.UTF-8|Deinstallieren'
    '|-|fr_CA.UTF-8|Désinstaller'
    '|Language dword 0x00000001|de_DE.UTF-8|Desinstalar'
    '|Language dword 0x00000009|de_DE.UTF-8|Deinstallieren'
    '|Language binary 02|fr_FR.UTF-8|Désinstaller'
    '--language=en|Language dword 0x00000002|de_DE.UTF-8|Uninstall'
    '--language es|-|C|Desinstalar'
)
for row in "${cases[@]}"; do
    IFS='|' read -r options stored locale uname <<<"$row"
    fake_home default
    rm -f "$settings_file"
    if [ "$stored" != - ]; then
        mkdir -p "$(dirname "$settings_file")"
        printf '%s\n' "$stored" >"$settings_file"
    fi
    # shellcheck disable=SC2086
    env -u LC_ALL -u LC_MESSAGES LANG="$locale" bash "$install_script" --build "$build" $options >"$work/log" 2>&1 ||
        { fail "install '$row' failed: $(cat "$work/log")"; continue; }
    check_install "$XDG_DATA_HOME/Lumenfold/Sandmere" "$uname"
done

# --- XDG variables unset: everything under HOME ----------------------------------------------------------
fake_home plain
rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
mkdir -p "$HOME/Desktop"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME LANG=C bash "$install_script" --build "$build" >"$work/log" 2>&1 ||
    fail "install without XDG variables failed: $(cat "$work/log")"
XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" menu_dir="$HOME/.local/share/applications/Sandmere" \
    desktop_dir="$HOME/Desktop" check_install "$HOME/.local/share/Lumenfold/Sandmere" Uninstall

# --- refused ------------------------------------------------------------------------------------------------------
fake_home refused
for args in "--language xx" "--dir" "--bogus"; do
    # shellcheck disable=SC2086
    if bash "$install_script" --build "$build" $args >"$work/log" 2>&1; then
        fail "scripts/install $args succeeded"
    fi
done
if bash "$install_script" --build "$build" --dir "$work/refused/two
lines" >"$work/log" 2>&1; then
    fail "a folder name with a line break was accepted"
fi
[ -e "$menu_dir" ] && fail "a refused install wrote launchers"
rm -rf "$HOME/Schreibtisch"
bash "$install_script" --build "$build" --dir "$work/refused/prog" >"$work/log" 2>&1 || fail "no desktop folder: install failed"
grep -q "no launcher on the desktop" "$work/log" || fail "no desktop folder: not said"

# --- the game started from its menu entry runs in the program folder ----------------------------------------
if ! start_xvfb; then
    echo "SKIP: starting the installed game (Xvfb is not installed)"
    finish
fi
fake_home run
prog="$work/run/Sand mere"
bash "$install_script" --build "$build" --dir "$prog" >"$work/log" 2>&1 || die "install failed: $(cat "$work/log")"
mkdir -m 700 "$work/runtime"
touch "$work/started"
mapfile -t argv < <(exec_args "$menu_dir/Sandmere.desktop")
folder=$(entry_value "$menu_dir/Sandmere.desktop" Path)
(cd "$folder" && exec env SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" "${argv[@]}" >"$work/game.log" 2>&1) &
game_pid=$!
bg_pids+=("$game_pid")
win=$(find_window Sandmere) || fail "the installed game showed no window: $(cat "$work/game.log")"
[ "$(readlink "/proc/$game_pid/cwd")" = "$prog" ] || fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not $prog"
[ "$(readlink "/proc/$game_pid/exe")" = "$prog/sandmere" ] || fail "the entry started $(readlink "/proc/$game_pid/exe")"
if [ -n "$win" ]; then
    # The start-up logo fades in; then the game's picture is there.
    sleep 3
    colours=$(window_png "$win" "$build/installed_game.png") || fail "no screenshot"
    [ "${colours:-0}" -ge 16 ] || fail "the game shows a blank window ($colours colours)"
    # Installing again while the game runs: the game goes on, the new one is in place.
    bash "$install_script" --build "$build" --dir "$prog" >"$work/log" 2>&1 || fail "installing over the running game failed: $(cat "$work/log")"
    cmp -s "$prog/sandmere" "$build/sandmere" || fail "installing over the running game did not update it"
    kill -0 "$game_pid" 2>/dev/null || fail "installing again ended the running game"
    touch "$work/started"
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
fi
# Sets rc once it has ended.
if await_exit "$game_pid"; then
    [ "$rc" -eq 0 ] || fail "the installed game exited with $rc: $(cat "$work/game.log")"
else
    fail "the installed game did not close on Alt+F4"
fi
# Whatever the game wrote went to the program folder or the settings store.
stray=$(find "$work/run" -newer "$work/started" -type f ! -path "$prog/*" ! -path "$XDG_CONFIG_HOME/Lumenfold/*" ! -path "$menu_dir/*")
[ -z "$stray" ] || fail "the game wrote outside its folders: $stray"
finish

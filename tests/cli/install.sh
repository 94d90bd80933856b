#!/usr/bin/env bash
# scripts/install into a fake home: the program folder, the menu folder with
# both entries, the desktop launcher and the icons, every entry accepted by
# desktop-file-validate and decoding to the installed programs (also in a
# folder with quotes, "$", "%" and blanks in its name); the uninstall entry
# in the language the game shows, or the locale where none is stored; the
# AppStream entry valid and launched by the menu entry; installing again
# keeps the high scores and the settings; links planted where files go are
# replaced, never written through; folder names that a desktop entry cannot
# hold are refused; the game started from its entry runs in the program
# folder, where its high scores are kept.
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
command -v appstreamcli >/dev/null 2>&1 || die "appstreamcli is missing (Debian package appstream)"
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
    grep -q '^Categories=Game;LogicGame;$' "$menu_dir/$uname.desktop" || fail "the uninstall entry's categories"
    grep -q '^Icon=sandmere$' "$menu_dir/Sandmere.desktop" || fail "the game's icon"

    local menu="$XDG_CONFIG_HOME/menus/applications-merged/lumenfold-sandmere.menu"
    [ -f "$menu" ] || fail "no menu folder file"
    for f in Sandmere Uninstall Desinstalar Deinstallieren Désinstaller; do
        grep -q "<Filename>Sandmere-$f.desktop</Filename>" "$menu" || fail "the menu folder lacks $f"
    done
    grep -q '<Directory>lumenfold-sandmere.directory</Directory>' "$menu" || fail "the menu folder has no name"
    /usr/bin/python3 -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' "$menu" 2>"$work/xml" ||
        fail "the menu file is not XML: $(cat "$work/xml")"

    # The software centres' entry: valid, launched by the game's menu entry
    # (desktop id Sandmere-Sandmere.desktop), no program on the PATH.
    local meta="$XDG_DATA_HOME/metainfo/example.sandmere.Sandmere.metainfo.xml"
    if [ -f "$meta" ]; then
        validate_metainfo "$meta" >"$work/validate" || fail "appstreamcli validate $meta: $(cat "$work/validate")"
        got=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$meta")
        [ "$got" = Sandmere-Sandmere.desktop ] || fail "the AppStream entry launches '$got'"
        grep -q '<binary>' "$meta" && fail "the AppStream entry names a program on the PATH"
        cmp -s <(grep -v -e '<launchable' -e 'provides>' -e '<binary>' "$meta") \
            <(grep -v -e '<launchable' -e 'provides>' -e '<binary>' "$source/packaging/example.sandmere.Sandmere.metainfo.xml") ||
            fail "the AppStream entry differs from the packaged one beyond its launchable"
    else
        fail "no AppStream entry"
    fi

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
# The game's language, as it reads its settings; the locale only where the
# game finds no "Language" stored (tests/test_settings_readers.cpp checks
# the reader on every kind of settings file).
# options | stored settings (printf format, "-" none) | locale | uninstall entry
cases=(
    '|-|C|Uninstall'
    '|-|es_ES.UTF-8|Desinstalar'
    '|-|de_AT.UTF-8|Deinstallieren'
    '|-|fr_CA.UTF-8|Désinstaller'
    '|Language dword 0x00000001|de_DE.UTF-8|Desinstalar'
    '|Language dword 0x00000009|de_DE.UTF-8|Uninstall'
    '|Language binary 02|fr_FR.UTF-8|Désinstaller'
    '|Language dword 0x00000001\nLanguage binary 0102|de_DE.UTF-8|Deinstallieren'
    '|Language dword 0x00000003\r\nLanguage dword 0x2 \n|de_DE.UTF-8|Désinstaller'
    '|# Sandmere settings\n\n|es_ES.UTF-8|Desinstalar'
    '--language=en|Language dword 0x00000002|de_DE.UTF-8|Uninstall'
    '--language es|-|C|Desinstalar'
)
for row in "${cases[@]}"; do
    IFS='|' read -r options stored locale uname <<<"$row"
    fake_home default
    rm -f "$settings_file"
    if [ "$stored" != - ]; then
        mkdir -p "$(dirname "$settings_file")"
        # shellcheck disable=SC2059
        printf "$stored\n" >"$settings_file"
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
# Folder names a desktop entry cannot hold: not UTF-8, or with a control
# character.  variable | value | what the message names
bad=$'\xe9t\xe9'
names=(
    "HOME|$work/refused/home-$bad|HOME is not valid UTF-8"
    "HOME|$work/refused/home"$'\t'"tab|HOME holds a line break, a tab"
    "XDG_DATA_HOME|$work/refused/data-$bad|XDG_DATA_HOME is not valid UTF-8"
    "XDG_DATA_HOME|$work/refused/data"$'\n'"line|XDG_DATA_HOME holds a line break"
    "DIR|$work/refused/prog-$bad|the program folder is not valid UTF-8"
    "DIR|$work/refused/prog"$'\t'"tab|the program folder holds a line break, a tab"
)
for row in "${names[@]}"; do
    IFS='|' read -r -d '' variable value said < <(printf '%s\0' "$row")
    said=${said%$'\n'}
    fake_home refused-name
    args=(--build "$build")
    envs=()
    case $variable in
    DIR) args+=(--dir "$value") ;;
    *) envs=("$variable=$value") ;;
    esac
    if env ${envs[@]+"${envs[@]}"} bash "$install_script" "${args[@]}" >"$work/log" 2>&1; then
        fail "$variable $(printf '%q' "$value") was accepted"
    fi
    grep -qF "$said" "$work/log" || fail "$variable $(printf '%q' "$value"): the message is: $(cat "$work/log")"
    [ -z "$(listing "$work/refused-name/data" "$work/refused-name/config" "$desktop_dir" | grep -v user-dirs.dirs)" ] ||
        fail "$variable $(printf '%q' "$value"): a refused install wrote files"
done
fake_home refused
rm -rf "$HOME/Schreibtisch"
bash "$install_script" --build "$build" --dir "$work/refused/prog" >"$work/log" 2>&1 || fail "no desktop folder: install failed"
grep -q "no launcher on the desktop" "$work/log" || fail "no desktop folder: not said"

# --- links planted where files go: replaced, never written through ----------------------------------------
fake_home planted
prog="$work/planted/prog"
outside="$work/planted/outside"
mkdir -p "$outside"
planted=(
    "$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop" "$desktop_dir/Sandmere.desktop"
    "$XDG_DATA_HOME/desktop-directories/lumenfold-sandmere.directory"
    "$XDG_CONFIG_HOME/menus/applications-merged/lumenfold-sandmere.menu"
    "$XDG_DATA_HOME/metainfo/example.sandmere.Sandmere.metainfo.xml"
    "$XDG_DATA_HOME/icons/hicolor/48x48/apps/sandmere.png"
    "$prog/sandmere" "$prog/uninstall" "$prog/Troubleshooting.txt"
)
n=0
for p in "${planted[@]}"; do
    n=$((n + 1))
    mkdir -p "$(dirname "$p")"
    printf 'mine %d\n' "$n" >"$outside/$n"
    ln -s "$outside/$n" "$p"
done
# A link to nothing must not make a file where it points, nor a link to a
# folder put one into it.
rm "$menu_dir/Uninstall.desktop" && ln -s "$outside/made" "$menu_dir/Uninstall.desktop"
mkdir "$outside/folder" && rm "$desktop_dir/Sandmere.desktop" && ln -s "$outside/folder" "$desktop_dir/Sandmere.desktop"
bash "$install_script" --build "$build" --dir "$prog" --language en >"$work/log" 2>&1 ||
    fail "installing over planted links failed: $(cat "$work/log")"
n=0
for p in "${planted[@]}"; do
    n=$((n + 1))
    [ -L "$p" ] && fail "the link at $p is still there"
    [ -f "$p" ] || fail "no file at $p"
done
for f in "$outside"/[0-9]*; do
    [ "$(cat "$f")" = "mine $(basename "$f")" ] || fail "written through a link: $f"
done
[ -e "$outside/made" ] && fail "a file was made through a link to nothing"
[ -z "$(ls -A "$outside/folder")" ] || fail "a file was put into a linked folder"
check_install "$prog" Uninstall
[ -z "$(find "$work/planted" -name '.sandmere-install.*')" ] || fail "temporary files were left"

# --- a folder link on the way to the launchers: installed, and the player told ------------------------------
# The uninstaller leaves launchers that a folder link leads to.
# what is linked | the note expected ("-" for none)
linked_cases=(
    "nothing|-"
    "desktop|Note: a folder link leads to DESKTOP: the uninstaller will leave the desktop launcher there."
    "menu|Note: a folder link leads to MENU: the uninstaller will leave the menu entries there."
    "applications|Note: a folder link leads to MENU: the uninstaller will leave the menu entries there."
    "home|-"
)
for row in "${linked_cases[@]}"; do
    IFS='|' read -r linked note <<<"$row"
    rm -rf "${work:?}/linked"
    fake_home linked
    mkdir -p "$work/linked/aside" "$XDG_DATA_HOME/applications"
    case $linked in
    desktop) mv "$desktop_dir" "$work/linked/aside/desk" && ln -s "$work/linked/aside/desk" "$desktop_dir" ;;
    menu) mkdir "$work/linked/aside/menu" && ln -s "$work/linked/aside/menu" "$menu_dir" ;;
    applications) rmdir "$XDG_DATA_HOME/applications" && ln -s "$work/linked/aside" "$XDG_DATA_HOME/applications" ;;
    home) mv "$HOME" "$work/linked/aside/home" && ln -s "$work/linked/aside/home" "$HOME" ;;
    esac
    bash "$install_script" --build "$build" --dir "$work/linked/prog" >"$work/log" 2>&1 ||
        { fail "linked $linked: install failed: $(cat "$work/log")"; continue; }
    note=${note//DESKTOP/$desktop_dir}
    note=${note//MENU/$menu_dir}
    if [ "$note" = - ]; then
        grep -q '^Note:' "$work/log" && fail "linked $linked: $(grep '^Note:' "$work/log")"
    else
        grep -qxF "$note" "$work/log" || fail "linked $linked: no note; said: $(cat "$work/log")"
    fi
    [ -f "$menu_dir/Sandmere.desktop" ] && [ -f "$desktop_dir/Sandmere.desktop" ] || fail "linked $linked: launchers missing"
done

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

#!/usr/bin/env bash
# The uninstaller against a real per-user install: No deletes nothing and
# shows no second message; Yes removes exactly the game, Troubleshooting.txt,
# the high scores and the launchers and keeps everything else; a second run
# has nothing left to delete and still says goodbye; the stored "Language"
# chooses the language (broken or unreadable settings give English); it
# works in the folder it is started in.  On the terminal, and under Xvfb
# with SDL's message boxes when Xvfb is there.
#
#   bash tests/cli/uninstall.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: uninstall.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: uninstall.sh BUILD_DIR SOURCE_DIR}
. "$source/tests/cli/lib/install_common.sh"

if [ ! -x "$build/sandmere-uninstall" ]; then
    echo "SKIP: $build/sandmere-uninstall was not built (SANDMERE_SDL=OFF)"
    exit 0
fi

# A fresh install of the game for each case, with high scores, a level file
# of the player's and settings.  Sets prog.
fresh_install() {
    rm -rf "${work:?}/$1"
    fake_home "$1"
    prog="$work/$1/Program Folder"
    bash "$source/scripts/install" --build "$build" --dir "$prog" --language en >"$work/install.log" 2>&1 ||
        die "scripts/install failed: $(cat "$work/install.log")"
    printf 'scores' >"$prog/Highscores.sdm"
    printf 'level' >"$prog/mine.lev"
    mkdir -p "$(dirname "$settings_file")"
    printf '# Sandmere settings\nLanguage dword 0x00000000\nGame binary 0100000000000000\n' >"$settings_file"
}

everything() { listing "$work/$1"; }

# Runs the uninstaller on the terminal in folder $1 with answer $2 (a line,
# or "EOF" for none); its output goes to $work/out.
run_terminal() {
    local folder=$1 answer=$2
    if [ "$answer" = EOF ]; then
        (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$prog/uninstall" </dev/null >"$work/out" 2>&1)
    else
        (cd "$folder" && printf '%s\n' "$answer" | env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$prog/uninstall" >"$work/out" 2>&1)
    fi
}

# --- answers that are not a yes delete nothing and say nothing more --------------------
for answer in n no EOF "" " " x Nein; do
    fresh_install no
    before=$(everything no)
    run_terminal "$prog" "$answer"
    rc=$?
    [ "$rc" -eq 0 ] || fail "answer '$answer': exit code $rc"
    [ "$(everything no)" = "$before" ] || fail "answer '$answer' deleted something"
    grep -q "Are you sure you want to remove" "$work/out" || fail "answer '$answer': no question shown"
    grep -q "has been removed" "$work/out" && fail "answer '$answer': the final message was shown"
done

# --- yes removes exactly the installed files and launchers ----------------------------------
for answer in y Y yes " y"; do
    fresh_install yes
    # Uninstall entries left from installs in other languages go too.
    for n in Desinstalar Deinstallieren Désinstaller; do
        cp "$menu_dir/Uninstall.desktop" "$menu_dir/$n.desktop"
    done
    before=$(everything yes)
    run_terminal "$prog" "$answer"
    rc=$?
    [ "$rc" -eq 0 ] || fail "answer '$answer': exit code $rc"
    gone=$(comm -23 <(printf '%s\n' "$before") <(everything yes))
    expected=$(printf '%s\n' "$prog/sandmere" "$prog/Troubleshooting.txt" "$prog/Highscores.sdm" \
        "$desktop_dir/Sandmere.desktop" "$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop" \
        "$menu_dir/Desinstalar.desktop" "$menu_dir/Deinstallieren.desktop" "$menu_dir/Désinstaller.desktop" |
        LC_ALL=C sort)
    [ "$gone" = "$expected" ] || fail "answer '$answer' removed:
$gone
expected:
$expected"
    [ -z "$(comm -13 <(printf '%s\n' "$before") <(everything yes))" ] || fail "answer '$answer' created files"
    for kept in "$prog/uninstall" "$prog/mine.lev" "$settings_file" \
        "$XDG_CONFIG_HOME/menus/applications-merged/lumenfold-sandmere.menu"; do
        [ -e "$kept" ] || fail "answer '$answer' removed $kept"
    done
    [ -d "$prog" ] && [ -d "$menu_dir" ] || fail "answer '$answer' removed the program or menu folder"
    grep -q "Sandmere has been removed." "$work/out" || fail "answer '$answer': no final message"
    grep -q "sandmere.example" "$work/out" || fail "answer '$answer': no web-site line"
done

# --- a second run finds nothing and still says goodbye ---------------------------------------
before=$(everything yes)
run_terminal "$prog" y
rc=$?
[ "$rc" -eq 0 ] || fail "second run: exit code $rc"
[ "$(everything yes)" = "$before" ] || fail "second run changed files"
grep -q "Sandmere has been removed." "$work/out" || fail "second run: no final message"

# --- files in use or protected do not stop the rest -------------------------------------------
fresh_install protected
mkdir "$prog/Highscores.sdm.d" && rm "$prog/Highscores.sdm" && mv "$prog/Highscores.sdm.d" "$prog/Highscores.sdm"
run_terminal "$prog" y
[ $? -eq 0 ] || fail "a folder named Highscores.sdm: non-zero exit"
[ -e "$prog/sandmere" ] && fail "a folder named Highscores.sdm stopped the deletions"
[ -e "$desktop_dir/Sandmere.desktop" ] && fail "a folder named Highscores.sdm kept the desktop launcher"
[ -d "$prog/Highscores.sdm" ] || fail "a folder named Highscores.sdm was removed"

# --- the language comes from the stored "Language" ------------------------------------------------
# settings file content (printf format; "-" for no file) | the question's first words
languages=(
    'Language dword 0x00000000\n|Are you sure'
    'Language dword 0x00000001\n|¿Seguro que quiere'
    'Language dword 0x00000002\n|Möchtest du Sandmere'
    'Language dword 0x00000602\n|Möchtest du Sandmere'
    'Language dword 0x00000003\n|Voulez-vous vraiment'
    'Language dword 0x603\n|Voulez-vous vraiment'
    'Language dword 0x00000103\n|Voulez-vous vraiment'
    'Language dword 0x00000004\n|Are you sure'
    'Language dword 0x000002FF\n|Are you sure'
    '# Sandmere settings\r\nPassword binary 414243444546\r\nLanguage dword 0x00000002\r\n|Möchtest du Sandmere'
    'Language dword 0x00000001\nLanguage dword 0x00000003\n|Voulez-vous vraiment'
    'Language dword 0x00000002\nLanguage binary 0102\n|Are you sure'
    'Language dword 0x00000002\nLanguage binary zz\n|Möchtest du Sandmere'
    'Language dword 0x2\nLanguage dword junk\n|Möchtest du Sandmere'
    'Language dword 0x1000000002\n|Are you sure'
    'Language dword 2\n|Are you sure'
    'Language  dword 0x00000002\n|Are you sure'
    'language dword 0x00000002\n|Are you sure'
    'Language dword 0x00000002|Möchtest du Sandmere'
    '\x00\xff\x02garbage\n\n|Are you sure'
    '|Are you sure'
    '-|Are you sure'
)
fresh_install lang
for row in "${languages[@]}"; do
    content=${row%|*}
    want=${row##*|}
    rm -rf "$settings_file"
    # shellcheck disable=SC2059
    [ "$content" = - ] || printf "$content" >"$settings_file"
    run_terminal "$prog" n
    grep -q "^$want" "$work/out" || fail "settings '$content': expected '$want', got: $(head -c 200 "$work/out")"
done
# A long file is read as the game reads it: whole up to 1 MiB, a larger one
# not at all; and random bytes are no language.
big_cases=(
    "Language dword 0x00000002|70000|Möchtest du Sandmere"
    "|70000|Möchtest du Sandmere"
    "Language dword 0x00000002|1100000|Are you sure"
)
for row in "${big_cases[@]}"; do
    IFS='|' read -r first size want <<<"$row"
    { [ -z "$first" ] || echo "$first"; head -c "$size" /dev/zero | tr '\0' '#'; echo; [ -n "$first" ] || echo "Language dword 0x00000002"; } >"$settings_file"
    run_terminal "$prog" n
    grep -q "^$want" "$work/out" || fail "a settings file of $size bytes ('$first'): expected '$want'"
done
# The settings files the game's own test reads (tests/fixtures/settings),
# each in the language the game reads from it.
declare -A question=([en]="Are you sure" [es]="¿Seguro que quieres" [de]="Möchtest du Sandmere" [fr]="Voulez-vous vraiment")
fixtures="$source/tests/fixtures/settings"
while read -r name lang what; do
    case $name in '' | '#'*) continue ;; esac
    cp "$fixtures/$name" "$settings_file"
    run_terminal "$prog" n
    grep -q "^${question[$lang]}" "$work/out" || fail "fixture $name ($what): expected $lang, got: $(head -c 200 "$work/out")"
done <"$fixtures/cases"
for seed in 1 2 3 4 5; do
    head -c $((seed * 9000)) /dev/urandom >"$settings_file"
    run_terminal "$prog" n
    rc=$?
    [ "$rc" -eq 0 ] || fail "random settings $seed: exit code $rc"
    grep -q "^Are you sure" "$work/out" || fail "random settings $seed: not English"
done
# Settings that cannot be read as a file: a folder, a pipe (which must not
# hang the uninstaller), and, for an ordinary user, a file without read access.
rm -f "$settings_file" && mkdir "$settings_file"
run_terminal "$prog" n
grep -q "^Are you sure" "$work/out" || fail "a folder as settings: not English"
rmdir "$settings_file" && mkfifo "$settings_file"
run_terminal "$prog" n
rc=$?
[ "$rc" -eq 0 ] || fail "a pipe as settings: exit code $rc (124 is a hang)"
grep -q "^Are you sure" "$work/out" || fail "a pipe as settings: not English"
rm -f "$settings_file"
printf 'Language dword 0x00000002\n' >"$settings_file" && chmod 000 "$settings_file"
if [ "$(id -u)" -ne 0 ]; then
    run_terminal "$prog" n
    grep -q "^Are you sure" "$work/out" || fail "an unreadable settings file: not English"
fi
chmod 600 "$settings_file"
# German all through: the question, the buttons and the goodbye.
printf 'Language dword 0x00000602\n' >"$settings_file"
run_terminal "$prog" j
grep -q "Sandmere deinstallieren" "$work/out" || fail "German: no German title"
grep -q "(Ja/Nein)" "$work/out" || fail "German: no German answers"
grep -q "Sandmere wurde entfernt." "$work/out" || fail "German: 'j' is not a yes, or no German goodbye"
[ -e "$prog/sandmere" ] && fail "German: 'j' deleted nothing"

# --- started from another folder, it looks in that folder ------------------------------------------
fresh_install other
elsewhere="$work/other/elsewhere"
mkdir -p "$elsewhere"
printf 'x' >"$elsewhere/sandmere"
printf 'x' >"$elsewhere/Troubleshooting.txt"
printf 'x' >"$elsewhere/Highscores.sdm"
printf 'x' >"$elsewhere/keep.txt"
run_terminal "$elsewhere" y
[ "$(ls "$elsewhere")" = keep.txt ] || fail "started elsewhere: left $(ls "$elsewhere" | tr '\n' ' ')"
for f in sandmere Troubleshooting.txt Highscores.sdm; do
    [ -e "$prog/$f" ] || fail "started elsewhere: removed $f of the program folder"
done
[ -e "$desktop_dir/Sandmere.desktop" ] && fail "started elsewhere: the desktop launcher stayed"

# --- no home folder: the launchers are skipped, the program folder is not ---------------------------
fresh_install nohome
(cd "$prog" && printf 'y\n' | env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY \
    timeout 10 "$prog/uninstall" >"$work/out" 2>&1)
[ $? -eq 0 ] || fail "no HOME: non-zero exit"
[ -e "$prog/sandmere" ] && fail "no HOME: the game stayed"
[ -e "$desktop_dir/Sandmere.desktop" ] || fail "no HOME: a launcher went although no folder was known"

# --- SDL's message boxes on a desktop ----------------------------------------------------------------
if ! start_xvfb; then
    echo "SKIP: the message boxes (Xvfb is not installed)"
    finish
fi
need_tools xdotool:xdotool xwininfo:x11-utils xwd:x11-apps
[ -d /usr/share/fonts/X11/misc ] || fail "xfonts-base is missing: the message boxes show no text"

# Starts the uninstaller on the X server in the background, as the menu's
# uninstall entry does.
run_boxes() {
    local argv folder
    mapfile -t argv < <(exec_args "$menu_dir/Uninstall.desktop")
    folder=$(entry_value "$menu_dir/Uninstall.desktop" Path)
    (cd "$folder" && exec env -u WAYLAND_DISPLAY "${argv[@]}" >"$work/out" 2>&1 </dev/null) &
    box_pid=$!
    bg_pids+=("$box_pid")
}
# Waits up to 5 s for the uninstaller to end, with exit code 0.
wait_exit() {
    await_exit "$box_pid" || { fail "$1: still running after 5 s"; stop_pid "$box_pid"; return 1; }
    [ "$rc" -eq 0 ] || fail "$1: exit code $rc"
}
# What was there instead of a box.
box_trouble() {
    kill -0 "$box_pid" 2>/dev/null && echo "(running)" || echo "(ended)"
    cat "$work/out"
    xwininfo -root -children 2>&1 | grep '^ *0x'
}
press() {
    xdotool windowfocus "$1" 2>/dev/null
    sleep 0.2
    xdotool key "$2"
}

# Escape is No: nothing deleted, no second box.
fresh_install boxno
printf 'Language dword 0x00000602\n' >"$settings_file"
before=$(everything boxno)
run_boxes
win=$(find_window "Sandmere deinstallieren") || fail "no German question box: $(box_trouble)"
if [ -n "$win" ]; then
    colours=$(window_png "$win" "$build/uninstall_question.png") || fail "no screenshot of the question"
    [ "${colours:-0}" -ge 3 ] || fail "the question box is blank ($colours colours)"
    press "$win" Escape
    wait_exit "Escape"
    [ "$(everything boxno)" = "$before" ] || fail "Escape deleted something"
    [ -s "$work/out" ] && fail "Escape: the terminal was used: $(cat "$work/out")"
fi

# Enter is Yes: the files go and the goodbye box shows until it is closed.
fresh_install boxyes
printf 'Language dword 0x00000001\n' >"$settings_file"
run_boxes
win=$(find_window "Desinstalar Sandmere") || fail "no Spanish question box: $(box_trouble)"
if [ -n "$win" ]; then
    press "$win" Return
    sleep 0.5
    bye=$(find_window "Desinstalar Sandmere") || fail "no goodbye box after Yes: $(box_trouble)"
    [ -e "$prog/sandmere" ] && fail "Yes in the box deleted nothing"
    [ -e "$desktop_dir/Sandmere.desktop" ] && fail "Yes in the box kept the desktop launcher"
    if [ -n "$bye" ]; then
        window_png "$bye" "$build/uninstall_goodbye.png" >/dev/null || fail "no screenshot of the goodbye"
        kill -0 "$box_pid" 2>/dev/null || fail "the uninstaller ended before the goodbye was closed"
        press "$bye" Return
    fi
    wait_exit "the goodbye box"
fi
finish

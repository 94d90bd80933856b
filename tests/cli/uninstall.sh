#!/usr/bin/env bash
# The uninstaller against a real per-user install: No deletes nothing and
# shows no second message; Yes removes exactly the game, Troubleshooting.txt,
# the high scores and the launchers and keeps everything else; a second run
# has nothing left to delete and still says goodbye; the stored "Language"
# chooses the language (broken or unreadable settings give English); it
# works in the folder it is started in; a launcher goes only when it is a
# regular file reached without a folder link that starts this installation.
# On the terminal, and under Xvfb with SDL's message boxes when Xvfb is
# there, where No is the default button.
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
# $2, when given, is the program folder's name below $work/$1.
fresh_install() {
    rm -rf "${work:?}/$1"
    fake_home "$1"
    prog="$work/$1/${2:-Program Folder}"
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

# --- launchers are deleted only where they are surely ours -------------------------------------------
# A launcher goes only when it is a regular file, reached without a folder
# link, whose Exec starts this installation's program; each case changes a
# fresh install, answers yes, and names what must stay and what must go.
# The player's own files behind a link are copies of the entries, which
# would pass the Exec test: only the way to them protects them.
aside="elsewhere"
case_menu_link() {
    mv "$menu_dir" "$work/$c/$aside" && ln -s "$work/$c/$aside" "$menu_dir"
    kept=("$work/$c/$aside/Sandmere.desktop" "$work/$c/$aside/Uninstall.desktop" "$menu_dir")
    gone=("$desktop_dir/Sandmere.desktop")
}
case_applications_link() {
    mv "$XDG_DATA_HOME/applications" "$work/$c/$aside" && ln -s "$work/$c/$aside" "$XDG_DATA_HOME/applications"
    kept=("$work/$c/$aside/Sandmere/Sandmere.desktop" "$work/$c/$aside/Sandmere/Uninstall.desktop")
    gone=("$desktop_dir/Sandmere.desktop")
}
case_desktop_link() {
    mv "$desktop_dir" "$work/$c/$aside" && ln -s "$work/$c/$aside" "$desktop_dir"
    kept=("$work/$c/$aside/Sandmere.desktop")
    gone=("$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
case_desktop_below_link() {
    # user-dirs.dirs names a desktop below a linked folder of the home.
    mkdir -p "$work/$c/$aside/Desk" && mv "$desktop_dir/Sandmere.desktop" "$work/$c/$aside/Desk/"
    ln -s "$work/$c/$aside" "$HOME/linked"
    # shellcheck disable=SC2016
    printf 'XDG_DESKTOP_DIR="$HOME/linked/Desk"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
    kept=("$work/$c/$aside/Desk/Sandmere.desktop")
    gone=("$menu_dir/Sandmere.desktop")
}
case_launcher_is_link() {
    rm "$desktop_dir/Sandmere.desktop" && ln -s "$menu_dir/Sandmere.desktop" "$desktop_dir/Sandmere.desktop"
    kept=("$desktop_dir/Sandmere.desktop")
    gone=("$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
case_other_programs() {
    # The player's launcher of the packaged game, and an uninstall entry of
    # another installation.
    printf '[Desktop Entry]\nType=Application\nName=Sandmere\nExec=sandmere\n' >"$desktop_dir/Sandmere.desktop"
    sed "s|^Exec=.*|Exec=\"$work/$c/other/uninstall\"|" "$menu_dir/Uninstall.desktop" >"$menu_dir/Deinstallieren.desktop"
    mkdir -p "$work/$c/other"
    kept=("$desktop_dir/Sandmere.desktop" "$menu_dir/Deinstallieren.desktop")
    gone=("$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
case_wrong_program() {
    # This installation, but the other program: the game's entry starts the
    # uninstaller, the uninstall entry the game; no Exec at all.
    sed -i 's|/sandmere"$|/uninstall"|' "$menu_dir/Sandmere.desktop"
    sed -i 's|/uninstall"$|/sandmere"|' "$menu_dir/Uninstall.desktop"
    sed -i '/^Exec=/d' "$desktop_dir/Sandmere.desktop"
    kept=("$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop" "$desktop_dir/Sandmere.desktop")
    gone=()
}
case_no_files() {
    # A folder and a pipe where launchers were: kept, and no hang.
    rm "$desktop_dir/Sandmere.desktop" && mkdir "$desktop_dir/Sandmere.desktop"
    rm "$menu_dir/Uninstall.desktop" && mkfifo "$menu_dir/Uninstall.desktop"
    kept=("$desktop_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
    gone=("$menu_dir/Sandmere.desktop")
}
case_home_link() {
    # HOME itself may be a link (as /home is on some systems): the folders
    # below it are the way.
    mv "$HOME" "$work/$c/real-home" && ln -s "$work/$c/real-home" "$HOME"
    kept=()
    gone=("$work/$c/real-home/Schreibtisch/Sandmere.desktop" "$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
case_program_folder_link() {
    # Installed through a linked name of the program folder: the entries
    # name it so, and it is still this installation.
    mv "$work/$c/linked" "$work/$c/real" && ln -s "$work/$c/real" "$work/$c/linked"
    prog="$work/$c/real/prog"
    kept=()
    gone=("$desktop_dir/Sandmere.desktop" "$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
case_awkward_name() {
    kept=()
    gone=("$desktop_dir/Sandmere.desktop" "$menu_dir/Sandmere.desktop" "$menu_dir/Uninstall.desktop")
}
# case | the program folder below the case's folder
launcher_cases=(
    "menu_link|"
    "applications_link|"
    "desktop_link|"
    "desktop_below_link|"
    "launcher_is_link|"
    "other_programs|"
    "wrong_program|"
    "no_files|"
    "home_link|"
    "program_folder_link|linked/prog"
    "awkward_name|Mis juegos/\$HOME \"Sand\" 100% \\ \`x\`"
)
for row in "${launcher_cases[@]}"; do
    IFS='|' read -r c folder <<<"$row"
    fresh_install "$c" "${folder:-Program Folder}"
    "case_$c"
    run_terminal "$prog" y
    rc=$?
    [ "$rc" -eq 0 ] || fail "$c: exit code $rc (124 is a hang)"
    [ -e "$prog/sandmere" ] && fail "$c: the game stayed"
    for f in ${kept[@]+"${kept[@]}"}; do
        [ -e "$f" ] || [ -L "$f" ] || fail "$c: deleted $f"
    done
    for f in ${gone[@]+"${gone[@]}"}; do
        [ -e "$f" ] && fail "$c: kept $f"
    done
    grep -q "Sandmere has been removed." "$work/out" || fail "$c: no final message"
done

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

# Escape is No, and so is Enter (No is the default button): nothing
# deleted, no second box.  key | stored language | the box's title
keep_keys=(
    "Escape|0x00000602|Sandmere deinstallieren"
    "Return|0x00000003|Désinstaller Sandmere"
    "KP_Enter|0x00000000|Uninstall Sandmere"
)
for row in "${keep_keys[@]}"; do
    IFS='|' read -r key stored title <<<"$row"
    fresh_install "box$key"
    printf 'Language dword %s\n' "$stored" >"$settings_file"
    before=$(everything "box$key")
    run_boxes
    win=$(find_window "$title") || { fail "no question box '$title': $(box_trouble)"; continue; }
    if [ "$key" = Escape ]; then
        colours=$(window_png "$win" "$build/uninstall_question.png") || fail "no screenshot of the question"
        [ "${colours:-0}" -ge 3 ] || fail "the question box is blank ($colours colours)"
    fi
    press "$win" "$key"
    wait_exit "$key"
    [ "$(everything "box$key")" = "$before" ] || fail "$key deleted something"
    [ -s "$work/out" ] && fail "$key: the terminal was used: $(cat "$work/out")"
done

# The centres of the buttons of the box in the last screenshot, left to
# right, one "X Y" a line: SDL fills its buttons in one colour of their own.
button_centres() {
    read_shot <<'PY'
fill = bytes((99, 102, 105))  # blue, green, red
xs, ys = set(), set()
for y, r in enumerate(rows):
    for x in range(width):
        if r[4 * x:4 * x + 3] == fill:
            xs.add(x)
            ys.add(y)
runs, start = [], None
for x in range(width + 1):
    if x in xs and start is None:
        start = x
    elif x not in xs and start is not None:
        runs.append((start, x - 1))
        start = None
for a, b in runs:
    print((a + b) // 2, (min(ys) + max(ys)) // 2)
PY
}

# A click on Yes: the files go and the goodbye box shows until it is closed.
fresh_install boxyes
printf 'Language dword 0x00000001\n' >"$settings_file"
run_boxes
win=$(find_window "Desinstalar Sandmere") || fail "no Spanish question box: $(box_trouble)"
if [ -n "$win" ]; then
    window_shot "$win" || fail "no screenshot of the question"
    mapfile -t buttons < <(button_centres)
    [ ${#buttons[@]} -eq 2 ] || fail "the question box shows ${#buttons[@]} buttons: ${buttons[*]}"
    read -r x y <<<"${buttons[0]}"
    xdotool mousemove --window "$win" "$x" "$y" click 1
    # The goodbye box has the question's title: wait for the question to go.
    for _ in $(seq 50); do
        xwininfo -id "$win" >/dev/null 2>&1 || break
        sleep 0.1
    done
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

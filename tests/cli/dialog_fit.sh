#!/usr/bin/env bash
# Every dialog, message box and file chooser of the game, opened in each of
# the four languages the way a player opens it, and measured as the window
# draws it (the harness's dump, "fit" and "misfit" lines): no text may be
# wider or taller than its control, run out of its dialog or onto a group's
# frame.  The settings dialog is measured with each of its messages; the
# editor's boxes with the longest title a level can have.
#
#   bash tests/cli/dialog_fit.sh BUILD_DIR SOURCE_DIR
#
# Skips when the harness was built without the dialog drawing (SANDMERE_SDL=OFF).
set -u

build=${1:?usage: dialog_fit.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: dialog_fit.sh BUILD_DIR SOURCE_DIR}
script="$build/sandmere-script"
work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-fit.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

probe=$(printf 'box "probe"\ndump -\ndialog press ok\n' | "$script" - 2>/dev/null | grep -c '^fit ')
if [ "$probe" -eq 0 ]; then
    echo "SKIP: sandmere-script measures no dialogs (built without SANDMERE_SDL)"
    exit 0
fi

# Each language: its code, the yes key, and the editor's Open and
# Remove-all-tiles keys.
langs=("en 0 Y O R" "es 1 S A B" "de 2 J F E" "fr 3 O O T")

# The settings dialog from the menu: MORE..., then SETTINGS three rows above
# the back row.
settings_open='key DOWN DOWN DOWN DOWN
wait 100
key ENTER
wait 100
key UP UP UP
wait 100
key ENTER
expect dialog settings'
# Level 1 won and the game left: the highest level is 1.
win_level='start campaign 1 single 1
wait-for 12000 mode MODE_PLAY
solve
wait-for 60000 tally_done 1
act end
key YES
wait-for 2000 mode MODE_MAIN_MENU'

fail=0
for entry in "${langs[@]}"; do
    read -r lang n yes open_key clear_key <<<"$entry"
    radio=$((1054 + n))
    dir="$work/$lang"
    mkdir -p "$dir/files/sub"
    printf 'x' >"$dir/files/short.lev" # not a level: too short
    cp "$source/assets/levels/campaign-01.lev" "$dir/files/taken.lev"

    # Each scenario: its name, the settings store's lines ("-": a store
    # that cannot be written), the script after the menu is up.
    scenarios=(
        "settings|Language dword 0x$(printf %08x "$n")|$settings_open
dump -
dialog press 1074
dump -
dialog press cancel"
        "settings-saved|Language dword 0x$(printf %08x $((n | 0x200)))
Password binary 544845424553|$settings_open
dump -
dialog press 1002
dump -
dialog press cancel"
        "settings-higher|Language dword 0x$(printf %08x "$n")
Password binary 414c54415253|$win_level
$settings_open
dialog press 1002
dump -
dialog press cancel"
        "settings-error|-|$win_level
$settings_open
dialog press $radio
dialog press 1002
dump -
dialog press cancel"
        "editor|Language dword 0x$(printf %08x "$n")|editor open
key D
expect dialog editor
dialog set 1005 WWWWWWWWWWWWWWWWWWWWWWWW
dump -
dialog press 1037
expect dialog editor_help
dump -
dialog press ok
key D
dialog press cancel
key D
dialog press 1014
expect dialog message
dump -
dialog press ok
editor place 3 3
key D
dialog press 1014
expect dialog message
dump -
dialog press cancel
editor place 4 3
down CTRL
key $clear_key
expect dialog message
dump -
dialog press no
up CTRL
key ESC
expect dialog message
dump -
dialog press cancel
key $open_key
expect dialog message
dialog press no
expect dialog file-open
dump -
dialog file $dir/files/missing.lev
expect dialog message
dump -
dialog press ok
dialog file $dir/files/short.lev
expect dialog message
dump -
dialog press ok
key D
dialog press 1026
expect dialog file-save
dump -
dialog file $dir/files/taken.lev
expect dialog message
dump -
dialog press no
dialog file /proc/sandmere-fit.lev
expect dialog message
dump -
dialog press ok
external single 1
wait 300
expect dialog file-open
dialog file $dir/files/short.lev
expect dialog message
dump -
dialog press ok
wait-for 2000 mode MODE_MAIN_MENU"
    )
    for k in 1 2 3 4 5 6 7 8; do
        scenarios+=("box-$k|Language dword 0x$(printf %08x "$n")|box system $k 5
dump -
dialog press ok")
    done

    for s in "${scenarios[@]}"; do
        name=${s%%|*}
        rest=${s#*|}
        store=${rest%%|*}
        body=${rest#*|}
        mkdir -p "$dir/$name/work"
        if [ "$store" = "-" ]; then
            # A store that cannot be written: the settings dialog's Save
            # then answers with its error (the language chosen in the dialog).
            config=/proc/self/sandmere-fit
        else
            mkdir -p "$dir/$name/config"
            printf '%s\n' "$store" >"$dir/$name/config/settings"
            config="$dir/$name/config"
        fi
        # Without a store the game speaks English until the dialog's
        # language button is pressed.
        key=$yes
        [ "$store" = "-" ] && key=Y
        {
            echo "frames on 40"
            echo "wait-for 12000 mode MODE_MAIN_MENU"
            echo "${body//YES/$key}"
        } >"$dir/$name/script.txt"
        out="$dir/$name/out.txt"
        if ! "$script" --calendar 1700000000 --config "$config" --workdir "$dir/$name/work" \
            "$dir/$name/script.txt" >"$out" 2>"$dir/$name/err.txt"; then
            echo "FAIL: $lang $name: the script did not run through"
            cat "$dir/$name/err.txt"
            fail=1
        fi
        measured=$(grep -c '^fit ' "$out")
        if [ "$measured" -eq 0 ]; then
            echo "FAIL: $lang $name: no dialog was measured"
            fail=1
        fi
        if grep -q '^misfit ' "$out"; then
            echo "FAIL: $lang $name:"
            grep '^misfit ' "$out" | sort -u | sed 's/^misfit /    /'
            fail=1
        fi
    done
done
[ "$fail" -eq 0 ] || exit 1
echo "PASS"

#!/usr/bin/env bash
# A new player's first level, through the real input path only: the editor
# opened from the menu, a small symmetric level drawn with the mouse (a
# wall and a flower among the tiles), named and timed in the dialog, saved,
# the editor left, the file played as an external level to its end, and
# the file opened in the editor again, unchanged.
set -euo pipefail
build=$1
bin="$build/sandmere-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/config" "$work/play"

cat > "$work/make.txt" <<EOF
wait-for 20000 mode MODE_MAIN_MENU
# LEVEL EDITOR, the third row of the main page.
key DOWN DOWN ENTER
expect mode MODE_EDITOR
expect editor_title UNTITLED
# Tiles 4 and 12 mirrored about the middle, two birds, a wall pair, a flower.
editor slot 3
editor place 6 3
editor place 17 3
editor slot 11
editor place 6 8
editor place 17 8
editor tool page
editor slot 32
expect editor_chosen 73
editor place 9 5
editor place 14 5
editor tool wall
editor place 11 5
editor place 12 5
editor tool flower
editor place 11 10
editor place 11 10
expect editor_row10 0 0 0 0 0 0 0 0 0 0 0 92 0 0 0 0 0 0 0 0 0 0 0 0
expect editor_odd none
expect editor_counts 4:2 12:2 73:1 74:1
# A piece taken by mistake and put back: the counts follow.
editor take 17 8
expect editor_chosen 12
editor place 17 8
expect editor_counts 4:2 12:2 73:1 74:1
# Named and timed in the dialog.
key D
dialog set 1005 "sun gate"
dialog set 1008 240
dialog set 1009 20
dialog set 1010 180
dialog set 1015 1
dialog press ok
expect editor_title SUN GATE
expect editor_times 240 20 180
expect editor_curses 1
expect editor_modified 1
# Saved under a name of its own (the extension comes by itself).
key A
dialog file $work/play/sun
expect editor_file $work/play/sun.lev
expect editor_modified 0
dump $work/before.dump
key ESC
expect mode MODE_MAIN_MENU
# The file as an external level from the set-up pages: NEW GAME, one
# player (the row the page starts on), EXTERNAL LEVELS two rows down.
expect menu_page PAGE_MAIN
key ENTER ENTER DOWN DOWN ENTER
expect mode MODE_EXTERNAL_LOAD
wait 300
dialog file $work/play/sun.lev
wait-for 5000 mode MODE_PLAY
expect title SUN GATE
expect time_left 240
solve
expect mode MODE_LEVEL_COMPLETE
wait-for 30000 tally_done 1
click
wait 300
dialog file-cancel
expect mode MODE_MAIN_MENU
# And back in the editor, the file opened again.
expect menu_page PAGE_MAIN
key DOWN DOWN ENTER
expect mode MODE_EDITOR
expect editor_tiles 0
key O
dialog file $work/play/sun.lev
expect editor_modified 0
dump $work/after.dump
EOF
if ! "$bin" --config "$work/config" --workdir "$work/play" "$work/make.txt" > "$work/log" 2>&1; then
    cat "$work/log"
    fail "the editor's first level"
fi

# The level in the editor is the one that was saved.
keep() { grep -E '^editor_(row[0-9]+|title|times|curses|shuffle|counts|file) ' "$1"; }
diff <(keep "$work/before.dump") <(keep "$work/after.dump") || fail "the level changed on its way"
[ "$(stat -c %s "$work/play/sun.lev")" -eq 1200 ] || fail "a level file is 1200 bytes"
info=$("$build/sandmere-level" info "$work/play/sun.lev")
[ "$info" = "tiles 6 walls 2 flowers 92 times 240/20/180 curses 1 shuffle no title SUN GATE" ] || fail "info: $info"
echo "ok"

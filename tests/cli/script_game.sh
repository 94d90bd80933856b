#!/bin/bash
# The harness's game commands: a level file started as an editor test and as
# an external level, tiles selected, panel buttons, the solver, and the
# refusal of files that are not level files.
#
#   bash script_game.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
bin="$build/sandmere-script"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# A level of two pairs, (2,2)-(4,2) and (2,5)-(4,5); times 100/10/80; two curses.
/usr/bin/python3 - "$work" <<'EOF'
import struct, sys
cells = [0] * 288
for x, y, c in ((2, 2, 5), (4, 2, 5), (2, 5, 6), (4, 5, 6)):
    cells[x * 12 + y] = c
rec = struct.pack('<288i', *cells) + b'TWO PAIRS'.ljust(28, b'\0') + struct.pack('<4i', 100, 10, 80, 2) + bytes(4)
open(sys.argv[1] + '/two.lev', 'wb').write(rec)
open(sys.argv[1] + '/short.lev', 'wb').write(rec[:1000])
open(sys.argv[1] + '/long.lev', 'wb').write(rec + b'x')
EOF

# Files that are not level files are refused with a clear message, for
# both commands that read one; a FIFO must not hold the run (nothing ever
# writes into it).
mkfifo "$work/fifo.lev"
mkdir "$work/folder.lev"
# (file | a fragment of the message)
bad_files=(
    "short.lev|short.lev is not a level file (1000 bytes; a level file has 1200)"
    "long.lev|long.lev is not a level file (1201 bytes"
    "missing.lev|cannot open the level file missing.lev: No such file or directory"
    "fifo.lev|fifo.lev is a FIFO, not a level file"
    "folder.lev|folder.lev is a folder, not a level file"
    "/dev/zero|/dev/zero is a device, not a level file"
)
for c in "${bad_files[@]}"; do
    IFS='|' read -r f want <<<"$c"
    for start in "start external $f single 1" "start editor $f"; do
        echo "$start" > "$work/bad.txt"
        timeout 20 "$bin" --workdir "$work" "$work/bad.txt" > /dev/null 2> "$work/bad.err"
        code=$?
        if [ $code -ne 2 ] || ! grep -qF -- "$want" "$work/bad.err"; then
            echo "FAIL: $start: exit $code (124: it hung): $(cat "$work/bad.err")"
            fail=1
        fi
    done
done

# Wrong set-ups are refused before anything starts.
for line in "start campaign 0 single 1" "start campaign 1 relay 5" "start solitaire 4 single 1" \
    "start campaign 1 battle 2 mouse keys"; do
    echo "$line" > "$work/bad.txt"
    if "$bin" --workdir "$work" "$work/bad.txt" > /dev/null 2>&1; then
        echo "FAIL: accepted: $line"
        fail=1
    fi
done

cat > "$work/probe.txt" <<EOF
start external two.lev single 1
dump $work/probe.dump
EOF
"$bin" --workdir "$work" "$work/probe.txt" > /dev/null 2>&1
if grep -q "^tile_count 0$" "$work/probe.dump"; then
    echo "FAIL: the level read from the file has no tiles"
    exit 1
fi

cat > "$work/play.txt" <<'EOF'
start external two.lev single 1
expect mode MODE_LEVEL_INTRO
expect title TWO PAIRS
wait-for 3000 mode MODE_PLAY
expect tiles_left 4
select 2 2
expect selection0 2 2
select 4 2
expect pair 2 2 4 2
expect player1 score 10 lives 3 owls 5 curses 2 in_game 1
wait 800
expect tiles_left 2
panel pause
expect mode MODE_PAUSED
click
expect mode MODE_PLAY
act curse
expect curse_armed0 1
act curse
expect curse_armed0 0
cheat time 7
expect time_left 7
solve direct
expect mode MODE_LEVEL_COMPLETE
wait-for 30000 tally_done 1
click
expect mode MODE_EXTERNAL_LOAD
start editor two.lev
expect kind editor
act end
key Y
expect mode MODE_EDITOR
EOF
if ! "$bin" --workdir "$work" "$work/play.txt" > "$work/play.log" 2>&1; then
    echo "FAIL: the scripted game:"
    cat "$work/play.log"
    fail=1
fi
exit $fail

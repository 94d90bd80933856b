#!/usr/bin/env bash
# sandmere-level info, solve, replay, choices, player and generate, and its handling
# of files that are not level files.
set -euo pipefail
build=$1
src=$2
tool="$build/sandmere-level"
levels="$src/assets/levels"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$("$tool" info "$levels/campaign-01.lev")
[ "$info" = "tiles 28 walls 2 flowers 92,94 times 100/15/75 curses 2 shuffle yes title THE FIRST OFFERING" ] ||
    fail "info: $info"
info=$("$tool" info "$levels/solitaire-3-0.lev")
case "$info" in "tiles 180 walls 0 flowers - times 800/16/600 curses 0 shuffle yes title PHARAOH") ;;
    *) fail "info: $info" ;; esac

# A found sequence replays under the rules.
"$tool" solve "$levels/campaign-10.lev" 20 > "$tmp/moves" || fail "level 10 unsolved"
[ "$("$tool" replay "$levels/campaign-10.lev" "$tmp/moves")" = clears ] || fail "the solution of level 10 does not replay"
head -n -1 "$tmp/moves" > "$tmp/short"
set +e
out=$("$tool" replay "$levels/campaign-10.lev" "$tmp/short"); rc=$?
set -e
[ $rc -eq 1 ] && case "$out" in fails:*) true ;; *) false ;; esac || fail "a short sequence: rc $rc, $out"

# The mean number of removable pairs along a sequence: only for one that
# clears the level.
"$tool" choices "$levels/campaign-10.lev" "$tmp/moves" | grep -Eqx '[0-9]+\.[0-9]{2}' || fail "choices of level 10"
set +e
out=$("$tool" choices "$levels/campaign-10.lev" "$tmp/short"); rc=$?
set -e
[ $rc -eq 1 ] && case "$out" in fails:*) true ;; *) false ;; esac || fail "choices of a short sequence: rc $rc, $out"
printf 'not a move\n' > "$tmp/garbage"
set +e
"$tool" choices "$levels/campaign-10.lev" "$tmp/garbage" > "$tmp/out" 2> "$tmp/err"; rc=$?
set -e
[ $rc -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "choices of a malformed file: rc $rc"

# A player's games: the share that clears the level and the share of the
# clock they take.  Without curses they are the random games of 'measure'.
out=$("$tool" player "$levels/campaign-02.lev" 200)
echo "$out" | grep -Eqx '[01]\.[0-9]{3} [0-9]+\.[0-9]{3}' || fail "player: $out"
[ "${out%% *}" = "$("$tool" measure "$levels/campaign-02.lev" 200)" ] || fail "player without curses: $out"
for args in "0" "x" "10 20"; do
    set +e
    # shellcheck disable=SC2086
    "$tool" player "$levels/campaign-02.lev" $args > "$tmp/out" 2> "$tmp/err"; rc=$?
    set -e
    [ $rc -eq 2 ] && [ ! -s "$tmp/out" ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "player with '$args': rc $rc"
done

# Not level files: every one gives a single line saying what it is and exit
# code 2; a FIFO nothing writes into must not hold the tool.
head -c 1199 "$levels/campaign-01.lev" > "$tmp/short.lev"
{ cat "$levels/campaign-01.lev"; printf x; } > "$tmp/long.lev"
: > "$tmp/empty.lev"
mkdir "$tmp/folder.lev"
mkfifo "$tmp/fifo.lev"
# (file | a fragment of the line)
not_levels=(
    "$tmp/short.lev|it has 1199 bytes"
    "$tmp/long.lev|it has 1201 bytes"
    "$tmp/empty.lev|it has 0 bytes"
    "$tmp/folder.lev|it is a folder"
    "$tmp/missing.lev|No such file or directory"
    "$tmp/fifo.lev|it is a FIFO"
    "/dev/zero|it is a device"
)
for c in "${not_levels[@]}"; do
    IFS='|' read -r f want <<<"$c"
    for cmd in info solve measure player; do
        set +e
        timeout 20 "$tool" $cmd "$f" > "$tmp/out" 2> "$tmp/err"; rc=$?
        set -e
        [ $rc -eq 2 ] || fail "$cmd $(basename "$f"): exit code $rc (124: it hung)"
        [ "$(wc -l < "$tmp/err")" -eq 1 ] && [ ! -s "$tmp/out" ] || fail "$cmd $(basename "$f"): $(cat "$tmp/err")"
        grep -qF -- "$want" "$tmp/err" || fail "$cmd $(basename "$f"): '$(cat "$tmp/err")' does not say '$want'"
    done
done

# A file from outside with an unterminated title and line markers is read
# as the game reads it: 27 characters, markers empty.
cp "$levels/campaign-02.lev" "$tmp/odd.lev"
printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ01' | dd of="$tmp/odd.lev" bs=1 seek=1152 conv=notrunc status=none
printf '\xc9\x00\x00\x00' | dd of="$tmp/odd.lev" bs=1 seek=0 conv=notrunc status=none
info=$("$tool" info "$tmp/odd.lev")
case "$info" in *"title ABCDEFGHIJKLMNOPQRSTUVWXYZ0") ;; *) fail "unterminated title: $info" ;; esac

# Times and curses from outside are held to what the editor's fields show,
# as the game holds them: 10000 seconds become 9999, -1 becomes 0, 7 curses 6.
cp "$levels/campaign-01.lev" "$tmp/wild.lev"
printf '\x10\x27\x00\x00\xff\xff\xff\xff\x00\x00\x00\x80\x07\x00\x00\x00' |
    dd of="$tmp/wild.lev" bs=1 seek=1180 conv=notrunc status=none
info=$("$tool" info "$tmp/wild.lev")
case "$info" in *"times 9999/0/0 curses 6 "*) ;; *) fail "wild numbers: $info" ;; esac

# Titles from outside are shown escaped, on one line: (bytes written, shown).
while IFS='|' read -r bytes shown; do
    cp "$levels/campaign-02.lev" "$tmp/esc.lev"
    printf "$bytes\\0" | dd of="$tmp/esc.lev" bs=1 seek=1152 conv=notrunc status=none
    info=$("$tool" info "$tmp/esc.lev")
    [ "$(printf '%s\n' "$info" | wc -l)" -eq 1 ] || fail "title $bytes: more than one line: $info"
    [ "${info##* title }" = "$shown" ] || fail "title $bytes: shown as '${info##* title }', wanted '$shown'"
done <<'CASES'
AB\nCD|AB\x0ACD
\033[2J|\x1B[2J
\r\t|\x0D\x09
BACK\\SLASH|BACK\\SLASH
PYRAMIDE \311|PYRAMIDE \xC9
CASES

# Output that cannot be written is a failure, not a success.
if [ -w /dev/full ]; then
    set +e
    "$tool" info "$levels/campaign-01.lev" >/dev/full 2>"$tmp/err"; rc=$?
    set -e
    [ $rc -ne 0 ] && grep -q "cannot write the output" "$tmp/err" || fail "info to /dev/full: rc $rc"
    set +e
    for _ in $(seq 12); do echo "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"; done |
        sed '4s/^0 0 0 0 0/0 0 0 0 5/; 8s/^0 0 0 0 0/0 0 0 0 5/' >"$tmp/board.txt"
    "$build/sandmere-board" connect 4 3 4 7 <"$tmp/board.txt" >/dev/null || fail "the board for /dev/full is refused"
    "$build/sandmere-board" connect 4 3 4 7 <"$tmp/board.txt" >/dev/full 2>/dev/null; rc_board=$?
    printf 'echo hello\n' | "$build/sandmere-script" - >/dev/full 2>"$tmp/err"; rc=$?
    set -e
    [ $rc -ne 0 ] && grep -q "cannot write the output" "$tmp/err" || fail "sandmere-script to /dev/full: rc $rc"
    [ $rc_board -ne 0 ] || fail "sandmere-board to /dev/full: rc 0"
fi

# An unsolvable level: two lone tiles.
cp "$levels/campaign-02.lev" "$tmp/lone.lev"
dd if=/dev/zero of="$tmp/lone.lev" bs=1 count=1152 conv=notrunc status=none
printf '\x05\x00\x00\x00\x06\x00\x00\x00' | dd of="$tmp/lone.lev" bs=1 seek=$((4 * (12 * 3 + 3))) conv=notrunc status=none
set +e
out=$("$tool" solve "$tmp/lone.lev" 5); rc=$?
set -e
[ "$out" = unsolved ] && [ $rc -eq 1 ] || fail "lone tiles: rc $rc, $out"

# The generator is deterministic: levels come out byte for byte, one of
# them tuned with more than the usual effort, one with planned pairs, two
# tuned by the clock with their pairs taken nearest and farthest.
mkdir -p "$tmp/gen/assets/levels"
gen=(campaign-01 campaign-03 campaign-14 campaign-18 campaign-27 solitaire-0-2)
"$tool" generate "$tmp/gen" "${gen[@]}" 2> "$tmp/gen.log" || fail "generate: $(cat "$tmp/gen.log")"
for name in "${gen[@]}"; do
    cmp "$tmp/gen/assets/levels/$name.lev" "$levels/$name.lev" || fail "$name differs"
done
echo ok

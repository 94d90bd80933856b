#!/usr/bin/env bash
# The generator's difficulty report speaks for the level files as they are:
# for every campaign level, the share of random games that 'measure' finds,
# the mean number of removable pairs that 'choices' finds along the stored
# solution, and the share of a player's games and of the clock that 'player'
# finds are the report's figures.  (A level regenerated on its own by name
# leaves the report behind; this catches it.)
set -euo pipefail
build=$1
src=$2
tool="$build/sandmere-level"
report="$src/tools/level/difficulty.txt"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# One solution file per level, cut from the stored solutions.
awk -v dir="$tmp" '/^\[/ { name = substr($0, 2, length($0) - 2); next }
                   /^#/ { next }
                   name != "" { print > (dir "/" name ".moves") }' "$src/tools/level/solutions.txt"

check() {
    local n=$1 name figures got
    name=$(printf 'campaign-%02d' "$n")
    figures=$(awk -v n="$name" '$1 == n { print $2, $3, $4, $5 }' "$report")
    [ -n "$figures" ] || { echo "$name: not in the report"; return 1; }
    got="$("$tool" measure "$src/assets/levels/$name.lev") $("$tool" choices "$src/assets/levels/$name.lev" "$tmp/$name.moves")"
    got="$got $("$tool" player "$src/assets/levels/$name.lev")"
    [ "$got" = "$figures" ] || { echo "$name: the report says $figures, the file gives $got"; return 1; }
}
export -f check
export tool report src tmp
seq 1 50 | xargs -P 4 -I{} bash -c 'check {}' > "$tmp/out" 2>&1 || fail "$(cat "$tmp/out")"
echo ok

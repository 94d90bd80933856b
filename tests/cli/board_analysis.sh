#!/usr/bin/env bash
# sandmere-board deadlocked, pairs and pulls.
set -euo pipefail
build=$1
tool="$build/sandmere-board"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A board from "x y code" lines.
board() {
    awk 'BEGIN { for (y = 0; y < 12; ++y) for (x = 0; x < 24; ++x) c[x, y] = 0 }
         NF == 3 { c[$1, $2] = $3 }
         END { for (y = 0; y < 12; ++y) { line = ""; for (x = 0; x < 24; ++x) line = line (x ? " " : "") c[x, y]; print line } }'
}

# Three pairs: the 4s, then the 6s, then the 5s in search order.
printf '9 2 5\n12 2 5\n2 6 4\n2 7 4\n3 4 6\n3 5 6\n' | board > "$tmp/three"
"$tool" pairs < "$tmp/three" > "$tmp/out"
printf '2 6 2 7\n3 4 3 5\n9 2 12 2\n' | cmp -s - "$tmp/out" || fail "pairs: $(cat "$tmp/out")"
"$tool" deadlocked < "$tmp/three" > "$tmp/out"
[ "$(head -1 "$tmp/out")" = no ] || fail "three pairs are not deadlocked"
[ "$(tail -n +2 "$tmp/out")" = "$(cat "$tmp/three")" ] || fail "deadlocked changed the board"

printf '3 3 8\n9 3 9\n' | board > "$tmp/dead"
[ "$("$tool" deadlocked < "$tmp/dead" | head -1)" = yes ] || fail "two lone tiles are deadlocked"
[ -z "$("$tool" pairs < "$tmp/dead")" ] || fail "a deadlocked board has no pairs"

# The flower at (5, 4): one pull.
printf '5 4 92\n7 4 11\n8 4 12\n9 4 90\n' | board > "$tmp/pull"
"$tool" pulls < "$tmp/pull" > "$tmp/out"
[ "$(head -1 "$tmp/out")" = 1 ] || fail "one pull expected, got $(head -1 "$tmp/out")"
[ "$(sed -n 6p "$tmp/out" | cut -d' ' -f6-10)" = "92 11 12 0 90" ] || fail "pull result: $(sed -n 6p "$tmp/out")"

# Facing flowers stop at 64 pulls.
printf '3 5 92\n8 5 94\n5 5 9\n' | board > "$tmp/endless"
[ "$("$tool" pulls < "$tmp/endless" | head -1)" = 64 ] || fail "endless pulls stop at 64"

# Boards with line markers and stray arguments are refused.
printf '5 5 201\n6 5 3\n9 5 3\n' | board > "$tmp/marked"
set +e
"$tool" pairs < "$tmp/marked" > /dev/null 2> "$tmp/err"; rc=$?
set -e
[ $rc -eq 2 ] && [ "$(wc -l < "$tmp/err")" -eq 1 ] || fail "markers: rc $rc, $(cat "$tmp/err")"
set +e
"$tool" deadlocked extra < "$tmp/three" > /dev/null 2>&1; rc=$?
set -e
[ $rc -eq 2 ] || fail "deadlocked with an argument: rc $rc"
echo ok

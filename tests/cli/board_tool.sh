#!/usr/bin/env bash
# sandmere-board: answers, board output and the refusal of malformed boards.
set -u
build=$1
tool="$build/sandmere-board"
fail=0
check() { # name expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL $1: expected [$2], got [$3]"
        fail=1
    fi
}
empty_board() { for _ in $(seq 12); do echo "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"; done; }
# Tiles 5 at (4,3) and (4,7): a straight line.
board=$(empty_board | sed '4s/^0 0 0 0 0/0 0 0 0 5/; 8s/^0 0 0 0 0/0 0 0 0 5/')
out=$(printf '%s\n' "$board" | "$tool" connect 4 3 4 7)
check "connect answer" "found" "$(printf '%s\n' "$out" | head -1)"
check "connect lines" "13" "$(printf '%s\n' "$out" | wc -l)"
check "marker row 5" "0 0 0 0 201 0" "$(printf '%s\n' "$out" | sed -n 6p | cut -d' ' -f1-6)"
# Different codes: none, board unchanged.
board2=$(printf '%s\n' "$board" | sed '8s/^0 0 0 0 5/0 0 0 0 6/')
out=$(printf '%s\n' "$board2" | "$tool" connect 4 3 4 7)
check "no pair" "none" "$(printf '%s\n' "$out" | head -1)"
check "unchanged" "$board2" "$(printf '%s\n' "$out" | tail -12)"
# Malformed boards and arguments: one line on stderr, exit code 2.
for bad in "$(empty_board | head -11)" "$(empty_board | sed '3s/$/ 0/')" "$(empty_board | sed '5s/^0/x/')" \
           "$(empty_board | sed '2s/0 0/0  0/')" "$( (empty_board; echo 1) )"; do
    err=$(printf '%s\n' "$bad" | "$tool" connect 4 3 4 7 2>&1 >/dev/null)
    code=$?
    check "malformed exit" "2" "$code"
    check "one error line" "1" "$(printf '%s\n' "$err" | wc -l)"
done
printf '%s\n' "$board" | "$tool" connect 4 3 99 7 >/dev/null 2>&1
check "bad cell exit" "2" "$?"
printf '%s\n' "$board" | "$tool" frobnicate >/dev/null 2>&1
check "unknown command exit" "2" "$?"
exit $fail

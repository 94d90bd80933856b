#!/usr/bin/env bash
# The saves of the whole program (the harness): under a file size limit of
# 0 (ulimit -f 0) a high score entered and the settings written at exit
# fail as on a full disk, and the program ends normally instead of dying
# with SIGXFSZ; at start the temporary files that killed saves left are
# removed, while links and the files of running processes stay.
#
#   bash tests/cli/saves_e2e.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: saves_e2e.sh BUILD_DIR SOURCE_DIR}
harness="$build/sandmere-script"
work=$(mktemp -d "${TMPDIR:-/tmp}/sandmere-saves.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A game lost at once with 500 points, and a name entered for it.
cat >"$work/score.txt" <<'EOF'
wait-for 9000 mode MODE_MAIN_MENU
start campaign 1 single 1
wait-for 60000 mode MODE_PLAY
cheat score 1 500
cheat lives 1 1
cheat time 1
wait 3700
click
wait-for 5000 mode MODE_GAME_OVER
wait 2500
click
wait 100
expect scores_state entering
type NEFER
key ENTER
echo save_failures
dump -
EOF

# --- no room for a single byte ----------------------------------------------------
mkdir -p "$work/limit/work" "$work/limit/config"
# Only regular files are limited: the output goes through a pipe.
(
    ulimit -f 0
    exec "$harness" --config "$work/limit/config" --workdir "$work/limit/work" "$work/score.txt"
) 2>&1 | cat >"$work/limit.log"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] || fail "under ulimit -f 0 the run ended with $rc (153: killed by SIGXFSZ)"
grep -qx "save_failures 1" "$work/limit.log" || fail "the failed high-score save was not counted: $(grep save_failures "$work/limit.log")"
[ -e "$work/limit/work/Highscores.sdm" ] && fail "a high-score file was made without room for it"
[ -e "$work/limit/config/settings" ] && fail "a settings file was made without room for it"
left=$(ls -A "$work/limit/work" "$work/limit/config" | grep -F .tmp)
[ -z "$left" ] || fail "temporary files left behind: $left"
[ "$failed" -eq 0 ] && echo "ok: ulimit -f 0: both saves fail, the program ends with 0"

# --- leftovers of killed saves -----------------------------------------------------
mkdir -p "$work/left/work" "$work/left/config"
echo "the player's own notes" >"$work/left/notes.txt"
dead=999999999 # above any process id the system hands out
for f in "work/Highscores.sdm" "config/settings"; do
    echo half >"$work/left/$f.tmp$dead"
    echo live >"$work/left/$f.tmp$$" # this shell runs
    ln -s "$work/left/notes.txt" "$work/left/$f.tmp$((dead - 1))"
done
echo "somebody else's" >"$work/left/work/notes.tmp$dead"
printf 'wait-for 9000 mode MODE_MAIN_MENU\n' >"$work/start.txt"
"$harness" --config "$work/left/config" --workdir "$work/left/work" "$work/start.txt" >"$work/left.log" 2>&1 ||
    fail "the start did not run through: $(cat "$work/left.log")"
for f in "work/Highscores.sdm" "config/settings"; do
    [ -e "$work/left/$f.tmp$dead" ] && fail "$f.tmp$dead of a killed save is still there"
    [ -e "$work/left/$f.tmp$$" ] || fail "$f.tmp$$ of a running process was removed"
    [ -L "$work/left/$f.tmp$((dead - 1))" ] || fail "the link $f.tmp$((dead - 1)) was removed"
done
[ -e "$work/left/work/notes.tmp$dead" ] || fail "a temporary file that is not the game's was removed"
[ "$(cat "$work/left/notes.txt")" = "the player's own notes" ] || fail "the file a link points at changed"
[ "$failed" -eq 0 ] && echo "ok: a start removes the temporaries of killed saves and nothing else"

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"

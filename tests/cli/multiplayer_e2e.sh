#!/usr/bin/env bash
# Relay, battle and solitaire games played from their start to their end in
# the harness: levels cleared by the solver through the real input path,
# then the players' last lives lost until the results screen is reached
# (relay, battle; it takes no input for five seconds, then a click leaves
# it), or the game ended with Esc (solitaire).
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # what want have
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: want [$2], have [$3]"
        fail=1
    fi
}
field() { sed -n "s/^$2 //p" "$1" | head -n 1; }

# --- relay of three: two levels, then everyone out of lives ---------------------------
# Each time-out takes a player's last life: 1 s to run out, the 2 s hold,
# the 2 s game-over card that goes on by itself, the 0.8 s hand-over.
cat > "$work/relay.txt" <<SCRIPT
start campaign 1 relay 3 all all all
wait-for 60000 mode MODE_NEXT_PLAYER
solve
wait-for 300000 tally_done 1
click
wait-for 60000 mode MODE_NEXT_PLAYER
solve
wait-for 300000 tally_done 1
dump $work/relay_levels.dump
click
wait-for 60000 mode MODE_PLAY
cheat lives 1 1
cheat lives 2 1
cheat lives 3 1
cheat time 1
wait 6000
expect players_in_game 2
cheat time 1
wait 6000
expect players_in_game 1
cheat time 1
wait-for 20000 mode MODE_GAME_OVER
wait 2500
click
wait 100
dump $work/relay_results.dump
click
wait 4800
expect mode MODE_RESULTS
wait 200
click
wait 100
dump $work/relay_end.dump
SCRIPT
"$build/sandmere-script" "$work/relay.txt" > "$work/relay.log" 2>&1 || { echo "FAIL: relay"; cat "$work/relay.log"; fail=1; }
check "relay level" "2" "$(field "$work/relay_levels.dump" level)"
check "relay results" "MODE_RESULTS 3" "$(field "$work/relay_results.dump" mode) $(field "$work/relay_results.dump" results_count)"
check "relay back to the menu" "MODE_MAIN_MENU" "$(field "$work/relay_end.dump" mode)"

# --- battle: one level, then the shared stock runs out -----------------------------------
cat > "$work/battle.txt" <<SCRIPT
start campaign 1 battle 2 mouse arrows
wait-for 60000 mode MODE_PLAY
solve
wait-for 300000 tally_done 1
click
wait-for 60000 mode MODE_PLAY
cheat lives 1 1
cheat time 1
wait-for 10000 mode MODE_TIME_OUT
wait 2500
click
wait-for 5000 mode MODE_GAME_OVER
wait 2500
click
wait 100
dump $work/battle_results.dump
click
wait 4800
expect mode MODE_RESULTS
wait 200
click
wait 100
dump $work/battle_end.dump
SCRIPT
"$build/sandmere-script" "$work/battle.txt" > "$work/battle.log" 2>&1 || { echo "FAIL: battle"; cat "$work/battle.log"; fail=1; }
check "battle results" "MODE_RESULTS 2" "$(field "$work/battle_results.dump" mode) $(field "$work/battle_results.dump" results_count)"
check "battle back to the menu" "MODE_MAIN_MENU" "$(field "$work/battle_end.dump" mode)"

# --- solitaire: two levels of a grade, then Esc and yes -----------------------------------
cat > "$work/solitaire.txt" <<SCRIPT
start solitaire 1 single 1
wait-for 60000 mode MODE_PLAY
solve
wait-for 300000 tally_done 1
click
wait-for 60000 mode MODE_PLAY
solve
wait-for 300000 tally_done 1
dump $work/solitaire_levels.dump
key ESC
key Y
wait 100
dump $work/solitaire_end.dump
SCRIPT
"$build/sandmere-script" "$work/solitaire.txt" > "$work/solitaire.log" 2>&1 || { echo "FAIL: solitaire"; cat "$work/solitaire.log"; fail=1; }
check "solitaire level" "2" "$(field "$work/solitaire_levels.dump" level)"
check "solitaire tiles" "84" "$(field "$work/solitaire_levels.dump" tile_count)"
check "solitaire back to the menu" "MODE_MAIN_MENU" "$(field "$work/solitaire_end.dump" mode)"
exit $fail

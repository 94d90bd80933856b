#!/bin/sh
# Starts the game installed by the Debian package.  The game keeps its high
# scores in the folder it runs in, and /usr/games is not writable, so each
# player gets a folder of their own: $XDG_DATA_HOME/sandmere (by default
# ~/.local/share/sandmere).  The game itself reads no command line, so the
# two options a player tries first are answered here, without starting it:
# --help and --version; any other option is refused.  (The build fills in
# the version.)
version="@PROJECT_VERSION@"

# The player's folder, empty without a home folder.
data=""
case "${XDG_DATA_HOME:-}" in
/*) data=$XDG_DATA_HOME ;;
*) case "${HOME:-}" in /*) data=$HOME/.local/share ;; esac ;;
esac
dir=${data:+$data/sandmere}

usage() {
    # shellcheck disable=SC2088 # the text shows a "~" to the reader
    config="~/.config"
    case "${HOME:-}" in /*) config=$HOME/.config ;; esac
    case "${XDG_CONFIG_HOME:-}" in /*) config=$XDG_CONFIG_HOME ;; esac
    cat <<EOF
Usage: sandmere [--help | --version]

Sandmere, an Egyptian tile-matching puzzle game: clear the board by
removing pairs of matching tiles that a line with at most two right angles
can join.  It runs full screen; it takes no other options.

Keys:
  Alt+Enter          full screen or a window
  Alt+F4             quit the game
  arrow keys, Enter  move the pointer, select a tile (or W A S D and G)
  O, I               ask the owl for a pair, cast a curse
  P or Pause         pause
  U                  restart the level
  Esc                end the game (it asks first)
  F1, held           the help captions
  Backspace          take the last move back (solitaire, the editor's test)
  F2                 all sound off or on again, until the game is closed
The mouse works as well, and gamepads once they are switched on in the
settings (MORE..., then SETTINGS in the menu).

The high scores:  ${dir:-\$XDG_DATA_HOME/sandmere}/Highscores.sdm
The settings:     $config/Lumenfold/Sandmere/settings

More in the manual page (man 6 sandmere) and in
/usr/share/doc/sandmere/Troubleshooting.txt.
EOF
}

for arg in "$@"; do
    case $arg in
    --help)
        usage
        exit 0
        ;;
    --version)
        echo "Sandmere $version"
        exit 0
        ;;
    -?*)
        echo "sandmere: unknown option '$arg'" >&2
        echo "Try 'sandmere --help' for the options." >&2
        exit 2
        ;;
    esac
done

if [ -z "$dir" ]; then
    echo "sandmere: HOME is not set, so there is no folder for the high scores" >&2
    exit 1
fi
if ! mkdir -p -- "$dir" || ! cd -- "$dir"; then
    echo "sandmere: cannot use $dir for the high scores" >&2
    exit 1
fi
here=$(dirname -- "$(readlink -f -- "$0")")
exec "$here/../lib/games/sandmere/sandmere" "$@"

#!/bin/sh
# Starts the game installed by the Debian package.  The game keeps its high
# scores in the folder it runs in, and /usr/games is not writable, so each
# player gets a folder of their own: $XDG_DATA_HOME/sandmere (by default
# ~/.local/share/sandmere).
case "${XDG_DATA_HOME:-}" in
/*) data=$XDG_DATA_HOME ;;
*)
    case "${HOME:-}" in
    /*) data=$HOME/.local/share ;;
    *)
        echo "sandmere: HOME is not set, so there is no folder for the high scores" >&2
        exit 1
        ;;
    esac
    ;;
esac
dir=$data/sandmere
if ! mkdir -p -- "$dir" || ! cd -- "$dir"; then
    echo "sandmere: cannot use $dir for the high scores" >&2
    exit 1
fi
here=$(dirname -- "$(readlink -f -- "$0")")
exec "$here/../lib/games/sandmere/sandmere" "$@"

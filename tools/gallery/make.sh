#!/usr/bin/env bash
# Regenerates docs/gallery: builds sandmere-gallery in BUILD_DIR (an
# existing CMake build folder) and renders every scene.
#   tools/gallery/make.sh BUILD_DIR [--bitmaps DIR]
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [--bitmaps DIR]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
shift
root="$(cd "$(dirname "$0")/../.." && pwd)"
cmake --build "$build" --target sandmere-gallery -j 4
"$build/sandmere-gallery" "$root/docs/gallery" "$@"
# The scripted scenes: real games and screens reached through the harness,
# as a player would reach them.  Each tools/gallery/scripts/*.txt script runs once;
# a script that names LANG in its shots runs once per language (en, es, de,
# fr), with a settings store that selects that language and its own working
# folder, LANG replaced by the language's short name, YESKEY by its yes key
# and CLEARKEY by the editor's remove-all-tiles key (with Ctrl).
cmake --build "$build" --target sandmere-script -j 4
scratch="$build/gallery-run"
rm -rf "$scratch"
mkdir -p "$scratch"
langs=(en es de fr)
yes_keys=(Y S J O)
clear_keys=(R B E T)
{
    echo
    echo "## Scripted scenes"
    echo
    echo "Screens reached through the harness's input commands, as a player reaches them"
    echo "(tools/gallery/scripts/*.txt)."
} >> "$root/docs/gallery/README.md"
for script in "$root"/tools/gallery/scripts/*.txt; do
    name=$(basename "$script" .txt)
    if grep -q LANG "$script"; then
        runs=(0 1 2 3)
    else
        runs=(0)
    fi
    for n in "${runs[@]}"; do
        lang=${langs[$n]}
        dir="$scratch/$name-$lang"
        mkdir -p "$dir/config" "$dir/work"
        printf 'Language dword 0x%08x\n' "$n" > "$dir/config/settings"
        sed -e "s|OUT|$root/docs/gallery|g" -e "s|LANG|$lang|g" -e "s|YESKEY|${yes_keys[$n]}|g" \
            -e "s|CLEARKEY|${clear_keys[$n]}|g" "$script" > "$dir/script.txt"
        "$build/sandmere-script" --calendar 1700000000 --config "$dir/config" --workdir "$dir/work" "$dir/script.txt"
    done
    {
        echo
        echo "### $(sed -n 's/^# *//p;q' "$script")"
        echo
        grep -o 'OUT/[^ ]*\.png' "$script" | sed 's|^OUT/||' | while read -r shot; do
            for n in "${runs[@]}"; do
                f=${shot//LANG/${langs[$n]}}
                echo "- [$f]($f)"
            done
        done
    } >> "$root/docs/gallery/README.md"
done

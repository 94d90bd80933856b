#!/usr/bin/env bash
# Regenerates docs/gallery: builds sandmere-gallery in BUILD_DIR (an
# existing CMake build folder) and renders every scene.
#   tools/gallery/make.sh BUILD_DIR [--bitmaps DIR]
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [--bitmaps DIR]" >&2
    exit 2
fi
build="$1"
shift
root="$(cd "$(dirname "$0")/../.." && pwd)"
cmake --build "$build" --target sandmere-gallery -j 4
"$build/sandmere-gallery" "$root/docs/gallery" "$@"
# The scripted scenes: real games started directly and played through the
# harness, as a player would reach those screens.
cmake --build "$build" --target sandmere-script -j 4
sed "s|OUT|$root/docs/gallery|g" "$root/tools/gallery/scripted.txt" > "$build/gallery-scripted.txt"
"$build/sandmere-script" --calendar 1700000000 "$build/gallery-scripted.txt"
{
    echo
    echo "## Scripted scenes"
    echo
    echo "Real games started with the harness's direct game starts and played through"
    echo "its input commands (tools/gallery/scripted.txt):"
    echo
    for f in "$root"/docs/gallery/scripted-*.png; do
        n=$(basename "$f")
        echo "- [$n]($n)"
    done
} >> "$root/docs/gallery/README.md"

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

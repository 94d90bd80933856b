#!/usr/bin/env bash
# The Debian package: cpack builds it; its files (the game in /usr/games, no
# uninstaller), its control fields and the dependencies computed from the
# shared libraries; its desktop entry and its AppStream entry validate; one
# version throughout; its /usr/games/sandmere starts the game in the
# player's own folder, $XDG_DATA_HOME/sandmere, and answers --help and
# --version without starting it.  Installing, starting, purging and lintian
# need root: scripts/test-deb.
#
#   bash tests/cli/deb_package.sh BUILD_DIR SOURCE_DIR
set -u
build=${1:?usage: deb_package.sh BUILD_DIR SOURCE_DIR}
source=${2:?usage: deb_package.sh BUILD_DIR SOURCE_DIR}
. "$source/tests/cli/lib/install_common.sh"

if [ ! -x "$build/sandmere" ] || [ ! -f "$build/CPackConfig.cmake" ]; then
    echo "SKIP: $build holds no SDL build (SANDMERE_SDL=OFF)"
    exit 0
fi
need_tools cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev desktop-file-validate:desktop-file-utils file:file \
    appstreamcli:appstream

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
    die "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made ${#debs[@]} packages"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "sandmere_1.0_$arch.deb" ] || fail "package file name $(basename "$deb")"

# --- control fields ------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
# field | expected (a shell pattern)
fields=(
    "Package|sandmere"
    "Version|1.0"
    "Architecture|$arch"
    "Section|games"
    "Priority|optional"
    "Maintainer|?*<?*@?*>"
    "Description|?*"
    "Depends|*libsdl2-2.0-0 (>= *"
    "Depends|*libc6 (>= *"
    "Depends|*libstb0 (>= *"
)
for row in "${fields[@]}"; do
    name=${row%%|*}
    pattern=${row#*|}
    # shellcheck disable=SC2053
    [[ $(field "$name") == $pattern ]] || fail "control field $name is '$(field "$name")', expected $pattern"
done
# Only what the game links (libstb0: Debian's ImGui, which draws the
# dialogs, takes its font rasteriser from the shared stb library).
for d in $(field Depends | tr ',' '\n' | sed 's/[[:space:]]*\([^ ]*\).*/\1/'); do
    case $d in
    libc6 | libgcc-s1 | libstdc++6 | libsdl2-2.0-0 | libstb0 | zlib1g) ;;
    *) fail "unexpected dependency $d" ;;
    esac
done

# --- the files -------------------------------------------------------------------------------
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
expected=$(
    printf '%s\n' ./usr/games/sandmere ./usr/lib/games/sandmere/sandmere \
        ./usr/share/applications/sandmere.desktop \
        ./usr/share/doc/sandmere/Troubleshooting.txt ./usr/share/doc/sandmere/copyright \
        ./usr/share/doc/sandmere/changelog.gz \
        ./usr/share/man/man6/sandmere.6.gz ./usr/share/metainfo/example.sandmere.Sandmere.metainfo.xml
    for s in 16 22 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${s}x$s/apps/sandmere.png"
    done | LC_ALL=C sort
)
expected=$(printf '%s\n' "$expected" | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files
expected:
$expected"
dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -qv '^root/root$' && fail "files not owned by root"
modes=$(dpkg-deb -c "$deb" | awk '{ print $1, $6 }')
grep -q '^-rwxr-xr-x ./usr/games/sandmere$' <<<"$modes" || fail "/usr/games/sandmere is not 0755"
grep -q '^-rwxr-xr-x ./usr/lib/games/sandmere/sandmere$' <<<"$modes" || fail "the game is not 0755"
grep -q '^-rw-r--r-- ./usr/share/applications/sandmere.desktop$' <<<"$modes" || fail "the entry is not 0644"

root="$work/root"
dpkg-deb -x "$deb" "$root" || die "dpkg-deb -x failed"
desktop-file-validate "$root/usr/share/applications/sandmere.desktop" >"$work/validate" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/validate")"
grep -q '^Exec=sandmere$' "$root/usr/share/applications/sandmere.desktop" || fail "the entry does not start sandmere from the PATH"
gzip -dc "$root/usr/share/man/man6/sandmere.6.gz" | cmp -s - "$source/packaging/sandmere.6" || fail "the manual page differs"
# The software centres' entry, checked with the tree it points into (its
# launchable desktop entry, its icon).
cmp -s "$root/usr/share/metainfo/example.sandmere.Sandmere.metainfo.xml" \
    "$source/packaging/example.sandmere.Sandmere.metainfo.xml" || fail "the AppStream entry differs"
validate_metainfo "$root/usr/share/metainfo/example.sandmere.Sandmere.metainfo.xml" >"$work/validate" ||
    fail "appstreamcli validate: $(cat "$work/validate")"
appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root" >"$work/validate" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/validate")"
grep -q '<launchable type="desktop-id">sandmere.desktop</launchable>' \
    "$root/usr/share/metainfo/example.sandmere.Sandmere.metainfo.xml" || fail "the AppStream entry launches no sandmere.desktop"
# One version: the package's, the wrapper's, the manual page's, the newest
# release of the AppStream entry.
version=$(field Version)
[ "$("$root/usr/games/sandmere" --version)" = "Sandmere $version" ] ||
    fail "sandmere --version says '$("$root/usr/games/sandmere" --version)', the package is $version"
head -n 1 "$source/packaging/sandmere.6" | grep -qF "\"Sandmere $version\"" || fail "the manual page is not of version $version"
got=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source/packaging/example.sandmere.Sandmere.metainfo.xml" | head -n 1)
[ "$got" = "$version" ] || fail "the AppStream entry's newest release is '$got', the package is $version"
gzip -dc "$root/usr/share/doc/sandmere/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>/dev/null | grep -qx "$(field Version)" ||
    fail "the changelog does not name version $(field Version)"
cmp -s "$root/usr/share/doc/sandmere/Troubleshooting.txt" "$source/packaging/Troubleshooting.txt" || fail "Troubleshooting.txt differs"
file "$root/usr/lib/games/sandmere/sandmere" | grep -q 'stripped' && ! file "$root/usr/lib/games/sandmere/sandmere" | grep -q 'not stripped' ||
    fail "the game is not stripped"

# --- /usr/games/sandmere: the working folder of each player ------------------------------------
# The real game is swapped for a stand-in that tells where it runs.
game="$root/usr/lib/games/sandmere/sandmere"
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$game"
chmod 755 "$game"
ln -s "$root/usr/games/sandmere" "$work/linked"
h="$work/home"
# HOME | XDG_DATA_HOME ("-" unset) | started as | expected folder ("FAIL" to refuse)
wrapper_cases=(
    "$h|-|$root/usr/games/sandmere|$h/.local/share/sandmere"
    "$h|$work/data|$root/usr/games/sandmere|$work/data/sandmere"
    "$h|relative/data|$root/usr/games/sandmere|$h/.local/share/sandmere"
    "$h||$root/usr/games/sandmere|$h/.local/share/sandmere"
    "$h|$work/sp ace \$x|$root/usr/games/sandmere|$work/sp ace \$x/sandmere"
    "$h|-|$work/linked|$h/.local/share/sandmere"
    "-|-|$root/usr/games/sandmere|FAIL"
    "relative|-|$root/usr/games/sandmere|FAIL"
    "-|$work/data2|$root/usr/games/sandmere|$work/data2/sandmere"
    "$h|$work/file-not-folder|$root/usr/games/sandmere|FAIL"
)
printf 'x' >"$work/file-not-folder"
for row in "${wrapper_cases[@]}"; do
    IFS='|' read -r home data started want <<<"$row"
    envs=(env -u HOME -u XDG_DATA_HOME)
    [ "$home" = - ] || envs+=("HOME=$home")
    [ "$data" = - ] || envs+=("XDG_DATA_HOME=$data")
    out=$(cd / && "${envs[@]}" "$started" a "b c" 2>"$work/err")
    rc=$?
    if [ "$want" = FAIL ]; then
        [ "$rc" -ne 0 ] || fail "wrapper '$row': started the game"
        [ -s "$work/err" ] || fail "wrapper '$row': failed without a message"
        continue
    fi
    [ "$rc" -eq 0 ] || { fail "wrapper '$row': exit code $rc: $(cat "$work/err")"; continue; }
    [ "$out" = "$(printf '%s\na\nb c' "$want")" ] || fail "wrapper '$row': ran as: $out"
    [ -d "$want" ] || fail "wrapper '$row': $want was not created"
done

# --- the wrapper's options: answered without starting the game ------------------------------
# arguments # exit code # a line the output holds # where (out or err)
option_cases=(
    "--help#0#Usage: sandmere [--help | --version]#out"
    "--help#0#  Alt+Enter          full screen or a window#out"
    "--help#0#The high scores:  $work/opt/data/sandmere/Highscores.sdm#out"
    "--help#0#The settings:     $work/opt/config/Lumenfold/Sandmere/settings#out"
    "--help#0#More in the manual page (man 6 sandmere) and in#out"
    "--version#0#Sandmere $version#out"
    "a --version#0#Sandmere $version#out"
    "--help --bogus#0#Usage: sandmere [--help | --version]#out"
    "-h#2#sandmere: unknown option '-h'#err"
    "--bogus#2#sandmere: unknown option '--bogus'#err"
    "--bogus --help#2#Try 'sandmere --help' for the options.#err"
    "--help=x#2#sandmere: unknown option '--help=x'#err"
    "-#0#$work/opt/data/sandmere#out"
)
mkdir -p "$work/opt"
for row in "${option_cases[@]}"; do
    IFS='#' read -r args code line where <<<"$row"
    rm -rf "$work/opt/data"
    # shellcheck disable=SC2086
    (cd / && HOME="$work/opt/home" XDG_DATA_HOME="$work/opt/data" XDG_CONFIG_HOME="$work/opt/config" \
        "$root/usr/games/sandmere" $args >"$work/out" 2>"$work/err")
    rc=$?
    [ "$rc" -eq "$code" ] || fail "sandmere $args: exit code $rc, expected $code"
    grep -qxF -- "$line" "$work/$where" || fail "sandmere $args: no line '$line' in: $(cat "$work/$where")"
    if [ "$code" -ne 0 ] || [ "$args" != - ]; then
        # Nothing started and nothing made.
        [ -e "$work/opt/data" ] && fail "sandmere $args: made the player's folder"
        [ "$where" = out ] && [ -s "$work/err" ] && fail "sandmere $args: said on stderr: $(cat "$work/err")"
        [ "$where" = err ] && [ -s "$work/out" ] && fail "sandmere $args: said on stdout: $(cat "$work/out")"
    fi
done
# Without a home folder --help still answers, naming the folders in general.
(cd / && env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "$root/usr/games/sandmere" --help >"$work/out" 2>&1)
[ $? -eq 0 ] || fail "sandmere --help without HOME failed: $(cat "$work/out")"
grep -qxF 'The high scores:  $XDG_DATA_HOME/sandmere/Highscores.sdm' "$work/out" || fail "sandmere --help without HOME: $(cat "$work/out")"
finish

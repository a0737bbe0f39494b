#!/usr/bin/env bash
# check-install.sh BUILD_DIR APP_ID
# Installs the build into a temporary prefix (as `cmake --install` and `make install` do) and
# checks what a player gets: the exact list of files, a valid desktop entry and metainfo, the
# icon sizes, readable manual pages that name every ignite-cli command, programs that run, and
# an installed ignite that keeps its settings in the per-user directory although it could
# write into its own bin directory (the tests run as root, and the prefix is ours).
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; fail "cmake --install"; }

sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/ignite bin/ignite-cli
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/ignite.1.gz share/man/man1/ignite-cli.1.gz
  share/doc/ignite/copyright
)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) \
  || fail "installed files differ from the list above (< expected, > installed)"
for p in ignite ignite-cli; do [[ -x "$prefix/bin/$p" ]] || fail "bin/$p is not executable"; done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=ignite" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not run ignite"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry names another icon"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo licence"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q '@[A-Z_]*@' "$metainfo" && fail "metainfo has an unconfigured @VARIABLE@"
# The version written once in project() reaches the metainfo and the manual pages.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not version $version"
# Every screenshot the metainfo names is a picture kept in docs/.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for shot in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
  [[ -f "$source_dir/docs/$shot" ]] || fail "metainfo screenshot $shot is not in docs/"
done

# The licence is the standard GPL 3 text, which the installed copyright file points to.
if [[ -f /usr/share/common-licenses/GPL-3 ]]; then
  cmp -s /usr/share/common-licenses/GPL-3 "$source_dir/LICENSE" || fail "LICENSE is not the GPL-3 text"
fi
grep -q '^License: GPL-3.0-or-later' "$prefix/share/doc/ignite/copyright" || fail "copyright licence"

# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for s in "${sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
  [[ "$(head -c8 "$png" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]] || fail "$png is not a PNG"
  [[ "$(png_size "$png")" == "${s}x${s}" ]] || fail "$png is $(png_size "$png"), not ${s}x${s}"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon is not an SVG"

# Manual pages format without a warning, and ignite-cli's names every command it knows.
for page in ignite ignite-cli; do
  warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
  [[ -z "$warnings" ]] || fail "man page $page: $warnings"
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q '@[A-Z_]*@' && fail "man page $page has an unconfigured @VARIABLE@"
  zcat "$prefix/share/man/man1/$page.1.gz" | sed -n 1p | grep -qF "\"Ignite $version\"" ||
    fail "man page $page does not name version $version"
done
set +e
usage=$("$prefix/bin/ignite-cli" 2>&1 >/dev/null)
status=$?
set -e
[[ $status -eq 2 ]] || fail "ignite-cli without a command exits $status, not 2"
commands=$(sed -n 's/^ *ignite-cli \([a-z]*\).*/\1/p' <<<"$usage")
[[ -n "$commands" ]] || fail "no commands in the usage text: $usage"
for c in $commands; do
  zcat "$prefix/share/man/man1/ignite-cli.1.gz" | grep -E "^\.BI? \"?$c( |\"|$)" >/dev/null \
    || fail "man page ignite-cli does not describe the command $c"
done

# The installed ignite-cli works on a game directory.
mkdir -p "$tmp/quake/id1" "$tmp/quake/ctf" "$tmp/quake/empty"
: >"$tmp/quake/ctf/pak0.pak"
[[ "$("$prefix/bin/ignite-cli" patches "$tmp/quake")" == ctf ]] || fail "installed ignite-cli patches"

# Installed into a prefix this user can write to: the settings still go to ~/.config.
bash "$here/start-ignite.sh" "$prefix/bin/ignite" "$tmp/home"
echo "ok: install into $prefix"

#!/usr/bin/env bash
# check-package.sh BUILD_DIR
# Builds the Debian package, installs it with dpkg -i, runs ignite-cli from it, starts the
# installed ignite under a real X server with a fresh home directory, and removes the package,
# checking that every file it brought is gone.
#
# This changes the system (a package is installed and purged), so it only runs when asked:
# IGNITE_PACKAGE_TEST=1 and root (CI sets both on its throwaway machine); otherwise it is
# reported as skipped. It never touches a package named ignite that it did not install.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ "${IGNITE_PACKAGE_TEST:-}" == 1 ]] ||
  skip "installs and removes the Debian package; set IGNITE_PACKAGE_TEST=1 (as root) to run it"
[[ $(id -u) -eq 0 ]] || fail "IGNITE_PACKAGE_TEST=1 needs root for dpkg -i"
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
if [[ "$(dpkg-query -W -f='${db:Status-Status}' ignite 2>/dev/null || true)" =~ ^(installed|unpacked|half-installed|half-configured|triggers-pending|triggers-awaited|config-files)$ ]]; then
  fail "a package named ignite is already on this machine; not replacing it"
fi

tmp=$(mktemp -d)
installed=0
cleanup() {
  if [[ $installed -eq 1 ]]; then dpkg --purge ignite >/dev/null 2>&1 || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/pkg/ignite_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single ignite_*.deb: $(ls "$tmp/pkg")"
deb=${debs[0]}

# The dependencies are Debian's Qt 6 runtime packages, found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed 's/([^)]*)//g; s/[|,]/\n/g' <<<"$depends" | tr -d ' ')
for p in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qxF "$p" <<<"$names" || fail "Depends lacks $p"
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "section is not games"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version is not the project's $version"
dpkg-deb -c "$deb" | grep ' ./usr/share/doc/ignite/copyright$' >/dev/null || fail "no copyright file in the package"

dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log" >&2; installed=1; fail "dpkg -i"; }
installed=1
mapfile -t files < <(dpkg -L ignite | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
printf '%s\n' "${files[@]}" | grep -x /usr/bin/ignite >/dev/null || fail "the package has no /usr/bin/ignite"

mkdir -p "$tmp/quake/id1" "$tmp/quake/ctf"
: >"$tmp/quake/ctf/pak0.pak"
[[ "$(/usr/bin/ignite-cli patches "$tmp/quake")" == ctf ]] || fail "ignite-cli from the package"

# /usr/bin is writable here (root), yet the installed program must keep out of it.
bash "$here/start-ignite.sh" /usr/bin/ignite "$tmp/home"

dpkg --purge ignite >"$tmp/dpkg.log" 2>&1 || { cat "$tmp/dpkg.log" >&2; fail "dpkg --purge"; }
installed=0
[[ -z "$(dpkg-query -W -f='${db:Status-Status}' ignite 2>/dev/null || true)" ||
   "$(dpkg-query -W -f='${db:Status-Status}' ignite 2>/dev/null)" == not-installed ]] || fail "ignite still known to dpkg"
for f in "${files[@]}"; do [[ ! -e "$f" ]] || fail "$f is left after removal"; done
echo "ok: $(basename "$deb") installed, started and removed"

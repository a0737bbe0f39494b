#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Ignite need.
# Only packages that are missing are installed; run as root or with sudo.
# With --fuzz it also installs the clang toolchain for the fuzz targets.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-multimedia-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core
  desktop-file-utils appstream groff-base dpkg-dev
  xvfb openbox trayer xdotool x11-utils
  quakespasm darkplaces-server util-linux coreutils
)
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

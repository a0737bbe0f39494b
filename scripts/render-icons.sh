#!/usr/bin/env bash
# Renders the PNG sizes of the program icon from its SVG. The PNGs are kept in the repository,
# so building needs no SVG renderer; run this after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
id=org.ignitelauncher.Ignite
svg=data/icons/hicolor/scalable/apps/$id.svg
for size in 16 22 24 32 48 64 128 256; do
  dir=data/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$dir/$id.png"
done

#!/usr/bin/env bash
# Renders the application icon's PNG renditions from its SVG drawings into data/icons/hicolor.
# The PNGs are committed, so building needs no SVG renderer; run this again after changing
# an SVG. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi

# The small sizes come from the simplified drawing, whose details survive a 16 px grid.
for size in 16 22 24 32 48 64 128 256; do
  source=tagforge.svg
  if [ "$size" -le 24 ]; then source=tagforge-small.svg; fi
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$source" --output "hicolor/${size}x${size}/apps/tagforge.png"
done

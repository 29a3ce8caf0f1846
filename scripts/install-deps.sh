#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Tagforge needs.
# Packages that are already installed are skipped; apt-get runs through sudo when not root.
set -euo pipefail

# Real package names only: a name that another package merely provides is never seen as
# installed by dpkg-query, and would send every run back to apt-get.
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libfreetype-dev libharfbuzz-dev libfontconfig-dev libpng-dev libturbojpeg0-dev libzint-dev
  libcurl4-openssl-dev nlohmann-json3-dev libsodium-dev libbluetooth-dev
  libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev
  desktop-file-utils appstream groff-base
  fonts-dejavu-core fonts-noto-color-emoji unicode-data
)
# With --bench, also what the benchmarks need: an X server for the start-up benchmark.
if [ "${1:-}" = "--bench" ]; then
  PACKAGES+=(xvfb xauth)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Builds the Debian package tagforge_{version}_amd64.deb from a Release build, in build/deb
# (or $TAGFORGE_DEB_BUILD_DIR), and prints its path. Install it with
#   sudo apt-get install ./build/deb/tagforge_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD_DIR=${TAGFORGE_DEB_BUILD_DIR:-build/deb}

# Read-only relocations and immediate binding, as Debian links its programs. The compiler
# flags stay those of every Release build, so ccache serves objects already built.
ldflags="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"

# The installed program is never the self-replacing single executable: that one is a
# release asset of its own (TAGFORGE_PACKAGED), and installs nothing.
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS= \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DTAGFORGE_PACKAGED=OFF \
  -DTAGFORGE_BUILD_APP=ON \
  -DTAGFORGE_BUILD_TESTS=OFF \
  -DTAGFORGE_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

cd "$BUILD_DIR"
rm -f tagforge_*.deb
cpack -G DEB >/dev/null
ls "$PWD"/tagforge_*.deb

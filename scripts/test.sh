#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# Let ccache reuse objects between clones of the repository in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

BUILD_DIR=${TAGFORGE_TEST_BUILD_DIR:-build/test}
# The release service points at a closed loopback port, so no test (not even a window whose
# automatic update check fires) reaches outside this machine; the update tests bring their
# own loopback service.
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DTAGFORGE_SANITIZE=ON \
  -DTAGFORGE_BUILD_TESTS=ON \
  -DTAGFORGE_UPDATE_BASE_URL=http://127.0.0.1:9 >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the editor (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR=${TAGFORGE_APP_BUILD_DIR:-build/app}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tagforge
exec "$BUILD_DIR/bin/tagforge" "$@"

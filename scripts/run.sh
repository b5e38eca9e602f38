#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window where there is a
# display, else headless on the simulated clock. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build/run}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRVN_BUILD_TESTS=OFF -DGRVN_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target grvn
exec "$BUILD_DIR/grvn" "$@"

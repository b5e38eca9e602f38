#!/usr/bin/env bash
# Installs what is missing, checks the layering and the formatting, builds with sanitizers and
# warnings as errors, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Checks that need no build: the engine includes nothing of the game, and the tree is formatted.
bash scripts/check-layering.sh
bash scripts/format.sh --check
BUILD_DIR=${BUILD_DIR:-build/test}
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRVN_SANITIZE=ON \
  -DGRVN_WARNINGS_AS_ERRORS=ON \
  -DGRVN_HEADLESS=OFF
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300

# The release build keeps the debug menu out: only the executable, then its symbols and the gesture.
RELEASE_DIR=${RELEASE_DIR:-build/release}
cmake -S . -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRVN_DEVELOPMENT_BUILD=OFF \
  -DGRVN_BUILD_TESTS=OFF -DGRVN_BUILD_BENCH=OFF
cmake --build "$RELEASE_DIR" --parallel "$(nproc)" --target grvn
bash scripts/check-release.sh "$RELEASE_DIR/grvn"

# Everything that parses outside data is fuzzed too.
bash scripts/fuzz.sh

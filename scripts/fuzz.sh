#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 60), all at
# once. Fails on any crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${FUZZ_BUILD_DIR:-build/fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRVN_FUZZ=ON -DGRVN_HEADLESS=ON \
  -DGRVN_BUILD_TESTS=OFF -DGRVN_BUILD_BENCH=OFF -DGRVN_WARNINGS_AS_ERRORS=ON
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

pids=()
names=()
for target in "$BUILD_DIR"/fuzz/*Fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$BUILD_DIR/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for ${SECONDS_EACH}s"
  "$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -artifact_prefix="$BUILD_DIR/$name-" \
    "$corpus" "${seeds[@]}" > "$BUILD_DIR/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD_DIR/${names[$i]}.log" || true))"
  else
    echo "fuzz: ${names[$i]} FAILED" >&2
    tail -n 40 "$BUILD_DIR/${names[$i]}.log" >&2
    failed=1
  fi
done
exit $failed

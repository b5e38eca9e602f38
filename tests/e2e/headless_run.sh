#!/usr/bin/env bash
# The executable runs headless without a display, opens "Init", reaches "Lobby" and exits 0.
set -euo pipefail
grvn=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --frames 30 --data-dir "$data" 2>&1)
echo "$output"
grep -qx '\[info\] Headless run: 30 frames, 0.50 s simulated, active scene Lobby' <<<"$output"
"$grvn" --help | grep -q -- '--headless'
if "$grvn" --frames nope >/dev/null 2>&1; then
  echo "bad arguments must fail" >&2
  exit 1
fi

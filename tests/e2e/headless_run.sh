#!/usr/bin/env bash
# The executable runs headless without a display, opens "Init", reaches "Lobby" once the first
# start's legal terms are accepted, and exits 0.
set -euo pipefail
grvn=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'at 3 tap LegalTermsAccept\n' >"$data/touches.txt"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --frames 30 --data-dir "$data" --touches "$data/touches.txt" 2>&1)
echo "$output"
grep -qx '\[info\] Headless run: 30 frames, 0.50 s simulated, active scene Lobby' <<<"$output"
"$grvn" --help | grep -q -- '--headless'
if "$grvn" --frames nope >/dev/null 2>&1; then
  echo "bad arguments must fail" >&2
  exit 1
fi

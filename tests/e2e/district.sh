#!/usr/bin/env bash
# The district ("Map") played headless from start-up with --scene Map, a fixed seed and the touch
# script tests/e2e/district_touches.txt: the match is announced, the player kills a civilian,
# gathers its money and takes a crate's rifle, as the trace tells it; the run ends in "Map".
set -euo pipefail
grvn=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --scene Map --seed 1 --frames 480 \
  --data-dir "$work/data" --trace-events --touches "$here/district_touches.txt" 2>&1)

trace=$(grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:' <<<"$output" | sed -E 's/^\[info\] //')
expected='[GameEventTrace] Scene loaded: Init
[GameEventTrace] GameMatchReadyEvent
[GameEventTrace] Scene loaded: Map
[GameEventTrace] CivilianDiedEvent civilianId=Civilian_1 shooter=0
[GameEventTrace] CharacterMoneyUpdatedEvent characterId=0 amount=10
[GameEventTrace] CharacterMoneyUpdatedEvent characterId=0 amount=2
[GameEventTrace] WeaponSwitchedEvent
Headless run: 480 frames, 8.00 s simulated, active scene Map'
if [ "$trace" != "$expected" ]; then
  echo "unexpected run:"; echo "$output"
  diff <(echo "$expected") <(echo "$trace") || true
  exit 1
fi
if grep -qE '^\[critical\]|Unobserved task exception' <<<"$output"; then
  echo "the run failed inside:"; echo "$output"
  exit 1
fi

# A name outside the build list is refused before anything starts.
if env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --scene Nowhere --data-dir "$work/data" >"$work/refused" 2>&1; then
  echo "--scene Nowhere was accepted"; exit 1
fi
grep -q "grvn: --scene: no scene named 'Nowhere' in the build list; the scenes are: Init Lobby" "$work/refused"

#!/usr/bin/env bash
# Checks a release executable (built with GRVN_DEVELOPMENT_BUILD=OFF): none of the debug menu,
# its pages, the frame load, the console, the frames overlay or the forced crashes is in it, and
# the gesture script that opens the menu in a development build leaves the game on its main menu.
# Usage: scripts/check-release.sh <path to the release grvn>
set -euo pipefail
cd "$(dirname "$0")/.."
grvn=$1

debug_symbols=$(nm -C "$grvn" | grep -E 'Tavrel::|Utils::Cheat::DebugMenus|FramesSlowdown|InGameConsole|FramesAndMemoryOverlay|ForceCrash' || true)
if [ -n "$debug_symbols" ]; then
  echo "check-release: the release executable holds debug-only code:"
  echo "$debug_symbols" | head -20
  exit 1
fi
echo "check-release: no debug menu symbols in $grvn"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touches=tests/e2e/debug_menu_touches.txt
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --frames 100 --data-dir "$work/data" --trace-events \
  --touches "$touches" 2>&1)
trace=$(grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:' <<<"$output" | sed -E 's/^\[info\] //')
expected='[GameEventTrace] Scene loaded: Init
[GameEventTrace] LobbyLoadedEvent
[GameEventTrace] Scene loaded: Lobby
[GameEventTrace] Scene loaded: MainMenu'
if [ "$(grep -v '^Headless run:' <<<"$trace")" != "$expected" ] ||
  ! grep -qE '^Headless run: 100 frames, .* active scene MainMenu$' <<<"$trace" ||
  ! grep -qx "\[error\] Touch script line [0-9]*: no active UI object named 'DebugButton'" <<<"$output"; then
  echo "check-release: the gesture changed the release game:"
  echo "$output"
  exit 1
fi
echo "check-release: the gesture leaves the release game on its main menu"

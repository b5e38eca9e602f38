#!/usr/bin/env bash
# The testers' debug menu in a development build, as the trace tells it: from the main menu the
# three-finger gesture in the top-left corner reveals the menu's button, which opens the menu;
# the Controls page switches the scheme, the General page's time-scale slider (pressed in its
# middle) sets the time scale, and the Levels page loads the district ("Map", the first level).
set -euo pipefail
grvn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touches=$(dirname "$0")/debug_menu_touches.txt
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --frames 100 --data-dir "$work/data" --trace-events \
  --touches "$touches" 2>&1)
trace=$(grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:' <<<"$output" | sed -E 's/^\[info\] //')
expected='[GameEventTrace] Scene loaded: Init
[GameEventTrace] LobbyLoadedEvent
[GameEventTrace] Scene loaded: Lobby
[GameEventTrace] Scene loaded: MainMenu
[GameEventTrace] Control scheme: Stormglint
[GameEventTrace] Time scale: 5.01
[GameEventTrace] GameMatchReadyEvent
[GameEventTrace] Scene loaded: Map'
if [ "$(grep -v '^Headless run:' <<<"$trace")" != "$expected" ]; then
  echo "unexpected run:"; echo "$output"
  diff <(echo "$expected") <(grep -v '^Headless run:' <<<"$trace") || true
  exit 1
fi
grep -qE '^Headless run: 100 frames, .* active scene Map$' <<<"$trace"
if grep -qE '^\[(error|critical)\]' <<<"$output"; then
  echo "the run logged errors:"; echo "$output"
  exit 1
fi

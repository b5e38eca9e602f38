#!/usr/bin/env bash
# A player's way from start-up to the money chase, as the log tells it. First run: Init with
# the legal terms, accepted, the Lobby, Play, the MainMenu, Play, the tutorial's pages in order,
# the last one loading "CMMapForTeams", the tutorial closing once it is active and the match
# announced once the teams have spawned. Second run on the same stored
# settings: no tutorial, straight to the match.
set -euo pipefail
grvn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # run <touch script text> <frames>
  printf '%b' "$1" >"$work/touches.txt"
  env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --frames "$2" --data-dir "$work/data" --trace-events \
    --touches "$work/touches.txt" 2>&1
}

expect_lines() {  # expect_lines <output> <expected lines...>: these lines, in this order, and no error
  local output=$1
  shift
  local trace
  trace=$(grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:' <<<"$output" | sed -E 's/^\[info\] //')
  local expected
  expected=$(printf '%s\n' "$@")
  if [ "$trace" != "$expected" ]; then
    echo "unexpected run:"; echo "$output"
    diff <(echo "$expected") <(echo "$trace") || true
    exit 1
  fi
  if grep -qE '^\[(error|critical)\]' <<<"$output"; then
    echo "the run logged errors:"; echo "$output"
    exit 1
  fi
}

first=$(run 'at 3 tap LegalTermsAccept\nat 25 tap Play\nat 35 tap Play\nat 50 tap TutorialNext\nat 60 tap TutorialNext\nat 70 tap TutorialNext\n' 100)
expect_lines "$first" \
  '[GameEventTrace] Scene loaded: Init' \
  '[GameEventTrace] LobbyLoadedEvent' \
  '[GameEventTrace] Scene loaded: Lobby' \
  '[GameEventTrace] Scene loaded: MainMenu' \
  '[GameEventTrace] ShowPopupEvent popupType=Tutorial' \
  '[GameEventTrace] TutorialScreenShown stepId=tutorial_move' \
  '[GameEventTrace] TutorialScreenShown stepId=tutorial_shoot' \
  '[GameEventTrace] TutorialScreenShown stepId=tutorial_money' \
  '[GameEventTrace] GameMatchStartedLoadingEvent' \
  '[GameEventTrace] Scene loaded: CMMapForTeams' \
  '[GameEventTrace] HidePopupEvent popupType=Tutorial' \
  '[GameEventTrace] GameMatchReadyEvent' \
  'Headless run: 100 frames, 1.67 s simulated, active scene CMMapForTeams'
grep -q 'Config loaded: id=main, name=1.0.0, patch=1' <<<"$first"
grep -q 'Legal Terms button pressed: ACCEPT' <<<"$first"

second=$(run 'at 5 tap Play\nat 15 tap Play\n' 40)
expect_lines "$second" \
  '[GameEventTrace] Scene loaded: Init' \
  '[GameEventTrace] LobbyLoadedEvent' \
  '[GameEventTrace] Scene loaded: Lobby' \
  '[GameEventTrace] Scene loaded: MainMenu' \
  '[GameEventTrace] GameMatchStartedLoadingEvent' \
  '[GameEventTrace] Scene loaded: CMMapForTeams' \
  '[GameEventTrace] GameMatchReadyEvent' \
  'Headless run: 40 frames, 0.67 s simulated, active scene CMMapForTeams'
if grep -q 'Legal Terms shown' <<<"$second"; then
  echo "accepted terms are not shown again:"; echo "$second"
  exit 1
fi

#!/usr/bin/env bash
# The legal terms on a first start. Left unanswered, the popup keeps the game on "Init" and
# analytics does not start; a tap on its accept button leads to the lobby and on into a match,
# whose events reach the product-analytics file with their properties; a later start on the
# same stored settings shows no terms and goes straight to the lobby.
set -euo pipefail
grvn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stand-in key: with none the product-analytics service is off and writes no events.
export GRVN_PRODUCT_ANALYTICS_KEY=e2e-test-key
events="$work/data/product_analytics.jsonl"

run() {  # run <touch script text> <frames>
  printf '%b' "$1" >"$work/touches.txt"
  env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --frames "$2" --data-dir "$work/data" --trace-events \
    --touches "$work/touches.txt" 2>&1
}

fail() {  # fail <why> <output>
  echo "$1"; echo "$2"
  exit 1
}

waiting=$(run '# nobody answers\n' 120)
grep -q '\[User Consent\] </color>Legal Terms shown' <<<"$waiting" || fail "a first start shows the terms:" "$waiting"
grep -qx '\[info\] Headless run: 120 frames, 2.00 s simulated, active scene Init' <<<"$waiting" \
  || fail "unanswered terms keep the game on Init:" "$waiting"
if grep -q 'LobbyLoadedEvent' <<<"$waiting"; then
  fail "the lobby waits for the answer:" "$waiting"
fi
if [ -s "$events" ] && grep -q '"call":"LogEvent"' "$events"; then
  fail "nothing is reported before the terms are accepted:" "$(cat "$events")"
fi

accepted=$(run 'at 3 tap LegalTermsAccept\nat 25 tap Play\nat 35 tap Play\nat 50 tap TutorialNext\nat 60 tap TutorialNext\nat 70 tap TutorialNext\n' 100)
grep -q '\[User Consent\] </color>Legal Terms shown' <<<"$accepted" || fail "still not accepted, shown again:" "$accepted"
grep -q 'Legal Terms button pressed: ACCEPT' <<<"$accepted" || fail "the tap accepts:" "$accepted"
grep -q '\[GameEventTrace\] LobbyLoadedEvent' <<<"$accepted" || fail "accepting leads to the lobby:" "$accepted"
grep -qx '\[info\] Headless run: 100 frames, 1.67 s simulated, active scene CMMapForTeams' <<<"$accepted" \
  || fail "and on into the match:" "$accepted"
if grep -qE '^\[(error|critical)\]' <<<"$accepted"; then
  fail "the run logged errors:" "$accepted"
fi
# The events of the way into the match, in order, with their properties.
reported=$( (grep -o '"call":"LogEvent","event":"[A-Z_]*","properties":{[^}]*}' "$events" || true) | sed 's/"call":"LogEvent",//')
expected='"event":"LAUNCH_FIRST_TIME","properties":{}
"event":"LAUNCH_SESSION_STARTED","properties":{"session_during_day":1}
"event":"SCREEN_LOADING_SHOWN","properties":{"loading_time":0}
"event":"TUTORIAL_SCREEN_SHOWN","properties":{"step_id":"tutorial_move"}
"event":"TUTORIAL_SCREEN_SHOWN","properties":{"step_id":"tutorial_shoot"}
"event":"TUTORIAL_SCREEN_SHOWN","properties":{"step_id":"tutorial_money"}'
if [ "$(head -n 6 <<<"$reported")" != "$expected" ]; then
  echo "unexpected product-analytics events:"; diff <(echo "$expected") <(echo "$reported") || true
  exit 1
fi
# The advertising identifier goes to the services but never into the log.
identifier=$(cat "$work/data/advertising_id")
if [ -z "$identifier" ] || grep -qF "$identifier" <<<"$waiting$accepted"; then
  fail "the advertising identifier is never logged:" "$accepted"
fi
# Each event goes with the game's user properties from the meta progress.
grep -q '"total_matches_played":0,"total_matches_won":0,"win_streak":0,"loss_streak":0' "$events" \
  || fail "the game's user properties go with the events:" "$(cat "$events")"

later=$(run '# nothing to answer\n' 30)
if grep -q 'Legal Terms shown' <<<"$later"; then
  fail "accepted terms are not shown again:" "$later"
fi
grep -qx '\[info\] Headless run: 30 frames, 0.50 s simulated, active scene Lobby' <<<"$later" \
  || fail "a later start goes straight to the lobby:" "$later"

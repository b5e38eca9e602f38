#!/usr/bin/env bash
# A whole money-chase match, as a player plays it: from start-up through the lobby and the main
# menu into "CMMapForTeams", played by the touch script tests/e2e/money_chase_touches.txt with a
# fixed seed until the match closes by the clock, the slow motion, the results popup, its
# continue button and the main menu again. The stored meta progress changes exactly once: one
# more game played, one win or one loss with its streak, the map progress moved by what the
# place earns, and the main menu shows the new value. The same run on the same stored settings
# gives the same trace.
set -euo pipefail
grvn=$1
here=$(cd "$(dirname "$0")" && pwd)
config="$here/../../content/Resources/Configs/GameConfig_A.json"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SEED=7
# The match is announced at frame 18 and lasts three minutes of 60 frames; the popup's continue
# button is pressed at frame 11100 and the main menu is open a little later.
FRAMES=11220

run() {  # run <data dir> <touch script> <frames> [seed]: the whole log of one headless run
  env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --seed "${4:-$SEED}" --frames "$3" --data-dir "$1" \
    --trace-events --touches "$2" 2>&1
}

# What a tester follows: the screens' events, the police levels and the analytics events.
trace_of() {
  grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:|Police level changed to|InternalTrackEvent' <<<"$1" |
    sed -E 's/^\[info\] //; s/^\[[0-9:]+\] //' || true
}

fail() {  # fail <why> <output>
  echo "$1"
  echo "$2" | tail -n 200
  exit 1
}

# The meta progress as stored, one "key value" line each, 0 for a key never stored.
stored() {
  python3 - "$1/settings.db" <<'EOF'
import sqlite3, sys
keys = ["GamesPlayed", "GamesWon", "WinStreak", "LossStreak", "MapProgress", "LastShownMapProgress"]
db = sqlite3.connect(sys.argv[1])
values = dict(db.execute("SELECT key, value FROM settings"))
for key in keys:
    print(key, values.get(key, 0))
EOF
}

value_of() {  # value_of <stored lines> <key>
  awk -v key="$2" '$1 == key { print $2 }' <<<"$1"
}

# First start: the legal terms and the tutorial, whose last page opens the match; the run stops
# in it, so this match is started and never finished.
printf '%b' 'at 3 tap LegalTermsAccept\nat 25 tap Play\nat 35 tap Play\nat 50 tap TutorialNext\nat 60 tap TutorialNext\nat 70 tap TutorialNext\n' \
  >"$work/first.txt"
first=$(run "$work/data" "$work/first.txt" 100)
grep -q '\[GameEventTrace\] GameMatchReadyEvent' <<<"$first" || fail "the first start did not reach the match:" "$first"
cp -r "$work/data" "$work/again"
before=$(stored "$work/data")

output=$(run "$work/data" "$here/money_chase_touches.txt" "$FRAMES")
# Every command of the touch script found what it presses, and nothing failed or was refused
# inside: the match logs no error at all.
if grep -qE '^\[critical\]|^\[error\]|Unobserved task exception' <<<"$output"; then
  fail "the match failed inside, or the script missed:" "$output"
fi
trace=$(trace_of "$output")
events=$(grep -E '^\[GameEventTrace\] (Scene loaded|LobbyLoadedEvent|GameMatch|ShowPopupEvent popupType=MatchResults|HidePopupEvent popupType=MatchResults)|^Headless run:' <<<"$trace")
expected="[GameEventTrace] Scene loaded: Init
[GameEventTrace] LobbyLoadedEvent
[GameEventTrace] Scene loaded: Lobby
[GameEventTrace] Scene loaded: MainMenu
[GameEventTrace] GameMatchStartedLoadingEvent
[GameEventTrace] Scene loaded: CMMapForTeams
[GameEventTrace] GameMatchReadyEvent
[GameEventTrace] ShowPopupEvent popupType=MatchResults
[GameEventTrace] HidePopupEvent popupType=MatchResults
[GameEventTrace] Scene loaded: MainMenu
Headless run: $FRAMES frames, $(awk -v f="$FRAMES" 'BEGIN { printf "%.2f", f / 60 }') s simulated, active scene MainMenu"
if [ "$events" != "$expected" ]; then
  echo "unexpected way through the match:"
  diff <(echo "$expected") <(echo "$events") || true
  fail "the run:" "$output"
fi

# The close, in its order: the match reported once, then the slow motion, then the results
# popup, shown in the frame that sets the time scale back to 1.
close=$(grep -E 'GAME_MATCH_COMPLETED|Time scale|popupType=MatchResults' <<<"$trace" | sed -n '/GAME_MATCH_COMPLETED/,$p')
[ "$(grep -c 'GAME_MATCH_COMPLETED' <<<"$trace")" -eq 1 ] || fail "the match was not reported once:" "$trace"
[[ "$(sed -n 2p <<<"$close")" =~ ^\[GameEventTrace\]\ Time\ scale:\ 0\. ]] || fail "no slow motion after the report:" "$close"
[ "$(sed -n '3,4p' <<<"$close")" = "[GameEventTrace] ShowPopupEvent popupType=MatchResults
[GameEventTrace] Time scale: 1.00" ] || fail "the results popup did not end the slow motion:" "$close"
# Where the tester's trace follows the match's close, it closed once, by the clock.
closes=$(grep -E '^\[GameEventTrace\] CloseMatchEvent' <<<"$trace" || true)
if [ -n "$closes" ] && ! [[ "$closes" =~ ^\[GameEventTrace\]\ CloseMatchEvent\ reason=Countdown[^$'\n']*$ ]]; then
  fail "the match did not close once by the clock:" "$closes"
fi
report=$(sed -n '/InternalTrackEvent \[AMPLITUDE\]: GAME_MATCH_COMPLETED/,/^$/p' <<<"$output")
place=$(awk -F': ' '$1 == "place" { print $2 }' <<<"$report")
[[ "$place" =~ ^[1-6]$ ]] || fail "no place in the match report:" "$report"
grep -qx 'time_left: 0' <<<"$report" || fail "the match did not close by the clock:" "$report"
grep -qE '^match_time: 1(79|80)$' <<<"$report" || fail "the match did not last three minutes:" "$report"
# Police levels follow the match's timer, each once and in order, from the first.
levels=$(grep -oE 'Police level changed to [0-9]+' <<<"$trace" | awk '{ print $NF }' | tr '\n' ' ')
thresholds=$(python3 -c "import json,sys; m=json.load(open(sys.argv[1]))['chasingMoney']['cm_map_for_teams']; print(' '.join(str(i + 1) for i, t in enumerate(m['policeLevelTimer']) if t['secondsValue'] < m['matchTimer']['secondsValue']))" "$config")
[ "$levels" = "$thresholds " ] || fail "police levels '$levels', expected '$thresholds ':" "$trace"

# The stored meta progress moved exactly once, by this place.
after=$(stored "$work/data")
python3 - "$config" "$place" <<EOF || fail "the stored meta progress did not change once:" "$(printf 'before:\n%s\nafter:\n%s\n' "$before" "$after")"
import json, sys
settings = json.load(open(sys.argv[1]))["settings"]["main"]
place = int(sys.argv[2])
before = dict(line.split() for line in """$before""".splitlines())
after = dict(line.split() for line in """$after""".splitlines())
number = lambda values, key: float(values[key])
progress = number(before, "MapProgress")
delta = (settings["mapProgressKA"] / settings["mapProgressKC"] ** (100 * progress) - settings["mapProgressKB"] * place) / 100
expected = {
    "GamesPlayed": number(before, "GamesPlayed") + 1,
    "GamesWon": number(before, "GamesWon") + (1 if place == 1 else 0),
    "WinStreak": number(before, "WinStreak") + 1 if place == 1 else 0,
    "LossStreak": 0 if place == 1 else number(before, "LossStreak") + 1,
}
for key, value in expected.items():
    assert number(after, key) == value, f"{key}: {after[key]}, expected {value}"
map_progress = min(max(progress + delta, 0.0), 1.0)
assert abs(number(after, "MapProgress") - map_progress) < 1e-5, f"MapProgress {after['MapProgress']}, expected {map_progress}"
# The main menu, opened again, has shown the new value.
assert abs(number(after, "LastShownMapProgress") - map_progress) < 1e-5, f"LastShownMapProgress {after['LastShownMapProgress']}"
EOF

# The same seed on the same stored settings plays the same match.
again=$(run "$work/again" "$here/money_chase_touches.txt" "$FRAMES")
if [ "$(trace_of "$again")" != "$trace" ]; then
  echo "the same seed gave another trace:"
  diff <(echo "$trace") <(trace_of "$again") || true
  exit 1
fi
[ "$(sed -n '/InternalTrackEvent \[AMPLITUDE\]: GAME_MATCH_COMPLETED/,/^$/p' <<<"$again")" = "$report" ] ||
  fail "the same seed reported another match:" "$again"
[ "$(stored "$work/again")" = "$after" ] || fail "the same seed stored another meta progress:" "$(stored "$work/again")"

#!/usr/bin/env bash
# A whole team deathmatch on "TDMMapForTeams", as a player plays it: opened with --scene and a
# fixed seed, played by a touch script (the player walks out of its base along the boulevard
# toward the other team's and taps the aiming stick to shoot at the nearest enemy, again after
# each respawn) until the match closes by its points goal or its three-minute countdown; the
# team results popup shows, its continue button leads back to the main menu. The trace's kills
# score to the close it reports: its reason and its winners follow from the points the rules
# give. The same seed plays the same match again.
set -euo pipefail
grvn=$1
here=$(cd "$(dirname "$0")" && pwd)
config="$here/../../content/Resources/Configs/GameConfig_A.json"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SCENE=TDMMapForTeams
SEED=7
# The match is announced within the first second and lasts three minutes of 60 frames; the
# aiming taps stop shortly before the clock runs out, the continue button is pressed after it.
LAST_AIMING_FRAME=10700
CONTINUE_FRAME=11000
FRAMES=11100

{
  echo "at 3 tap LegalTermsAccept"
  # Every ten seconds: four seconds' walk east, then six seconds holding the ground.
  for ((frame = 30; frame < LAST_AIMING_FRAME; frame += 600)); do
    echo "at $frame key down d"
    echo "at $((frame + 240)) key up d"
  done
  for ((frame = 60; frame <= LAST_AIMING_FRAME; frame += 20)); do
    echo "at $frame tap QuorvelAimingJoystick"
  done
  echo "at $CONTINUE_FRAME tap ContinueButton"
} | sort -s -n -k2 >"$work/touches.txt"

run() {  # run <data dir>: the whole log of one headless run
  env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --scene "$SCENE" --seed "$SEED" --frames "$FRAMES" \
    --data-dir "$1" --trace-events --touches "$work/touches.txt" 2>&1
}

trace_of() {
  grep -E '^\[info\] \[GameEventTrace\]|^\[info\] Headless run:' <<<"$1" | sed -E 's/^\[info\] //' || true
}

fail() {  # fail <why> <output>
  echo "$1"
  echo "$2" | tail -n 200
  exit 1
}

output=$(run "$work/first")
# Nothing failed or was refused inside: no error but the aiming taps' misses below.
if grep -E '^\[critical\]|^\[error\]|Unobserved task exception' <<<"$output" | grep -qv '^\[error\] Touch script'; then
  fail "the match failed inside:" "$output"
fi
# Every touch before the close found what it presses; after a close by the points goal the
# aiming stick is hidden and the remaining aiming taps miss.
if sed '/\[GameEventTrace\] CloseMatchEvent/q' <<<"$output" | grep -q '^\[error\] Touch script'; then
  fail "the touch script missed during the match:" "$output"
fi
trace=$(trace_of "$output")

events=$(grep -E '^\[GameEventTrace\] (Scene loaded|GameMatchReadyEvent|CloseMatchEvent|(Show|Hide)PopupEvent popupType=TeamMatchResults)|^Headless run:' <<<"$trace" |
  sed -E 's/^(\[GameEventTrace\] CloseMatchEvent) .*/\1/')
expected="[GameEventTrace] Scene loaded: Init
[GameEventTrace] Scene loaded: $SCENE
[GameEventTrace] GameMatchReadyEvent
[GameEventTrace] CloseMatchEvent
[GameEventTrace] ShowPopupEvent popupType=TeamMatchResults
[GameEventTrace] HidePopupEvent popupType=TeamMatchResults
[GameEventTrace] Scene loaded: MainMenu
Headless run: $FRAMES frames, $(awk -v f="$FRAMES" 'BEGIN { printf "%.2f", f / 60 }') s simulated, active scene MainMenu"
if [ "$events" != "$expected" ]; then
  echo "unexpected way through the match:"
  diff <(echo "$expected") <(echo "$events") || true
  fail "the run:" "$output"
fi

# The close follows from the kills: each kill of a team player by one of another team scores
# one for the killer's team, one of its own team (or itself) costs one, never below 0; police,
# civilians and vehicles score nothing. The player's death brings the respawn popup while the
# match runs, and nothing after the close. The player itself kills at least once.
echo "$trace" >"$work/trace.txt"
python3 - "$config" "$SCENE" "$work/trace.txt" <<'EOF' || fail "the close does not follow from the kills:" "$trace"
import json, re, sys
config = json.load(open(sys.argv[1]))
level = next(row["id"] for row in config["levels"].values() if row["scene"] == sys.argv[2])
match = next(row for row in config["teamDeathMatch"].values() if row["levelId"] == level)
teams, members, goal = match["numberOfTeams"], match["numberOfMembersPerTeam"], match["pointsGoal"]
team_of = {str(i): i // members for i in range(teams * members)}
points = [0] * teams
lines = open(sys.argv[3]).read().splitlines()
close = next(i for i, line in enumerate(lines) if "CloseMatchEvent" in line)
reached = None
player_kills = 0
for line in lines[:close]:
    died = re.search(r"(?:BotPlayerDiedEvent botId=(\S+)|MainCharacterDiedEvent) shooter=(\S*)", line)
    if not died:
        continue
    dead, shooter = died.group(1) or "0", died.group(2)
    if shooter not in team_of or dead not in team_of:
        continue
    player_kills += shooter == "0" and team_of[dead] != 0
    team = team_of[shooter]
    points[team] = max(0, points[team] - 1) if team == team_of[dead] else points[team] + 1
    if points[team] >= goal and reached is None:
        reached = team
reason, winners = re.search(r"CloseMatchEvent reason=(\S+) winners=(\S*)", lines[close]).groups()
best = max(points)
expected_winners = [t for t in range(teams) if points[t] == best]
assert (reason, winners) == ("PointsGoal" if reached is not None else "Countdown",
                             ",".join(map(str, expected_winners))), f"{reason} {winners}, points {points}"
count = lambda part, text: sum(text in line for line in part)
deaths = count(lines[:close], "MainCharacterDiedEvent")
popups = count(lines[:close], "ShowPopupEvent popupType=TimerRespawn")
assert deaths == popups, f"{deaths} deaths of the player, {popups} respawn popups"
assert count(lines[close + 1:], "ShowPopupEvent popupType=TimerRespawn") == 0, "a respawn popup after the close"
assert player_kills >= 1, "the player killed no enemy"
print(f"closed by {reason}, points {points}, winners {winners}, the player's kills {player_kills}")
EOF

# The same seed plays the same match.
again=$(run "$work/again")
if [ "$(trace_of "$again")" != "$trace" ]; then
  echo "the same seed gave another trace:"
  diff <(echo "$trace") <(trace_of "$again") || true
  exit 1
fi

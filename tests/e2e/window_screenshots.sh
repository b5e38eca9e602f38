#!/usr/bin/env bash
# The game in a real window on a virtual display: from start-up into the main menu on scripted
# touches, then the district (--scene Map) with a held key and a drag on the aiming stick,
# saving pictures of the legal terms, the main menu and the district. Each must show many
# distinct colours, which flat rectangles alone do not give and text in the font's smoothed
# glyphs and the shaded world do, and the district must cover the window with its world.
# Skipped (77) without Xvfb or in a headless build.
set -euo pipefail
grvn=$1
out_dir=${GRVN_SCREENSHOT_DIR:-}
if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "${GRVN_KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody holds: no lock file and no socket.
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }

# The first start: the legal terms over the lobby, accepted, then Play into the main menu.
cat >"$work/touches.txt" <<'SCRIPT'
at 3 tap LegalTermsAccept
at 25 tap Play
SCRIPT
shots=(terms menu)

# The GL driver and D-Bus keep a few allocations until exit in libraries that are unloaded by
# then, which LeakSanitizer reports without a way to name them; the headless runs check our
# own code for leaks.
asan_options="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
output=$(DISPLAY=":$display" ASAN_OPTIONS="$asan_options" "$grvn" --frames 40 --data-dir "$work/data" \
  --trace-events --touches "$work/touches.txt" --screenshot "2:$work/terms.png" --screenshot "34:$work/menu.png" 2>&1) || {
  echo "the run failed:"; echo "$output"; exit 1
}
if grep -q 'No window: this build is headless' <<<"$output"; then
  echo "skipped: this build has no window"
  exit 77
fi
if grep -qE '^\[(error|critical)\]|The window shows no' <<<"$output"; then
  echo "the run logged errors:"; echo "$output"; exit 1
fi
grep -q '\[GameEventTrace\] Scene loaded: MainMenu' <<<"$output" || { echo "the main menu never opened:"; echo "$output"; exit 1; }
for shot in "${shots[@]}"; do
  grep -q "Screenshot written: $work/$shot.png" <<<"$output" || { echo "no $shot screenshot:"; echo "$output"; exit 1; }
done

# Then the district on the same stored settings: W held to walk up the street, the mouse's
# finger dragging the aiming stick (lower right) to shoot, and a picture while both are held.
cat >"$work/district.txt" <<'SCRIPT'
at 60 key down w
at 150 key up w
at 120 press 1100 160
at 122 drag 1160 200
at 170 release
SCRIPT
district=$(DISPLAY=":$display" ASAN_OPTIONS="$asan_options" "$grvn" --frames 180 --data-dir "$work/data" \
  --trace-events --scene Map --touches "$work/district.txt" --screenshot "140:$work/district.png" 2>&1) || {
  echo "the district run failed:"; echo "$district"; exit 1
}
# The district's own errors are the headless district test's to catch; this run answers for the
# window: nothing critical, and every renderer of the window made.
if grep -qE '^\[critical\]|The window shows no' <<<"$district"; then
  echo "the district run failed in the window:"; echo "$district"; exit 1
fi
grep -q '\[GameEventTrace\] Scene loaded: Map' <<<"$district" || { echo "the district never opened:"; echo "$district"; exit 1; }
grep -q "Screenshot written: $work/district.png" <<<"$district" || { echo "no district screenshot:"; echo "$district"; exit 1; }
shots+=(district)

python3 "$(dirname "$0")/window_picture_check.py" "$work/terms.png" "$work/menu.png" --world "$work/district.png"
if [ -n "$out_dir" ]; then
  mkdir -p "$out_dir"
  for shot in "${shots[@]}"; do cp "$work/$shot.png" "$out_dir/"; done
fi

#!/usr/bin/env bash
# A headless run reads scripted touches: bad lines and taps on missing elements are logged by
# line, and a script that cannot be read stops the run.
set -euo pipefail
grvn=$1
script=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
printf '# checks of the script itself\nat 2 tap NoSuchElement\nat 3 hover 1 2\n' >"$script"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$grvn" --headless --frames 5 --touches "$script" --data-dir "$data" 2>&1)
echo "$output"
grep -qx "\[error\] Touch script line 3: unknown command 'hover'" <<<"$output"
grep -qx "\[error\] Touch script line 2: no active UI object named 'NoSuchElement'" <<<"$output"
if "$grvn" --headless --frames 1 --touches "$script.missing" --data-dir "$data" >/dev/null 2>&1; then
  echo "an unreadable touch script must fail the run" >&2
  exit 1
fi

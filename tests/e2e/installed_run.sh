#!/usr/bin/env bash
# `cmake --install` of the build lays out <prefix>/bin/grvn and its content; the installed
# executable then runs headless from anywhere and, once the first start's legal terms are
# accepted, reaches "Lobby".
set -euo pipefail
grvn=$1
build=$(dirname "$grvn")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/grvn"
test -f "$work/prefix/share/grvn/content/Resources/Configs/GameConfig_A.json"
test -f "$work/prefix/share/grvn/content/levels/Arena.json"
cd "$work"
printf 'at 3 tap LegalTermsAccept\n' >"$work/touches.txt"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/prefix/bin/grvn" --frames 30 --data-dir "$work/data" \
  --touches "$work/touches.txt" 2>&1)
grep -qx '\[info\] Headless run: 30 frames, 0.50 s simulated, active scene Lobby' <<<"$output"

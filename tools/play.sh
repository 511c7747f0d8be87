#!/usr/bin/env bash
# Starts the game from a build folder: in a window when there is a display, otherwise it
# runs the game offscreen from the start scene into the level and tells where the picture
# of the level is. The splash needs its notice (2.5 s), its delay (2 s) and the load, at
# 60 frames a second; then taps go through the home menu as a player would: the start
# button, level 1 on the map and the gun choice's play button (docs/menus.md).
set -euo pipefail
build=$1
app="$build/src/app/evac"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi
out=$(mktemp -d)
echo "no display: rendering the level after the splash offscreen instead of opening a window"
cat > "$out/menus.jsonl" <<'SCRIPT'
{"frame": 310, "tap": [1020, 340]}
{"frame": 350, "tap": [250, 270]}
{"frame": 380, "tap": [1005, 636]}
SCRIPT
"$app" --screenshot "$out/evac-point.png" --frames 560 --prefs "$out/prefs.sqlite" --input "$out/menus.jsonl"

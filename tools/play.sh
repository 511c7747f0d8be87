#!/usr/bin/env bash
# Starts the game from a build folder: in a window when there is a display, otherwise it
# renders the start scene offscreen and tells where the picture is.
set -euo pipefail
build=$1
app="$build/src/app/evac"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi
out=$(mktemp -d)
echo "no display: rendering the start scene offscreen instead of opening a window"
"$app" --screenshot "$out/evac-point.png" --frames 120 --prefs "$out/prefs.sqlite"

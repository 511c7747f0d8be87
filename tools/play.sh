#!/usr/bin/env bash
# Starts the game from a build folder. Until there is a window to open, it runs the
# start scene headless and reports what happened.
set -euo pipefail
build=$1
out=$(mktemp -d)
"$build/src/app/evac" --headless --frames 180 --prefs "$out/prefs.sqlite" --dump-state "$out/state.json"
echo "ran the start scene headless for 180 frames; state written to $out/state.json"

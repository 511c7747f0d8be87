#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build (cmake --preset fuzz && cmake --build --preset fuzz):
#
#   fuzz/run.sh SECONDS [JOBS [TARGET...]]     e.g. fuzz/run.sh 5        (the CI run)
#                                                   fuzz/run.sh 3600 6 scene level
#
# Each target starts from its seeds (our own content and fuzz/seeds, plus the JSON test suite
# in ../shared/data/json-test-suite where it is present) and from build/fuzz/corpus/TARGET,
# which keeps what earlier runs found. EVAC_FUZZ_RUNS=N also stops each target after N
# inputs; EVAC_FUZZ_BUILD names another build folder than build/fuzz. Logs and crash
# inputs go to BUILD/out/TARGET; the exit status is non-zero
# when any target crashed or its sanitizers reported.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [JOBS [TARGET...]]}
jobs=${2:-1}
shift $(($# < 2 ? $# : 2))
build=${EVAC_FUZZ_BUILD:-build/fuzz}
json_suite=${EVAC_JSON_SUITE:-../shared/data/json-test-suite}
workers=${EVAC_FUZZ_WORKERS:-1}
all=(host_message scene template level animation_set sound input_script prefs_store)
targets=("${@:-${all[@]}}")

content_json() { find content/resources -name '*.json' ! -name '*.anim.json' ! -name '*.synth.json' \
  ! -name '*.music.json' ! -name '*.sheet.json'; }

# Seed files of a target, one a line.
seeds_of() {
  case $1 in
    host_message) find fuzz/seeds/host_message -type f ;;
    scene) find content/scenes -name '*.json' ;;
    template) content_json ;;
    level) find content/resources/Levels -name '*.json' ;;
    animation_set) find content/resources -name '*.anim.json' ;;
    sound) find content/resources -name '*.synth.json' -o -name '*.music.json' ;;
    input_script) find fuzz/seeds/input_script -type f ;;
    prefs_store) find fuzz/seeds/prefs_store -type f ;;
    *) echo "fuzz/run.sh: unknown target $1" >&2; return 1 ;;
  esac
  if [[ $1 != prefs_store && -d $json_suite ]]; then find "$json_suite" -name '*.json'; fi
}

# Every object key and component type name of our content, and JSON's own tokens.
make_dictionary() {
  python3 - "$build/content.dict" <<'PY'
import json, pathlib, sys
tokens = {'{', '}', '[', ']', ':', ',', '"', 'true', 'false', 'null', '-0', '1e999', '\\u0000', '#'}
def walk(node):
    if isinstance(node, dict):
        for key, value in node.items():
            tokens.add(key)
            if key in ('type', 'template', 'function', 'clip', 'name') and isinstance(value, str):
                tokens.add(value)
            walk(value)
    elif isinstance(node, list):
        for item in node:
            walk(item)
for path in pathlib.Path('content').rglob('*.json'):
    walk(json.loads(path.read_text()))
def quoted(token):
    data = token.encode()
    return '"' + ''.join(chr(b) if 32 <= b < 127 and b not in (34, 92) else '\\x%02x' % b for b in data) + '"'
pathlib.Path(sys.argv[1]).write_text(''.join(quoted(t) + '\n' for t in sorted(tokens) if len(t.encode()) <= 64))
PY
}

run_target() {
  local name=$1 seeds="$build/seeds/$1" corpus="$build/corpus/$1" out="$build/out/$1"
  rm -rf "$seeds" "$out"
  mkdir -p "$seeds" "$corpus" "$out"
  seeds_of "$name" | while IFS= read -r file; do cp "$file" "$seeds/$(echo "$file" | tr '/ ' '__')"; done
  local options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1
                 -artifact_prefix="$out/")
  [[ $name != prefs_store ]] && options+=(-dict="$build/content.dict" -max_len=16384)
  [[ -n ${EVAC_FUZZ_RUNS:-} ]] && options+=(-runs="$EVAC_FUZZ_RUNS")
  local status=0 worker pids=()
  for ((worker = 1; worker <= workers; ++worker)); do
    "$build/fuzz/${name}_fuzzer" "${options[@]}" "$corpus" "$seeds" >"$out/log$(worker_suffix "$worker")" 2>&1 &
    pids+=($!)
  done
  for worker in "${pids[@]}"; do wait "$worker" || status=$?; done
  local runs
  runs=$(cat "$out"/log* | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ sum += $1 } END { print sum }')
  local by=""
  ((workers > 1)) && by=" over $workers workers"
  if ((status == 0)); then
    echo "$name: ${runs:-?} inputs$by in ${seconds}s at most, no crash, corpus $(find "$corpus" -type f | wc -l)"
  else
    echo "$name: FAILED after ${runs:-?} inputs$by (status $status); see $out/log*"
    cat "$out"/log* | grep -m3 -E 'ERROR|SUMMARY|runtime error' || true
    return 1
  fi
}

# A lone worker writes out/TARGET/log, as a run always has; more write log.1, log.2, ...
worker_suffix() { ((workers > 1)) && echo ".$1" || true; }

mkdir -p "$build"
make_dictionary
failed=0
running=0
for name in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"

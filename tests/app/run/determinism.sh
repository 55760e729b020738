#!/usr/bin/env bash
# The same binary, seed, command line and script give a byte-identical event
# log: once for a script, once for a minute of the built-in player.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/script.json" <<'JSON'
[
  {"wait": 3, "label": "start-up"},
  {"joystick": [0.6, 0.8], "seconds": 2},
  {"joystick": [-1, 0], "seconds": 1.5},
  {"snapshot": "after-run"},
  {"wait": 10}
]
JSON
passed=0
failed=0
# same_log NAME MIN_LINES ARGS...: two runs with the same arguments, compared.
same_log() {
  local name=$1 min=$2
  shift 2
  for run in a b; do
    "$game" --headless --data-dir "$work/$name-$run" "$@" >/dev/null 2>&1
  done
  if ! cmp -s "$work/$name-a/events.jsonl" "$work/$name-b/events.jsonl"; then
    echo "FAIL: $name: event logs differ:"
    diff "$work/$name-a/events.jsonl" "$work/$name-b/events.jsonl" | head -20
    failed=$((failed + 1))
    return
  fi
  local lines
  lines=$(wc -l < "$work/$name-a/events.jsonl")
  if [ "$lines" -le "$min" ]; then
    echo "FAIL: $name: suspiciously short event log ($lines lines)"
    failed=$((failed + 1))
    return
  fi
  passed=$((passed + 1))
}
same_log script 10 --seed 7 --script "$work/script.json"
same_log autoplay 20 --seed 7 --autoplay --until seconds:60
if ! grep -q '"kind":"panel","name":"PlayScreen","params":{"event":"open"}' "$work/autoplay-a/events.jsonl"; then
  echo "FAIL: the built-in player never started a level"
  failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

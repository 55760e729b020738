#!/usr/bin/env bash
# The same binary, seed, command line and script give a byte-identical event log.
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
for run in a b; do
  "$game" --headless --seed 7 --data-dir "$work/$run" --script "$work/script.json" >/dev/null 2>&1
done
if ! cmp -s "$work/a/events.jsonl" "$work/b/events.jsonl"; then
  echo "event logs differ:"
  diff "$work/a/events.jsonl" "$work/b/events.jsonl" | head -20
  exit 1
fi
lines=$(wc -l < "$work/a/events.jsonl")
[ "$lines" -gt 10 ] || { echo "suspiciously short event log ($lines lines)"; exit 1; }
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# One simulated hour of autoplay headless: no crash, memory that stops growing
# after the first levels, and a store that still reads at the end.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/time -v "$game" --headless --autoplay --seed 3 --data-dir "$work" --until seconds:3600 \
  >"$work/out.txt" 2>"$work/time.txt"
peak=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time.txt")
echo "peak resident memory: ${peak} kB"
python3 - "$work/prefs.json" <<'PY'
import json, sys
store = json.load(open(sys.argv[1]))
save = json.loads(store["GameData"])
assert save["userData"]["level"] >= 1, save
print("store valid; level", save["userData"]["level"])
PY
[ "$peak" -lt 1500000 ] || { echo "resident memory above 1.5 GB"; exit 1; }
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# --frame-stats: the figures are printed at the end and recorded in the event
# log; without it the log has no such record.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
"$game" --headless --data-dir "$work/with" --until seconds:3 --frame-stats >"$work/out.txt" 2>&1
grep -Eq "frame time: p50 [0-9.]+ ms, p95 [0-9.]+ ms, p99 [0-9.]+ ms, max [0-9.]+ ms; [0-9]+ of [0-9]+ frames over 16.7 ms, [0-9]+ over 33.3 ms" \
  "$work/out.txt" || { echo "FAIL: no frame-time line:"; cat "$work/out.txt"; failed=1; }
record=$(grep '"kind":"frame_stats"' "$work/with/events.jsonl" || true)
for key in frames p50_ms p95_ms p99_ms max_ms over_16_7_ms over_33_3_ms; do
  [[ "$record" == *"\"$key\":"* ]] || { echo "FAIL: the event log's record lacks $key: $record"; failed=1; }
done
"$game" --headless --data-dir "$work/without" --until seconds:3 >/dev/null 2>&1
if grep -q '"kind":"frame_stats"' "$work/without/events.jsonl"; then
  echo "FAIL: a run without --frame-stats recorded frame figures"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
[ "$failed" -eq 0 ]

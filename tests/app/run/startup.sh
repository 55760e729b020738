#!/usr/bin/env bash
# With --verbose a window run prints when its start-up reached each
# milestone, in order, and keeps them out of its event log (a recorded run
# and its replay log the same); a headless run has no such milestones.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
"$game" --ads off --verbose --data-dir "$work/window" --until seconds:2.5 >/dev/null 2>"$work/window.txt"
milestones=$(grep -o 'start-up: [a-z ]* after [0-9.]* s' "$work/window.txt" | sed 's/ after [0-9.]* s//' || true)
expected=$'start-up: first frame on screen\nstart-up: loading screen on screen\nstart-up: main screen open'
[ "$milestones" = "$expected" ] || { echo "FAIL: the window run printed: $milestones"; failed=1; }
if grep -qi 'start-up:' "$work/window/events.jsonl"; then
  echo "FAIL: the window run's event log has its start-up times"
  failed=1
fi
"$game" --headless --verbose --data-dir "$work/headless" --until seconds:2.5 >/dev/null 2>"$work/headless.txt"
if grep -q 'start-up:' "$work/headless.txt"; then
  echo "FAIL: the headless run timed its start-up"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
[ "$failed" -eq 0 ]

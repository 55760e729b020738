#!/usr/bin/env bash
# Exit codes of the binary: 0 done, 2 bad command line or content, 3 a failed script step, 4 a crash.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
expect() {
  local want=$1 what=$2
  shift 2
  "$@" >"$work/out.txt" 2>&1
  local got=$?
  if [ "$got" -eq "$want" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what: exit $got, wanted $want"
    tail -3 "$work/out.txt"
  fi
}
mkdir -p "$work/content/config"
echo '{"broken": ' > "$work/content/config/GameConfig.json"
echo '[{"wait": 1}, {"press": "Nowhere/button"}]' > "$work/missing-button.json"
echo '[{"wait": "later"}]' > "$work/bad-step.json"
echo '[{"wait": 0.5}, {"quit": true}]' > "$work/quit.json"

expect 0 "a short headless run" "$game" --headless --data-dir "$work/d0" --until seconds:2
expect 0 "a script that quits" "$game" --headless --data-dir "$work/d1" --script "$work/quit.json"
expect 2 "an unknown option" "$game" --headless --fly
expect 2 "a malformed --until" "$game" --headless --until wins:two
expect 2 "a malformed script" "$game" --headless --data-dir "$work/d2" --script "$work/bad-step.json"
expect 2 "broken content" "$game" --headless --data-dir "$work/d3" --content-dir "$work/content" --until seconds:1
expect 3 "a step that cannot be done" "$game" --headless --data-dir "$work/d4" --script "$work/missing-button.json"
grep -q "Nowhere/button" "$work/out.txt" || { echo "FAIL: the failure does not name the step"; failed=$((failed + 1)); }
mkdir -p "$work/d5/events.jsonl"
expect 2 "an event log that cannot be written" "$game" --headless --data-dir "$work/d5" --until seconds:1

# A crash from outside the game's code (here an abort sent to a run that
# keeps wall-clock pace) still ends with its own code and a line on stderr.
"$game" --headless --realtime --data-dir "$work/d6" --until seconds:120 >"$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -s "$work/d6/events.jsonl" ] && break
  sleep 0.1
done
kill -ABRT "$pid"
got=0
wait "$pid" || got=$?
if [ "$got" -eq 4 ] && grep -q "crashed" "$work/out.txt"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAIL: a crash: exit $got, wanted 4 with a message"
  tail -3 "$work/out.txt"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

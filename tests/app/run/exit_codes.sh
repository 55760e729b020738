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
# Opened fine, then every write fails: the run stops instead of passing for one that was logged.
mkdir -p "$work/d7" && ln -s /dev/full "$work/d7/events.jsonl"
expect 2 "an event log that fails part-way" "$game" --headless --data-dir "$work/d7" --until seconds:5

# Options and steps the game does not understand are refused by name, before anything starts.
echo '[{"wait": 1, "press": "MainScreen/x"}]' > "$work/two-actions.json"
echo '[{"tap": "field", "timeuot": 5}]' > "$work/unknown-member.json"
echo '[{"wait": 90000}]' > "$work/long-wait.json"
refused() {  # refused WHAT NAME ARGS...: exit 2 and a message naming NAME
  local what=$1 name=$2
  shift 2
  expect 2 "$what" "$game" --headless --data-dir "$work/d8" --until seconds:1 "$@"
  grep -q -- "$name" "$work/out.txt" || { echo "FAIL: $what: the message does not name $name"; failed=$((failed + 1)); }
}
refused "an empty --until" --until --until ""
refused "an empty --data-dir" --data-dir --data-dir ""
refused "an empty --content-dir" --content-dir --content-dir ""
refused "an empty --seed" --seed --seed ""
refused "a negative seed" --seed --seed -1
refused "a seed beyond 64 bits" --seed --seed 18446744073709551616
refused "a NaN clock offset" --clock-offset --clock-offset nan
refused "an infinite clock offset" --clock-offset --clock-offset inf
refused "a clock offset past 1e10" --clock-offset --clock-offset 2e10
refused "a step with two actions" "step 1" --script "$work/two-actions.json"
refused "a step with an unknown member" timeuot --script "$work/unknown-member.json"
refused "a wait longer than a day" "step 1" --script "$work/long-wait.json"
[ ! -e "$work/d8" ] || { echo "FAIL: a refused run touched its data folder"; failed=$((failed + 1)); }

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

#!/usr/bin/env bash
# The challenge through the whole game: chosen on the main screen's mode
# popup, then played by the built-in player, which must finish its first
# course within its three lives (no defeat screen before the win) with the
# trophy saved, in at least 9 of 10 seeds (CHALLENGE_SEEDS to choose others).
set -euo pipefail
game=$1
here=$(dirname "$0")
seeds=${CHALLENGE_SEEDS:-1 2 3 4 5 6 7 8 9 10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=0
finished=0
for seed in $seeds; do
  runs=$((runs + 1))
  dir="$work/$seed"
  mkdir -p "$dir"
  status=0
  timeout 280 "$game" --headless --seed "$seed" --data-dir "$dir" --script "$here/challenge.json" \
    >"$dir/out.txt" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: seed $seed ended with exit code $status"; tail -5 "$dir/out.txt"; exit 1; }
  events="$dir/events.jsonl"
  # The first course: finished, and no defeat screen before the finish.
  read -r won lost trophies < <(python3 - "$events" "$dir/prefs.json" <<'PY'
import json, sys
won = lost = None
for number, line in enumerate(open(sys.argv[1])):
    record = json.loads(line)
    if won is None and record["kind"] == "analytics" and record["name"] == "knockabout_WinChallenge":
        won = record["t"]
    if lost is None and record["kind"] == "panel" and record["name"] == "DefeatScreen" and record["params"].get("event") == "open":
        lost = record["t"]
user = json.loads(json.load(open(sys.argv[2]))["GameData"])["user"]
print(won if won is not None else "never", lost if lost is not None else "never", user["challengeTrophyCount"])
PY
)
  echo "seed $seed: finished at $won s, first defeat screen at $lost s, saved trophies $trophies"
  if [ "$won" != never ] && { [ "$lost" = never ] || python3 -c "import sys; sys.exit(0 if $won < $lost else 1)"; } &&
    [ "$trophies" -ge 1 ]; then
    finished=$((finished + 1))
  fi
done
needed=$(( (runs * 9 + 9) / 10 ))
if [ "$finished" -lt "$needed" ]; then
  echo "FAIL: $finished of $runs runs finished the course within three lives (need $needed)"
  exit 1
fi
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The color race through the whole game: chosen on the main screen's mode
# popup, started by a tap and run by the built-in player, which must cross
# the finish before it ever falls, with the trophy in the saved data, in at
# least 9 of 10 seeds (COLOR_RACE_SEEDS to choose others).
set -euo pipefail
game=$1
script="$(dirname "$0")/colorrace.json"
seeds=${COLOR_RACE_SEEDS:-1 2 3 4 5 6 7 8 9 10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The seeds race side by side: each run is its own process with its own data folder.
race() {
  mkdir -p "$work/$1"
  status=0
  timeout 500 "$game" --headless --seed "$1" --data-dir "$work/$1" --script "$script" >"$work/$1/out.txt" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: seed $1 ended with exit code $status"; tail -5 "$work/$1/out.txt"; return 1; }
}
pids=()
for seed in $seeds; do
  race "$seed" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || exit 1
done
python3 - "$work" $seeds <<'PY'
import json, os, sys
work, seeds = sys.argv[1], sys.argv[2:]
won = 0
for seed in seeds:
    first = {}
    for line in open(os.path.join(work, seed, "events.jsonl")):
        record = json.loads(line)
        if record["kind"] == "panel" and record["params"].get("event") == "open":
            first.setdefault(record["name"], record["t"])
    user = json.loads(json.load(open(os.path.join(work, seed, "prefs.json")))["GameData"])["user"]
    victory, defeat = first.get("VictoryScreen"), first.get("DefeatScreen")
    ok = victory is not None and (defeat is None or victory < defeat) and user["colorRaceTrophyCount"] >= 1
    won += ok
    print(f"seed {seed}: victory at {victory} s, first defeat at {defeat} s, "
          f"saved trophies {user['colorRaceTrophyCount']}")
needed = (len(seeds) * 9 + 9) // 10
if won < needed:
    sys.exit(f"FAIL: the built-in player won {won} of {len(seeds)} races (need {needed})")
print("1 passed, 0 failed")
PY

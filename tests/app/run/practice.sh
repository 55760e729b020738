#!/usr/bin/env bash
# A practice match through the whole game: set up from the mode popup, played
# by the built-in player to its results card, then home. Neither the victory
# nor the defeat screen opens, and the saved data is a new player's.
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in ${PRACTICE_SEEDS:-1 2}; do
  dir="$work/$seed"
  mkdir -p "$dir"
  status=0
  timeout 280 "$game" --headless --seed "$seed" --data-dir "$dir" --script "$here/practice.json" \
    >"$dir/out.txt" 2>&1 || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: seed $seed ended with exit code $status"; tail -5 "$dir/out.txt"; exit 1; }
  python3 - "$seed" "$dir/events.jsonl" "$dir/prefs.json" <<'PY' || exit 1
import json, sys
seed, events, prefs = sys.argv[1:]
opened = [json.loads(line) for line in open(events)]
opened = [r["name"] for r in opened if r["kind"] == "panel" and r["params"].get("event") == "open"]
for panel in ("VictoryScreen", "DefeatScreen", "PopupRank", "PopupUnlockProgress"):
    if panel in opened:
        sys.exit(f"FAIL: seed {seed}: {panel} opened after a practice match")
if "PopupPracticeResult" not in opened:
    sys.exit(f"FAIL: seed {seed}: no results card")
user = json.loads(json.load(open(prefs))["GameData"])["user"]
kept = {k: user[k] for k in ("level", "money", "killCount", "bestArenaKills", "showArenaGuide",
                             "freeFirstTimeRewardMap")}
fresh = {"level": 1, "money": 0, "killCount": 0, "bestArenaKills": 0, "showArenaGuide": True,
         "freeFirstTimeRewardMap": {}}
if kept != fresh:
    sys.exit(f"FAIL: seed {seed}: the practice reached the saved data: {kept}")
print(f"seed {seed}: results card, nothing saved")
PY
done
echo "1 passed, 0 failed"

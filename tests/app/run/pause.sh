#!/usr/bin/env bash
# Pause and resume by script: while the window has lost the focus or the game
# is in the background, game time and the level stand still; both go on
# where they were.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/pause.json" <<'SCRIPT'
[{"waitFor": {"panel": "MainScreen"}}, {"wait": 1}, {"tap": "field"}, {"wait": 1.5},
 {"snapshot": "playing"}, {"focus": false}, {"wait": 2}, {"snapshot": "unfocused"}, {"focus": true}, {"wait": 1},
 {"snapshot": "focused"}, {"pause": true}, {"wait": 2}, {"snapshot": "background"}, {"pause": false},
 {"wait": 1}, {"snapshot": "back"}, {"quit": true}]
SCRIPT
status=0
"$game" --headless --seed 4 --ads off --data-dir "$work" --script "$work/pause.json" >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the run ended with exit code $status"; tail -5 "$work/out.txt"; exit 1; }
python3 - "$work/events.jsonl" <<'CHECK'
import json, sys
shots = {}
for line in open(sys.argv[1]):
    record = json.loads(line)
    if record["kind"] == "snapshot":
        shots[record["name"]] = record
failed = 0
def expect(what, ok):
    global failed
    if not ok:
        failed += 1
        print("FAIL:", what)
def gap(a, b):
    return shots[b]["t"] - shots[a]["t"]
expect("the level is under way", shots["playing"]["params"].get("isGameStart") is True)
for still, before, after in (("unfocused", "playing", "focused"), ("background", "focused", "back")):
    expect(f"game time stands still while {still} ({gap(before, still):.3f} s)", gap(before, still) < 0.05)
    expect(f"real frames go by while {still}", shots[still]["frame"] - shots[before]["frame"] >= 110)
    expect(f"the player does not move while {still}",
           shots[still]["params"].get("playerPosition") == shots[before]["params"].get("playerPosition"))
    expect(f"game time goes on after {still} ({gap(still, after):.3f} s)", 0.9 < gap(still, after) < 1.1)
expect("the level goes on", shots["back"]["params"].get("isGameStart") is True)
print(f"{5 * 2 + 2 - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
CHECK

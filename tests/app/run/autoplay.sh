#!/usr/bin/env bash
# The built-in player through the whole game: ten levels from a first start,
# each ended on the real screens, and most of them won.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
events="$work/events.jsonl"
status=0
timeout 280 "$game" --headless --autoplay --seed 5 --data-dir "$work" --until levels:10 >"$work/out.txt" 2>&1 ||
  status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the run ended with exit code $status"; tail -5 "$work/out.txt"; exit 1; }

opened() { grep -c "\"kind\":\"panel\",\"name\":\"$1\",\"params\":{\"event\":\"open\"}" "$events" || true; }
won=$(opened VictoryScreen)
lost=$(opened DefeatScreen)
ranks=$(opened PopupRank)
echo "won $won, lost $lost, kill-rank popups $ranks"
failed=0
[ $((won + lost)) -ge 10 ] || { echo "FAIL: only $((won + lost)) levels ended"; failed=1; }
[ "$won" -ge 8 ] || { echo "FAIL: fewer than 8 of 10 levels won"; failed=1; }
# Every ended level goes on through the kill rank (after a win the claim, after a loss the retry).
[ "$ranks" -ge $((won + lost)) ] || { echo "FAIL: a level ended without the kill-rank popup"; failed=1; }
level=$(python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["GameData"])["user"]["level"])' \
  "$work/prefs.json")
[ "$level" -gt 1 ] || { echo "FAIL: the saved level is still $level"; failed=1; }
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
[ "$failed" -eq 0 ]

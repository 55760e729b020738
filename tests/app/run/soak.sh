#!/usr/bin/env bash
# One simulated hour of autoplay headless: no crash, resident memory that
# stops growing once the first level is over, and a store that still reads
# at the end.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
events="$work/events.jsonl"

"$game" --headless --autoplay --seed 3 --data-dir "$work" --until seconds:3600 >"$work/out.txt" 2>&1 &
pid=$!

# Resident memory (kB) once a second; the baseline is taken when the first
# level has ended (or after five game minutes, if none has by then).
game_seconds() {
  [ -s "$events" ] || return 0
  tail -n 1 "$events" | sed -n 's/^{"t":\([0-9]*\).*/\1/p'
}
level_ended() { grep -qE '"name":"(VictoryScreen|DefeatScreen)","params":\{"event":"open"\}' "$events" 2>/dev/null; }
baseline=""
peak_after=0
peak_first_half=0   # after the baseline, game time below 30 minutes
peak_second_half=0
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  now=$(game_seconds)
  if [ -n "$rss" ]; then
    if [ -z "$baseline" ]; then
      if level_ended || [ "${now:-0}" -ge 300 ]; then baseline=$rss; fi
    else
      [ "$rss" -gt "$peak_after" ] && peak_after=$rss
      if [ "${now:-0}" -lt 1800 ]; then
        [ "$rss" -gt "$peak_first_half" ] && peak_first_half=$rss
      else
        [ "$rss" -gt "$peak_second_half" ] && peak_second_half=$rss
      fi
    fi
  fi
  sleep 1
done
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the run ended with exit code $status"
  tail -5 "$work/out.txt"
  exit 1
fi

ended=$(grep -cE '"name":"(VictoryScreen|DefeatScreen)","params":\{"event":"open"\}' "$events" || true)
won=$(grep -c '"name":"VictoryScreen","params":{"event":"open"}' "$events" || true)
echo "levels ended: $ended ($won won) in $(game_seconds) game seconds"
echo "resident memory: ${baseline:-?} kB after the first level, at most ${peak_after} kB later" \
  "(${peak_first_half} kB in the first half hour, ${peak_second_half} kB in the second)"

python3 - "$work/prefs.json" <<'PY'
import json, sys
store = json.load(open(sys.argv[1]))
save = json.loads(store["GameData"])
assert save["user"]["level"] >= 1, save
print("store valid; level", save["user"]["level"])
PY

[ -n "$baseline" ] || { echo "FAIL: the run was too short to measure memory"; exit 1; }
# An hour in which not one level ends is a game that got stuck, not a soak.
[ "$ended" -ge 1 ] || { echo "FAIL: no level ended in the whole run"; exit 1; }
# Caches that fill while the later levels show new maps and themes are
# allowed a little room; a leak of a level's worth a level is not.
allowed=$((baseline + baseline / 5 + 16384))
[ "$peak_after" -le "$allowed" ] || { echo "FAIL: resident memory grew to $peak_after kB (allowed $allowed)"; exit 1; }
# Once every map and theme has been seen the memory stays put: the second
# half hour may not need more than the first (4 MB for allocator noise).
[ "$peak_second_half" -le $((peak_first_half + 4096)) ] ||
  { echo "FAIL: resident memory still grows in the second half hour"; exit 1; }
echo "1 passed, 0 failed"

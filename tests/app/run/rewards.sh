#!/usr/bin/env bash
# The meta-game's rewards through the whole binary: a new player claims day 1
# of the daily reward, spins the free spin and claims its prize; with the
# device clock a day (and an hour) on, day 2 is due and claimed. The saved
# data says so.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/first-day.json" <<'JSON'
[
  {"waitFor": {"panel": "MainScreen"}, "timeout": 30},
  {"wait": 3, "label": "the first-open ad"},
  {"snapshot": "new-player"},
  {"press": "MainScreen/OpenDailyReward"},
  {"waitFor": {"panel": "PopupDailyReward"}},
  {"wait": 0.5},
  {"press": "PopupDailyReward/Day1"},
  {"wait": 1},
  {"press": "PopupDailyReward/Claim"},
  {"wait": 2, "label": "the coins land"},
  {"press": "PopupDailyReward/Close"},
  {"wait": 1},
  {"press": "MainScreen/OpenRoulette"},
  {"waitFor": {"panel": "PopupRoulette"}},
  {"wait": 0.5},
  {"press": "PopupRoulette/spinButton"},
  {"wait": 6, "label": "the wheel turns"},
  {"press": "PopupRoulette/Claim"},
  {"wait": 2, "label": "the coins land"},
  {"press": "PopupRoulette/Close"},
  {"wait": 1},
  {"snapshot": "after-day-1"},
  {"quit": true}
]
JSON
cat > "$work/next-day.json" <<'JSON'
[
  {"waitFor": {"panel": "MainScreen"}, "timeout": 30},
  {"wait": 3, "label": "the first-open ad"},
  {"snapshot": "next-day"},
  {"press": "MainScreen/OpenDailyReward"},
  {"waitFor": {"panel": "PopupDailyReward"}},
  {"wait": 0.5},
  {"press": "PopupDailyReward/Day2"},
  {"wait": 1},
  {"press": "PopupDailyReward/Claim"},
  {"wait": 2, "label": "the coins land"},
  {"press": "PopupDailyReward/Close"},
  {"wait": 1},
  {"quit": true}
]
JSON
failed=0
run() {
  local name=$1
  shift
  local status=0
  timeout 120 "$game" --headless --seed 4 --data-dir "$work/data" "$@" >"$work/$name.txt" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name: exit code $status"
    tail -5 "$work/$name.txt"
    exit 1
  fi
}
saved() {
  python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["GameData"])["user"][sys.argv[2]])' \
    "$work/data/prefs.json" "$1"
}
check() {
  local what=$1 got=$2 want=$3
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: $got, wanted $want"
    failed=$((failed + 1))
  fi
}

run first-day --script "$work/first-day.json"
day1_money=$(saved money)
check "claims after the first day" "$(saved numDailyReward)" 1
check "spins after the first day" "$(saved numSpin)" 1
stamp=$(saved lastDailyRewardClaim)
spin=$(saved lastFreeSpinTime)
# The headless calendar starts at 2026-01-01 00:00 UTC; both were taken within the first minute.
[ "$stamp" -ge 1767225600 ] && [ "$stamp" -lt 1767225660 ] || { echo "FAIL: daily stamp $stamp"; failed=$((failed + 1)); }
[ "$spin" -ge "$stamp" ] && [ "$spin" -lt 1767225660 ] || { echo "FAIL: spin stamp $spin"; failed=$((failed + 1)); }
# Day 1 and at least the smallest slot of the wheel.
[ "$day1_money" -ge 250 ] || { echo "FAIL: money after the first day $day1_money"; failed=$((failed + 1)); }
grep -q '"name":"after-day-1".*"numSpin":1,"numDailyReward":1,' "$work/data/events.jsonl" ||
  { echo "FAIL: the snapshot does not show the claims"; failed=$((failed + 1)); }

run next-day --script "$work/next-day.json" --clock-offset 90000
check "claims after the next day" "$(saved numDailyReward)" 2
day2=$(python3 -c 'import json; print(json.load(open("'"$(dirname "$0")"'/../../../content/config/DailyRewards.json"))["prizes"][1]["coins"])')
check "money after the next day" "$(saved money)" $((day1_money + day2))
stamp2=$(saved lastDailyRewardClaim)
[ "$stamp2" -ge $((1767225600 + 86400)) ] || { echo "FAIL: next day's stamp $stamp2"; failed=$((failed + 1)); }
grep -q '"name":"next-day".*"freeSpin":true,"claimDailyReward":true' "$work/data/events.jsonl" ||
  { echo "FAIL: the next day's snapshot does not show both ready"; failed=$((failed + 1)); }

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
[ "$failed" -eq 0 ]

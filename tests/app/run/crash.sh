#!/usr/bin/env bash
# Kills the real binary with SIGKILL at random moments of headless autoplay,
# many times over (in parallel, within a time limit), and after each kill
# checks what a player would find on the next start:
#   - the store reads, and the save in it too;
#   - no save the event log recorded is missing: the log only holds a save,
#     and whatever came after it, once it is on disk, so every level the log
#     shows as won (WinLevel) or passed (LevelPass) is in the store;
#   - the game starts again from it: a short run on the same folder ends
#     normally, finds the save readable and keeps its level.
#   crash.sh GAME [KILLS] [PARALLEL] [SECONDS]   (defaults 24, 4, 240)
set -uo pipefail
game=$1
kills=${2:-24}
parallel=${3:-4}
limit=${4:-240}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
config="$(dirname "$0")/../../../content/config/GameConfig.json"
interval=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["UnlockSkinInterval"])' "$config")
export SDL_AUDIODRIVER=dummy

# One kill: SEED and the wall-clock delay in milliseconds come from the caller.
one() {
  local index=$1 seed=$2 delay=$3 dir="$work/run$1"
  "$game" --headless --autoplay --seed "$seed" --data-dir "$dir" --until seconds:3600 >/dev/null 2>&1 &
  local pid=$!
  sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! python3 - "$dir" "$interval" >"$dir.check" 2>&1 <<'PY'
import json, os, sys
folder, interval = sys.argv[1], int(sys.argv[2])
log_file = os.path.join(folder, "events.jsonl")
# A kill during the start-up can come before the log is open; then nothing can have been saved yet.
log = [json.loads(line) for line in open(log_file) if line.endswith("\n")] if os.path.exists(log_file) else []
saves = sum(1 for r in log if r["kind"] == "save")
won = [int(r["params"]["level"]) for r in log if r["name"].endswith("_WinLevel") and "level" in r["params"]]
passed = [int(r["params"]["level"]) for r in log if r["name"].endswith("_LevelPass")]
store_file = os.path.join(folder, "prefs.json")
if not os.path.exists(store_file):
    assert saves == 0, f"the log records {saves} saves but there is no store"
    print("killed before the first save")
    sys.exit(0)
store = json.load(open(store_file))
assert isinstance(store, dict), "the store is not an object"
save = json.loads(store["GameData"])
level = save["user"]["level"]
# A won level is kept as the next level; every interval-th one leads to a bonus level of the same number first.
need = max([0] + [w + (0 if w % interval == 0 else 1) for w in won] + [p + 1 for p in passed])
assert level >= need, f"the store is at level {level}, the log shows level {need} won"
print(f"level {level}, {len(won)} won, {saves} saves in the log")
PY
  then
    echo "FAIL run $index (seed $seed, killed after $delay ms): $(tail -1 "$dir.check")"
    return 1
  fi
  [ -e "$dir/prefs.json" ] || return 0
  local before
  before=$(python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["GameData"])["user"]["level"])' "$dir/prefs.json")
  if ! "$game" --headless --seed "$seed" --data-dir "$dir" --until seconds:2 >"$dir.rerun" 2>&1; then
    echo "FAIL run $index: the game does not start again after the kill: $(tail -1 "$dir.rerun")"
    return 1
  fi
  if grep -q "unreadable" "$dir/events.jsonl"; then
    echo "FAIL run $index: the restarted game found the store unreadable"
    return 1
  fi
  local after
  after=$(python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["GameData"])["user"]["level"])' "$dir/prefs.json")
  if [ "$after" -lt "$before" ]; then
    echo "FAIL run $index: the restart went back from level $before to $after"
    return 1
  fi
  rm -rf "$dir" "$dir.check" "$dir.rerun"
  return 0
}

start=$(date +%s)
done_runs=0
failed=0
index=0
RANDOM=14
while [ "$index" -lt "$kills" ] && [ $(($(date +%s) - start)) -lt "$limit" ]; do
  batch=()
  for _ in $(seq "$parallel"); do
    [ "$index" -lt "$kills" ] || break
    # Kills from the start-up to several won levels in.
    one "$index" $((RANDOM * 32768 + RANDOM)) $((200 + RANDOM % 6000)) &
    batch+=($!)
    index=$((index + 1))
  done
  for pid in "${batch[@]}"; do
    if wait "$pid"; then done_runs=$((done_runs + 1)); else failed=$((failed + 1)); fi
  done
done
echo "$done_runs passed, $failed failed ($index kills in $(($(date +%s) - start)) s)"
[ "$failed" -eq 0 ] && [ "$index" -ge 1 ]

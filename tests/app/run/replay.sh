#!/usr/bin/env bash
# Replays: a recorded run played again gives its event log byte for byte, for
# several seeds and each mode (the arena by the built-in player, starting from
# the save an earlier run left; the color race and the challenge by their
# scripts), and a replay file that cannot be played is refused with exit code
# 2 and a message naming the problem.
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
same() {  # name, recording folder, replay file
  local name=$1 dir=$2 replay=$3
  timeout 280 "$game" --headless --replay "$replay" --data-dir "$dir.again" >"$dir.again.txt" 2>&1 ||
    { echo "FAIL: $name: the replay ended with exit code $?"; tail -5 "$dir.again.txt"; exit 1; }
  cmp -s "$dir/events.jsonl" "$dir.again/events.jsonl" ||
    { echo "FAIL: $name: the replay's event log differs"; diff "$dir/events.jsonl" "$dir.again/events.jsonl" | head -5; exit 1; }
  echo "$name: $(wc -l <"$dir/events.jsonl") events replayed, $(wc -c <"$replay") bytes of replay"
}
for seed in ${REPLAY_SEEDS:-2 5}; do
  dir="$work/arena$seed"
  mkdir -p "$dir"
  # A first run leaves a save; the recorded one starts from it.
  timeout 280 "$game" --headless --seed "$seed" --data-dir "$dir" --autoplay --until wins:1 >/dev/null 2>&1
  timeout 280 "$game" --headless --seed "$seed" --data-dir "$dir" --autoplay --until seconds:150 \
    --record "$dir.replay" >/dev/null 2>&1
  same "arena, seed $seed" "$dir" "$dir.replay"
  for mode in colorrace challenge; do
    dir="$work/$mode$seed"
    mkdir -p "$dir"
    timeout 280 "$game" --headless --seed "$seed" --data-dir "$dir" --script "$here/$mode.json" \
      --record "$dir.replay" >/dev/null 2>&1
    same "$mode, seed $seed" "$dir" "$dir.replay"
  done
done

# Broken replays: refused before the game starts, naming what is wrong.
refused() {  # text, expected words in the message
  printf '%s' "$1" >"$work/broken.replay"
  local status=0
  "$game" --headless --replay "$work/broken.replay" --data-dir "$work/broken" >"$work/broken.txt" 2>&1 || status=$?
  [ "$status" -eq 2 ] || { echo "FAIL: '$1' gave exit code $status"; exit 1; }
  grep -q -- "$2" "$work/broken.txt" || { echo "FAIL: '$1': no '$2' in: $(cat "$work/broken.txt")"; exit 1; }
}
refused '[1, 2]' 'not a JSON object'
refused '{"seed": "1"}' 'not a replay'
refused '{"knockaboutReplay": 9, "seed": "1"}' 'format 9'
refused '{"knockaboutReplay": 1, "seed": 1}' 'seed:'
refused '{"knockaboutReplay": 1, "seed": "99999999999999999999"}' 'seed:'
refused '{"knockaboutReplay": 1, "seed": "1", "ads": "lots"}' 'ads:'
refused '{"knockaboutReplay": 1, "seed": "1", "until": "forever"}' 'until:'
refused '{"knockaboutReplay": 1, "seed": "1", "dataFiles": {"../x": ""}}' 'not a file of the data folder'
refused '{"knockaboutReplay": 1, "seed": "1", "script": "[{\"dance\": 1}]"}' 'step 1 has no known action'
refused '{"knockaboutReplay": 1, "seed": "1", "extra": 1}' 'unknown member "extra"'
# A window's recording: its frames and input must fit together.
frames='"frames": [[10, 1]]'
refused '{"knockaboutReplay": 1, "seed": "1", "frames": [[0, 1]]}' 'frames:'
refused '{"knockaboutReplay": 1, "seed": "1", "frames": [[5, 21]]}' 'frames:'
refused '{"knockaboutReplay": 1, "seed": "1", "input": [[0, "quit"]]}' 'needs the frames'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "input": [[10, "quit"]]}' 'after the last frame'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "input": [[3, "quit"], [2, "quit"]]}' 'frame order'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "input": [[0, "jump"]]}' 'unknown kind'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "input": [[0, "down", 0, 1]]}' 'wrong number of fields'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "input": [[0, "move", 0, 0.1, 2]]}' 'out of range'
refused '{"knockaboutReplay": 1, "seed": "1", "utcOffset": 3600}' 'needs a calendarStart'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "calendarJumps": [[10, 60]]}' 'calendarJumps:'
refused '{"knockaboutReplay": 1, "seed": "1", '"$frames"', "calendarJumps": [[2, 0]]}' 'calendarJumps:'
refused '{"knockaboutReplay": 1, "seed": "1", "display": [0, 10, false]}' 'display:'
status=0
"$game" --headless --replay "$dir.replay" --seed 4 >"$work/both.txt" 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "FAIL: --replay with --seed gave exit code $status"; exit 1; }
echo "1 passed, 0 failed"

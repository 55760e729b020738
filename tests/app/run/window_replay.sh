#!/usr/bin/env bash
# A window run's recording plays it again: window runs (SDL_VIDEODRIVER=offscreen)
# of the arena's built-in player and of the color race's and the challenge's
# scripts, for two seeds, take their platform input from window_input.txt in
# place of the mouse and keys, record themselves, and replay headless to the
# same event log (but the window's own "Drawing with" line); one stalls on the
# way and replays in a window too, to the very same log.
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
seconds=${WINDOW_REPLAY_SECONDS:-40}
runs=()
for seed in ${WINDOW_REPLAY_SEEDS:-2 5}; do
  for mode in arena colorrace challenge; do
    name="$mode$seed"
    play=(--autoplay)
    [ "$mode" = arena ] || play=(--script "$here/$mode.json")
    mkdir -p "$work/$name"
    timeout 200 "$game" --width 270 --height 480 --seed "$seed" --ads off --data-dir "$work/$name" "${play[@]}" \
      --until "seconds:$seconds" --input-script "$here/window_input.txt" --record "$work/$name.replay" \
      >"$work/$name.txt" 2>&1 &
    runs+=("$name:$!")
  done
done
# The first run stalls (stopped for 3 s, as a hidden browser tab or a phone app
# in the background is): the game stands still over it, the calendar jumps on,
# and the replay does the same.
first=${runs[0]#*:}
sleep 8
pkill -STOP -P "$first"
sleep 3
pkill -CONT -P "$first"
for run in "${runs[@]}"; do
  wait "${run#*:}" || { echo "FAIL: the window run ${run%:*} ended with exit code $?"; tail -5 "$work/${run%:*}.txt"; exit 1; }
done
without_window_lines() { grep -v '"message":"Drawing with ' "$1"; }
for run in "${runs[@]}"; do
  name=${run%:*}
  grep -q '"window": true' "$work/$name.replay" || { echo "FAIL: $name: the recording is not a window's"; exit 1; }
  grep -q '"text","Ana"' "$work/$name.replay" || { echo "FAIL: $name: the typed text was not recorded"; exit 1; }
  timeout 200 "$game" --headless --replay "$work/$name.replay" --data-dir "$work/$name.again" \
    >"$work/$name.again.txt" 2>&1 || { echo "FAIL: $name: the replay ended with exit code $?"; tail -5 "$work/$name.again.txt"; exit 1; }
  cmp -s <(without_window_lines "$work/$name/events.jsonl") "$work/$name.again/events.jsonl" ||
    { echo "FAIL: $name: the headless replay's event log differs"; diff <(without_window_lines "$work/$name/events.jsonl") "$work/$name.again/events.jsonl" | head -5; exit 1; }
  echo "$name: $(wc -l <"$work/$name/events.jsonl") events replayed headless, $(wc -c <"$work/$name.replay") bytes of replay"
done
name=${runs[0]%:*}
grep -q '"calendarJumps"' "$work/$name.replay" || { echo "FAIL: $name: the stall's calendar jump was not recorded"; exit 1; }
timeout 200 "$game" --width 270 --height 480 --replay "$work/$name.replay" --close-at-end --data-dir "$work/$name.window" \
  >"$work/$name.window.txt" 2>&1 || { echo "FAIL: $name: the window replay ended with exit code $?"; exit 1; }
cmp -s "$work/$name/events.jsonl" "$work/$name.window/events.jsonl" ||
  { echo "FAIL: $name: the window replay's event log differs"; diff "$work/$name/events.jsonl" "$work/$name.window/events.jsonl" | head -5; exit 1; }
echo "$name: replayed in a window to the same log"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The whole game on an OpenGL ES 3.0 context, as a phone or a browser draws
# it: the built-in player plays a level from a first start in a window
# (offscreen), and a frame from the middle of the level shows the arena.
set -uo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $1"
  failed=1
}

timeout 280 "$game" --gles --autoplay --ads off --seed 3 --data-dir "$work" --until levels:1 \
  --screenshot-at "5:$work/level.png" >"$work/out.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || { fail "the run ended with exit code $code"; tail -5 "$work/out.txt"; }
grep -q '"message":"Drawing with OpenGL ES 3' "$work/events.jsonl" || fail "the context is not OpenGL ES 3"
grep -Eq '"name":"(VictoryScreen|DefeatScreen)","params":\{"event":"open"\}' "$work/events.jsonl" ||
  fail "no level ended"
grep -q '"message":"Screenshot written to' "$work/events.jsonl" || fail "the frame was not written"
python3 "$here/frame_check.py" "$work/level.png" || fail "the frame does not show the arena"

"$game" --gles --headless >"$work/headless.txt" 2>&1
code=$?
[ "$code" -eq 2 ] || fail "--gles with --headless exits with $code, not 2"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
[ "$failed" -eq 0 ]

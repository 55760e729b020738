#!/usr/bin/env bash
# What a run says and keeps: --version, the headless idle notice, the
# services' chatter only with --verbose, a window that cannot be shown, and
# the window runs' kept event logs.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
  fi
}

"$game" --version >"$work/version.txt" 2>&1
check "--version names the version and the commit" grep -Eq '^knockabout [0-9]+\.[0-9]+\.[0-9]+ \(commit [^)]+\)$' "$work/version.txt"

timeout 3 "$game" --headless --data-dir "$work/idle" 2>"$work/idle.txt" >/dev/null
check "a bare headless run says it will idle and how to stop it" grep -q "idles.*Ctrl+C" "$work/idle.txt"
"$game" --headless --data-dir "$work/quiet" --until seconds:8 2>"$work/quiet.txt" >/dev/null
check "the services' chatter stays off stderr" bash -c "! grep -q 'MAX' '$work/quiet.txt'"
check "... and goes to the event log" grep -q '"message":"MAX' "$work/quiet/events.jsonl"
"$game" --headless --verbose --data-dir "$work/loud" --until seconds:8 2>"$work/loud.txt" >/dev/null
check "--verbose prints it" grep -q 'MAX' "$work/loud.txt"

# A display that does not answer: a clear refusal, quickly, not an unseen game.
# Its number is one no X server holds now (no socket, named or abstract, and no
# lock file): any fixed number may be another server's on a shared machine.
unheld_display() {
  local n
  for ((n = 500 + $$ % 400; n < 1000; n++)); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] ||
      grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
      continue
    fi
    echo "$n"
    return 0
  done
  return 1
}
if display=$(unheld_display); then
  start=$(date +%s)
  env -u SDL_VIDEODRIVER DISPLAY=":$display" WAYLAND_DISPLAY= timeout 20 "$game" --data-dir "$work/stale" >"$work/stale.txt" 2>&1
  code=$?
  took=$(($(date +%s) - start))
  check "a stale display :$display ends with exit code 2 (got $code)" test "$code" -eq 2
  check "... within a few seconds (took ${took}s)" test "$took" -le 5
  check "... and says why" grep -q "does not answer" "$work/stale.txt"
else
  check "a display number no server holds, from 500 + a share of 400 to 999" false
fi

# Window runs keep the previous logs; headless runs start a fresh one.
for run in 1 2 3; do
  "$game" --data-dir "$work/window" --until seconds:0.5 >/dev/null 2>&1
done
check "three window runs leave events.jsonl, .1 and .2" test -s "$work/window/events.jsonl" -a -s "$work/window/events.jsonl.1" -a -s "$work/window/events.jsonl.2"
"$game" --headless --data-dir "$work/quiet" --until seconds:1 >/dev/null 2>&1
check "a headless run keeps no older log" test ! -e "$work/quiet/events.jsonl.1"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

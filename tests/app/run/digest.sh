#!/usr/bin/env bash
# Pins what the game does: the digest of a seeded headless run's event log.
# Any change to play, screens, ads or saves moves it. A change that moves it
# on purpose updates digest.sha256 (the new digest is printed below) and says
# why in its commit message; a refactor must leave it alone.
set -euo pipefail
game=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --seed 3 --autoplay --until seconds:300 --data-dir "$work" >"$work/out.txt" 2>&1 ||
  { echo "FAIL: the run ended with exit code $?"; tail -5 "$work/out.txt"; exit 1; }
want=$(cut -d' ' -f1 "$here/digest.sha256")
got=$(sha256sum "$work/events.jsonl" | cut -d' ' -f1)
if [ "$got" != "$want" ]; then
  echo "FAIL: the event log of seed 3, autoplay, 300 s changed"
  echo "  pinned: $want"
  echo "  now:    $got ($(wc -l <"$work/events.jsonl") records)"
  echo "If the change is meant, put the new digest in tests/app/run/digest.sha256 and say why in the commit message."
  exit 1
fi
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Plays the same seeded headless runs with two builds of the game and compares
# their event logs byte for byte: the reference build (this machine's) and a
# build for another machine, run through its emulator or runtime (qemu for
# ARM64, node for WebAssembly).
#   compare-logs.sh REFERENCE_BINARY "EMULATOR..." OTHER_BINARY
# Environment: KNOCK_CROSS_SEEDS (default "1 2 3"), KNOCK_CROSS_SECONDS (300).
# Exit 0: every log identical; 1: some differ; 2: a run failed.
set -uo pipefail
reference=$1
emulator=$2
other=$3
seeds=${KNOCK_CROSS_SEEDS:-1 2 3}
seconds=${KNOCK_CROSS_SECONDS:-300}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each run: a name, then the game's arguments (every mode the built-in player
# can reach: the arena from the start, the side modes by their scripts).
runs=()
for seed in $seeds; do
  runs+=("arena-seed$seed|--seed $seed --autoplay --ads fill")
done
for script in "$here"/../app/run/challenge.json "$here"/../app/run/colorrace.json; do
  runs+=("$(basename "$script" .json)|--seed 7 --script $script")
done

status=0
for run in "${runs[@]}"; do
  name=${run%%|*}
  read -r -a arguments <<< "${run#*|}"
  for side in reference other; do
    mkdir -p "$work/$name-$side"
    if [ "$side" = reference ]; then
      command=("$reference")
    else
      read -r -a command <<< "$emulator"
      command+=("$other")
    fi
    if ! "${command[@]}" --headless --data-dir "$work/$name-$side" --until "seconds:$seconds" "${arguments[@]}" \
        >"$work/$name-$side.out" 2>&1; then
      echo "FAIL: $name: the $side build did not finish:"
      tail -5 "$work/$name-$side.out"
      status=2
      continue 2
    fi
  done
  a=$work/$name-reference/events.jsonl
  b=$work/$name-other/events.jsonl
  if cmp -s "$a" "$b"; then
    echo "same: $name ($(wc -l < "$a") records)"
  else
    line=$(cmp "$a" "$b" | sed -E 's/.* line ([0-9]+).*/\1/')
    echo "DIFFERENT: $name, first at record $line:"
    echo "  reference: $(sed -n "${line}p" "$a" | cut -c1-200)"
    echo "  other:     $(sed -n "${line}p" "$b" | cut -c1-200)"
    [ $status -eq 0 ] && status=1
  fi
done
exit $status

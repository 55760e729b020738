#!/usr/bin/env python3
"""Cold start of a window run: launches the game several times and reads its
"start-up: ... after S s" lines (seconds since main began) as they arrive on
stderr, together with the time since this script started the process (which
adds the program's loading before main). Prints each run and the medians;
also times headless runs to their first frame's end.

  bench/window/startup.py [--game build/app/knockabout] [--runs 7]
"""

import argparse
import re
import subprocess
import time

import window_runs

MILESTONES = ["first frame on screen", "loading screen on screen", "main screen open"]
LINE = re.compile(r"start-up: (.*) after ([0-9.]+) s")


def window_run(game, env):
    with window_runs.data_folder() as data:
        started = time.monotonic()
        process = window_runs.launch(game, env, ["--verbose", "--until", "seconds:2.5"], data)
        seen = {}
        for line in process.stderr:
            match = LINE.search(line)
            if match:
                seen[match.group(1)] = (float(match.group(2)), time.monotonic() - started)
        process.wait()
        missing = [name for name in MILESTONES if name not in seen]
        if process.returncode != 0 or missing:
            raise SystemExit(f"the run ended with exit code {process.returncode}, missing {missing}")
        return seen


def headless_run(game):
    with window_runs.data_folder() as data:
        started = time.monotonic()
        subprocess.run([game, "--headless", "--ads", "off", "--data-dir", data, "--until", "seconds:0.02"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=window_runs.default_game())
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    runs = []
    with window_runs.display() as env:
        for number in range(options.runs):
            runs.append(window_run(options.game, env))
            print(f"run {number + 1}: " + ", ".join(
                f"{name} {runs[-1][name][0]:.3f} s ({runs[-1][name][1]:.3f} s from launch)" for name in MILESTONES),
                flush=True)
    print(f"median of {options.runs} window runs at {window_runs.WIDTH}x{window_runs.HEIGHT}:")
    for name in MILESTONES:
        inside = window_runs.median([run[name][0] for run in runs])
        outside = window_runs.median([run[name][1] for run in runs])
        print(f"  {name}: {inside:.3f} s after main began, {outside:.3f} s after launch")
    headless = [headless_run(options.game) for _ in range(options.runs)]
    print(f"  headless, launch to exit after one frame: {window_runs.median(headless):.3f} s")


if __name__ == "__main__":
    main()

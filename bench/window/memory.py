#!/usr/bin/env python3
"""Resident memory of a window run: the built-in player plays for a few
minutes in a 720x1280 window with the test ads off, and this script samples
VmRSS from /proc/PID/status every few seconds, then prints the samples, the
peak and what the last sample held (mapped files such as the GL driver's code,
and anonymous memory).

  bench/window/memory.py [--game build/app/knockabout] [--seconds 300] [--every 5]
"""

import argparse
import time

import window_runs


def status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as text:
        for line in text:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                fields[name] = int(value.split()[0]) / 1024
    return fields


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=window_runs.default_game())
    parser.add_argument("--seconds", type=float, default=300, help="game seconds of autoplay")
    parser.add_argument("--every", type=float, default=5, help="seconds between samples")
    options = parser.parse_args()
    samples = []
    with window_runs.display() as env, window_runs.data_folder() as data:
        process = window_runs.launch(options.game, env, ["--autoplay", "--until", f"seconds:{options.seconds}"], data)
        started = time.monotonic()
        while process.poll() is None:
            try:
                samples.append((time.monotonic() - started, status(process.pid)))
            except (FileNotFoundError, ProcessLookupError):
                break
            print(f"{samples[-1][0]:6.1f} s  {samples[-1][1]['VmRSS']:6.1f} MB", flush=True)
            time.sleep(options.every)
        process.communicate()
    if not samples:
        raise SystemExit("the run ended before the first sample")
    peak = max(sample["VmRSS"] for _, sample in samples)
    last = samples[-1][1]
    print(f"peak {peak:.1f} MB; last {last['VmRSS']:.1f} MB: {last['RssFile']:.1f} MB mapped files, "
          f"{last['RssAnon']:.1f} MB anonymous, {last['RssShmem']:.1f} MB shared")


if __name__ == "__main__":
    main()

"""Window runs of the game for the start-up and memory benchmarks: a display
to draw on (a private Xvfb unless SDL_VIDEODRIVER or DISPLAY says otherwise)
and the game launched on it with the test ads off."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 720, 1280


def default_game():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", "build", "app", "knockabout")


@contextlib.contextmanager
def display():
    """The environment of the runs: the caller's own display or driver, else
    a private Xvfb for as long as the block lasts."""
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    if env.get("SDL_VIDEODRIVER") or env.get("DISPLAY"):
        yield env
        return
    if not shutil.which("Xvfb"):
        raise SystemExit("no display: install Xvfb (scripts/setup does) or set SDL_VIDEODRIVER=offscreen")
    number = 90 + os.getpid() % 400
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{WIDTH + 80}x{HEIGHT + 120}x24",
                               "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        env["DISPLAY"] = f":{number}"
        socket = f"/tmp/.X11-unix/X{number}"
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if server.poll() is not None or time.monotonic() > deadline:
                raise SystemExit(f"Xvfb :{number} did not start")
            time.sleep(0.05)
        yield env
    finally:
        server.terminate()
        server.wait()


def launch(game, env, args, data_dir):
    """The game in a window of WIDTH x HEIGHT with the ads off, its stderr piped."""
    command = [game, "--ads", "off", "--width", str(WIDTH), "--height", str(HEIGHT), "--data-dir", data_dir]
    return subprocess.Popen(command + list(args), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            text=True)


@contextlib.contextmanager
def data_folder():
    folder = tempfile.mkdtemp(prefix="knock-bench-")
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2

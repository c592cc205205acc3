#!/usr/bin/env python3
"""A windowed start under a virtual display: time to the first drawn frame, peak RSS
at the world menu (and how much of it is the GL driver's libraries), and main-thread
CPU while the world menu idles for 10 seconds. Medians of --runs runs.

  bench/window_start.py [--binary build/release/rollbound] [--runs 5] [--args="--show-fps"]

--args go to the game on every start: "--show-fps" gives the menu a label that changes,
"--level 1" idles in play with the level's animations running.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

GL_LIBS = ("dri", "libGL", "libEGL", "libLLVM", "gallium", "libglapi", "libvulkan", "libdrm")


def start_display():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def env_for(display, data_dir):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
    env.pop("SDL_VIDEODRIVER", None)
    return env


def first_frame_ms(binary, env, data_dir, extra):
    # --frames 1 quits right after the first frame is presented: an upper bound that includes shutdown.
    t0 = time.monotonic()
    subprocess.run([binary, "--frames", "1", "--data-dir", data_dir, *extra], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (time.monotonic() - t0) * 1000


def ticks(pid):
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def gl_rss_kb(pid):
    total, current = 0, False
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if "-" in parts[0] and len(parts) >= 5:
                current = len(parts) >= 6 and any(lib in parts[5] for lib in GL_LIBS)
            elif parts[0] == "Rss:" and current:
                total += int(parts[1])
    return total


def hwm_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def idle_run(binary, env, data_dir, extra, settle=3.0, window=10.0):
    game = subprocess.Popen([binary, "--data-dir", data_dir, *extra], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        hz = os.sysconf("SC_CLK_TCK")
        before = ticks(game.pid)
        time.sleep(window)
        cpu = (ticks(game.pid) - before) / hz / window * 100
        return cpu, hwm_kb(game.pid) / 1024, gl_rss_kb(game.pid) / 1024
    finally:
        game.terminate()
        game.wait(10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build/release/rollbound")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--args", default="", help="more arguments for the game, in one string")
    args = parser.parse_args()
    extra = args.args.split()
    xvfb, display = start_display()
    try:
        firsts, cpus, peaks, gls = [], [], [], []
        for _ in range(args.runs):
            with tempfile.TemporaryDirectory() as data:
                env = env_for(display, data)
                firsts.append(first_frame_ms(args.binary, env, data, extra))
                cpu, peak, gl = idle_run(args.binary, env, data, extra)
                cpus.append(cpu)
                peaks.append(peak)
                gls.append(gl)
        med = statistics.median
        print(f"first drawn frame (start to exit after frame 1): {med(firsts):.0f} ms")
        print(f"peak RSS at the world menu: {med(peaks):.1f} MB, of it GL driver libraries {med(gls):.1f} MB,"
              f" less those {med(peaks) - med(gls):.1f} MB")
        print(f"main-thread CPU idle at the world menu over 10 s: {med(cpus):.1f} %")
    finally:
        xvfb.terminate()
        xvfb.wait(10)


if __name__ == "__main__":
    main()

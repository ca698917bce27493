#!/usr/bin/env python3
"""Interrupts `hueloom-cli build`, `build --check` and `everything` at random
moments and counts what each signal leaves behind: sets of output files that
are neither the old set nor the new one (mixed), temporary files (and empty
ones among them), scratch folders of --check, and the exit statuses.

    tools/kill-loop/kill_loop.py HUELOOM_CLI [RUNS_PER_CASE] [SEED] [FROM-TO]

Every run starts from an output folder holding the whole old set (made from
palette A) and builds the new set (palette B), so that each file is old, new
or something else afterwards. The moment of the signal is drawn between
40 % and 105 % of a run's usual length, where the writing and the renames
are, or within FROM-TO (such as 0.8-1.0) to aim at the renames. Needs nothing but Python 3 and the program."""

import json
import os
import pathlib
import random
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

NAMES = ["bigf0-7.dat", "sky0-7.dat", "pal0-7.dat", "al0-7.dat", "fade0-7.dat", "ghost0-7.dat", "cliff0-7.dat"]
SIGNALS = {"KILL": signal.SIGKILL, "TERM": signal.SIGTERM, "INT": signal.SIGINT, "HUP": signal.SIGHUP}


def palette_bytes(seed):
    rng = random.Random(seed)
    out = bytearray()
    for i in range(256):
        out += bytes([rng.randrange(256), rng.randrange(256), rng.randrange(256), 0])
    return bytes(out)


def bmp24(width, height, pixel):
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes([b, g, r])
        line += b"\0" * (row - width * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def make_inputs(root):
    root.mkdir(parents=True, exist_ok=True)
    (root / "palA.dat").write_bytes(palette_bytes(1))
    (root / "palB.dat").write_bytes(palette_bytes(2))
    # 112 colours for BigFade, 16 for the sky: both imports take them.
    (root / "bigfade.bmp").write_bytes(bmp24(256, 1152, lambda x, y: ((y // 144) * 25 + 30, (x // 19) * 18, 90)))
    (root / "sky.bmp").write_bytes(bmp24(512, 512, lambda x, y: (200, 100 + (x // 32) * 9, 250)))
    for name, pal in (("a", "palA.dat"), ("b", "palB.dat")):
        project = {"format": 1, "palette": pal, "bigfade": "bigfade.bmp", "sky": "sky.bmp", "index": "7"}
        (root / f"{name}.hueloom").write_text(json.dumps(project))


def default_signals():
    """A shell's background job starts with SIGINT ignored, and the program
    keeps a signal it was started to ignore: the runs must take every one."""
    for sig in SIGNALS.values():
        if sig != signal.SIGKILL:
            signal.signal(sig, signal.SIG_DFL)


def run(cli, args, cwd, env=None):
    return subprocess.run([cli] + args, cwd=cwd, env=env, capture_output=True)


def read_set(folder):
    return {name: (folder / name).read_bytes() if (folder / name).is_file() else None for name in NAMES}


def command(kind, root, out, cli):
    if kind == "everything":
        return [cli, "everything", "--palette", str(root / "palB.dat"), "--bigfade", str(root / "bigfade.bmp"),
                "--sky", str(root / "sky.bmp"), "--index", "7", "--out", str(out)]
    if kind == "check":
        return [cli, "build", "--check", "--out", str(out), str(root / "b.hueloom")]
    return [cli, "build", "--out", str(out), str(root / "b.hueloom")]


def usual_length(argv, env, cwd, out, old):
    times = []
    for _ in range(5):
        reset(out, old)
        start = time.monotonic()
        subprocess.run(argv, cwd=cwd, env=env, capture_output=True)
        times.append(time.monotonic() - start)
    return statistics.median(times)


def reset(out, files):
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    for name, data in files.items():
        (out / name).write_bytes(data)


def classify(out, old, new):
    states = []
    for name in (n for n in NAMES if old[n] != new[n]):
        path = out / name
        data = path.read_bytes() if path.is_file() else None
        states.append("old" if data == old[name] else "new" if data == new[name] else
                      "missing" if data is None else "other")
    return states


def main():
    cli = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 26)
    low, high = (float(x) for x in (sys.argv[4] if len(sys.argv) > 4 else "0.4-1.05").split("-"))
    work = pathlib.Path(tempfile.mkdtemp(prefix="kill-loop-"))
    root = work / "inputs"
    make_inputs(root)
    tmp = work / "tmp"
    tmp.mkdir()
    env = dict(os.environ, TMPDIR=str(tmp))
    sets = {}
    for name in ("a", "b"):
        folder = work / ("set-" + name)
        done = run(cli, ["build", "--out", str(folder), str(root / f"{name}.hueloom")], work)
        if done.returncode != 0:
            sys.exit("cannot make set " + name + ": " + done.stderr.decode())
        sets[name] = read_set(folder)
    old, new = sets["a"], sets["b"]
    # A file both sets share (the sky's bytes, once its colours are added to
    # either palette) tells nothing about which set stands.
    same = [n for n in NAMES if old[n] == new[n]]
    print("files alike in both sets, not counted:", " ".join(same) or "none")
    out = work / "out"
    print(f"{'command':<11} {'signal':<5} {'runs':>5} {'hit':>5} {'mixed':>6} {'old':>5} {'new':>5} "
          f"{'tmp':>4} {'tmp0':>5} {'scratch':>8}  exit statuses")
    for kind in ("build", "everything", "check"):
        argv = command(kind, root, out, cli)
        length = usual_length(argv, env, work, out, old)
        for sig_name, sig in SIGNALS.items():
            counts = {"hit": 0, "mixed": 0, "old": 0, "new": 0, "tmp": 0, "tmp0": 0, "scratch": 0}
            statuses = {}
            for _ in range(runs):
                reset(out, old)
                for leftover in tmp.iterdir():
                    shutil.rmtree(leftover, ignore_errors=True)
                process = subprocess.Popen(argv, cwd=work, env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, preexec_fn=default_signals)
                time.sleep(rng.uniform(low, high) * length)
                hit = process.poll() is None
                if hit:
                    process.send_signal(sig)
                status = process.wait()
                counts["hit"] += hit
                key = f"sig{-status}" if status < 0 else str(status)
                statuses[key] = statuses.get(key, 0) + 1
                states = classify(out, old, new)
                if all(s == "old" for s in states):
                    counts["old"] += 1
                elif all(s == "new" for s in states):
                    counts["new"] += 1
                else:
                    counts["mixed"] += 1
                temporaries = list(work.rglob(".hueloom-*.tmp"))
                counts["tmp"] += bool(temporaries)
                counts["tmp0"] += any(t.stat().st_size == 0 for t in temporaries)
                counts["scratch"] += any(tmp.iterdir())
                for t in temporaries:
                    t.unlink()
            print(f"{kind:<11} {sig_name:<5} {runs:>5} {counts['hit']:>5} {counts['mixed']:>6} {counts['old']:>5} "
                  f"{counts['new']:>5} {counts['tmp']:>4} {counts['tmp0']:>5} {counts['scratch']:>8}  "
                  + " ".join(f"{k}:{v}" for k, v in sorted(statuses.items())), flush=True)
        print(f"{kind}: usual length {length * 1000:.0f} ms", flush=True)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Feeds `hueloom-cli build` (and `build --check`) hostile project files and
mod folders, and prints for each case the exit status (a negative one is the
signal that ended it), the lines and bytes on standard error, and what was
written where it must not be.

    tools/kill-loop/probe.py HUELOOM_CLI

Needs nothing but Python 3 and the program; kill_loop.py makes the inputs."""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import kill_loop  # noqa: E402


def nested(depth, arrays):
    opening, closing = ("[", "]") if arrays else ('{"a":', "}")
    return opening * depth + "1" + closing * depth


HEAD = '{"format": 1, "palette": "palA.dat", "index": "3"'
PROJECTS = {
    "window nested 60,000 deep": HEAD + ', "window": ' + nested(60000, False) + "}",
    "opacity nested 100,000 deep": HEAD + ', "opacity": ' + nested(100000, True) + "}",
    "NUL inside a name": '{"format": 1, "palette": "palA.dat\\u0000zzz", "index": "3"}',
    "a name that is only NUL": '{"format": 1, "palette": "\\u0000", "index": "3"}',
    "bytes after the value": HEAD + "}\0garbage",
    "duplicate keys": HEAD + ', "opacity": 10, "opacity": 20}',
    "a 5000-letter name": '{"format": 1, "palette": "' + "n" * 5000 + '", "index": "3"}',
    "a backslash": '{"format": 1, "palette": "sub\\\\palA.dat", "index": "3"}',
    "a 1 MB opacity text": HEAD + ', "opacity": "' + "9" * (1 << 20) + '"}',
}


def run(argv, cwd, **kwargs):
    done = subprocess.run(argv, cwd=cwd, capture_output=True, **kwargs)
    return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")


def show(name, status, out, err, note=""):
    lines = err.count("\n")
    print(f"  {name:<40} exit {status:>4}  stderr {lines:>2} lines {len(err):>8} bytes  {note}", flush=True)


def projects(cli, root):
    print("hostile project files (build --check, then build):")
    for name, text in PROJECTS.items():
        (root / "p.hueloom").write_bytes(text.encode())
        for check in (True, False):
            shutil.rmtree(root / "output-files", ignore_errors=True)
            argv = [cli, "build"] + (["--check"] if check else []) + ["p.hueloom"]
            status, out, err = run(argv, root)
            wrote = (root / "output-files").exists() and any((root / "output-files").iterdir())
            show(("--check " if check else "") + name, status, out, err, "WROTE FILES" if wrote else "")


def mod_folder(root, arrange):
    mod = root / "mod"
    shutil.rmtree(mod, ignore_errors=True)
    (mod / "proj" / "output-files").mkdir(parents=True)
    shutil.copy(root / "palA.dat", mod / "proj" / "palA.dat")
    (mod / "proj" / "p.hueloom").write_text(json.dumps({"format": 1, "palette": "palA.dat", "index": "3"}))
    (mod / "victim.txt").write_bytes(b"private")
    os.chmod(mod / "victim.txt", 0o600)
    return arrange(mod)


def links(cli, root):
    print("a build writes only inside its output folder (files written or replaced outside):")

    def link(mod):
        os.symlink("../../victim.txt", mod / "proj" / "output-files" / "pal0-3.dat")
        return ["build", "proj/p.hueloom"]

    def dangling(mod):
        os.symlink("../../autostart.desktop", mod / "proj" / "output-files" / "fade0-3.dat")
        return ["build", "proj/p.hueloom"]

    def folder(mod):
        (mod / "elsewhere").mkdir()
        shutil.rmtree(mod / "proj" / "output-files")
        os.symlink("../elsewhere", mod / "proj" / "output-files")
        return ["build", "proj/p.hueloom"]

    def hard(mod):
        os.link(mod / "victim.txt", mod / "proj" / "output-files" / "al0-3.dat")
        return ["build", "proj/p.hueloom"]

    def itself(mod):
        os.rename(mod / "proj" / "p.hueloom", mod / "proj" / "pal0-3.dat")
        return ["build", "--out", "proj", "proj/pal0-3.dat"]

    for name, arrange in (("a link where pal0-3.dat goes", link), ("a dangling link", dangling),
                          ("output-files a link", folder), ("a hard link", hard),
                          ("the project among the outputs", itself)):
        args = mod_folder(root, arrange)
        mod = root / "mod"
        status, out, err = run([cli] + args, mod)
        outside = []
        if (mod / "victim.txt").read_bytes() != b"private":
            outside.append("victim.txt replaced")
        if (mod / "autostart.desktop").exists():
            outside.append("autostart.desktop made")
        if (mod / "elsewhere").exists() and any((mod / "elsewhere").iterdir()):
            outside.append(f"{len(list((mod / 'elsewhere').iterdir()))} files in the link's target")
        if (mod / "proj" / "pal0-3.dat").exists() and (mod / "proj" / "pal0-3.dat").stat().st_size == 1024 \
                and name.startswith("the project"):
            outside.append("the project replaced by a palette")
        show(name, status, out, err, ", ".join(outside) or "nothing outside")


def streams(cli, root):
    print("messages where they belong:")
    status, out, err = run([cli, "everything", "--palette", "palA.dat", "--index", "x" * 300], root)
    show("300-letter index: stderr", status, out, err,
         f"{err.count('could not write')} failure lines on stderr, {out.count('Generated')} 'Generated' lines")
    shutil.rmtree(root / "output-files", ignore_errors=True)
    kill_loop.reset(root / "full", {})
    (root / "full" / "old").write_text("")
    status, out, err = run(["bash", "-c", f"ulimit -f 100; exec {cli} everything --palette palB.dat --bigfade "
                                          "bigfade.bmp --sky sky.bmp --index 3 --out full"], root)
    written = sorted(p.name for p in (root / "full").iterdir() if p.name != "old")
    show("a full disk (file-size limit 100 KB)", status, out, err, f"files put in place: {len(written)} {written}")
    (root / "few.bmp").write_bytes(kill_loop.bmp24(256, 1152, lambda x, y: ((y // 144) * 25, (x // 128) * 9, 4)))
    status, out, err = run([cli, "everything", "--palette", "palA.dat", "--bigfade", "few.bmp", "--index", "3",
                            "--out", "few"], root)
    show("BigFade of 16 colours", status, out, err, err.strip().splitlines()[-1][:90])
    status, out, err = run(["bash", "-c", f"exec {cli} everything --palette <(cat palA.dat) --bigfade "
                                          "<(cat bigfade.bmp) --index 3 --out piped"], root)
    show("BigFade from a pipe", status, out, err, (err.strip().splitlines() or ["ok"])[-1][:90])


def main():
    cli = os.path.abspath(sys.argv[1])
    root = pathlib.Path(tempfile.mkdtemp(prefix="probe-"))
    kill_loop.make_inputs(root)
    projects(cli, root)
    links(cli, root)
    streams(cli, root)
    shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()

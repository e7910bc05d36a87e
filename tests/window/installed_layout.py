#!/usr/bin/env python3
"""cmake --install into a prefix of its own: the programs, the caption files, the desktop entry
and the icon land where they belong, and the window started from there finds its captions (the
installed Strings.ini when there is none beside the executable, one beside it first) and draws
its pictures.

    installed_layout.py BUILD_FOLDER SOURCE_FOLDER
"""

import os
import shutil
import subprocess
import sys
import tempfile

EXPECTED = ["bin/ejview", "bin/ejcli", "share/ejview/Strings.ini", "share/ejview/Strings.pl.ini",
            "share/applications/ejview.desktop", "share/icons/hicolor/scalable/apps/ejview.svg"]


def captions_line(ejview):
    done = subprocess.run([ejview, "--version"], capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    lines = done.stdout.splitlines()
    return done.returncode, lines[1] if len(lines) > 1 else ""


def main():
    build, source = sys.argv[1:3]
    failures = []
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                       capture_output=True)
        failures += ["missing " + path for path in EXPECTED
                     if not os.path.isfile(os.path.join(prefix, path))]
        ejview = os.path.join(prefix, "bin", "ejview")
        installed = os.path.join(prefix, "share", "ejview", "Strings.ini")
        shutil.copy(os.path.join(source, "docs", "Strings.pl.ini"), installed)
        status, line = captions_line(ejview)
        if (status, line) != (0, "captions: " + installed):
            failures.append("the installed captions are not read: %d %r" % (status, line))
        beside = os.path.join(prefix, "bin", "Strings.ini")
        shutil.copy(os.path.join(source, "docs", "Strings.ini"), beside)
        status, line = captions_line(ejview)
        if (status, line) != (0, "captions: " + beside):
            failures.append("Strings.ini beside the program does not come first: %r" % line)
        shot = os.path.join(prefix, "window.png")
        done = subprocess.run([ejview, "--screenshot", shot,
                               os.path.join(source, "samples", "journal")],
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                              capture_output=True, timeout=120)
        if done.returncode != 0 or not os.path.isfile(shot):
            failures.append("the installed window does not start: %r" % done.stderr[-300:])
        pictures = os.path.join(prefix, "pictures")
        done = subprocess.run([ejview, "--pictures", pictures, "--size", "1x1", "--captions",
                               os.path.join(source, "docs", "Strings.pl.ini"),
                               os.path.join(source, "samples", "journal")],
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                              capture_output=True, timeout=300)
        drawn = sorted(os.listdir(pictures)) if os.path.isdir(pictures) else []
        if done.returncode != 0 or "items-after-search.png" not in drawn or len(drawn) < 10:
            failures.append("--pictures does not draw every state: %d %r %r"
                            % (done.returncode, drawn, done.stderr[-300:]))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""ejview where there is no display: one line that says what to run instead, exit status 1, no
abort and none of the toolkit's own messages; with no display at all and with one that cannot be
reached.

    no_display.py EJVIEW
"""

import os
import subprocess
import sys

EXPECTED = ("ejview: there is no display to open the window on. Use ejcli for the same results "
            "as text, or draw the window into a picture: QT_QPA_PLATFORM=offscreen ejview "
            "--screenshot FILE.png [REPORT_FOLDER]\n")


def main():
    ejview = sys.argv[1]
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    failures = 0
    for what, extra in (("no display", {}), ("a display that cannot be reached",
                                             {"DISPLAY": ":97"})):
        done = subprocess.run([ejview], env=dict(base, **extra), capture_output=True, timeout=60)
        stderr = done.stderr.decode("utf-8", "replace")
        if done.returncode != 1 or stderr != EXPECTED or done.stdout:
            failures += 1
            print("%s: exit %d, stderr %r" % (what, done.returncode, stderr))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs the examples of the README and of docs/ as a reader would type them, with ejcli on the
PATH as the README says, in a scratch folder that sees the checkout's samples/:

- a block of one ejcli command and the lines it prints must print those lines ("..." stands for
  the rest of a longer output);
- a block of commands only (an export loaded into SQLite) must succeed, and print the same when it
  is run a second time.

    check_examples.py EJCLI_FOLDER SOURCE_FOLDER WORK_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys

DOCUMENTS = ("README.md", "docs/export-tables.md")
SCRIPT_COMMANDS = ("cd ", "sqlite3 ")


def blocks(text):
    """The code blocks of a Markdown text: indented by four blanks, or fenced by ```."""
    found, current, fenced = [], [], False
    for line in text.splitlines():
        if line.startswith("```"):
            if fenced:
                found.append(current)
            current, fenced = [], not fenced
        elif fenced:
            current.append(line)
        elif line.startswith("    ") and (current or line.strip()):
            current.append(line[4:])
        else:
            if current:
                found.append(current)
            current = []
    if current:
        found.append(current)
    return [[line.rstrip() for line in block] for block in found]


def is_example(block):
    """A block that starts with an ejcli command, not a synopsis with placeholders."""
    first = block[0]
    return first.startswith("ejcli ") and not re.search(r"\b[A-Z_]{4,}\b|\[", first)


def run(command, work, env):
    return subprocess.run(["bash", "-euo", "pipefail", "-c", command], cwd=work, env=env,
                          capture_output=True, text=True, timeout=300)


def check_output_example(block, work, env):
    done = run(block[0], work, env)
    if done.returncode != 0:
        return "exit status %d: %s" % (done.returncode, done.stderr.strip())
    printed = done.stdout.splitlines()
    expected = block[1:]
    if "..." in expected:
        expected = expected[:expected.index("...")]
        printed = printed[:len(expected)]
    if printed != expected:
        return "prints\n    %s\nwhere the example shows\n    %s" % (
            "\n    ".join(printed[:10]), "\n    ".join(expected))
    return None


def check_script(block, work, env):
    outputs = []
    for _ in range(2):
        done = run("\n".join(block), work, env)
        if done.returncode != 0:
            return "exit status %d: %s" % (done.returncode, done.stderr.strip())
        outputs.append(done.stdout)
    if outputs[0] != outputs[1]:
        return "a second run prints otherwise:\n%s\nthen\n%s" % (outputs[0], outputs[1])
    return None


def main():
    ejcli_folder, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    os.symlink(os.path.join(source, "samples"), os.path.join(work, "samples"))
    env = dict(os.environ, PATH=ejcli_folder + os.pathsep + os.environ.get("PATH", ""))
    problems, count = [], 0
    for document in DOCUMENTS:
        with open(os.path.join(source, document), encoding="utf-8") as file:
            text = file.read()
        for block in blocks(text):
            if not is_example(block):
                continue
            count += 1
            script = any(line.startswith(SCRIPT_COMMANDS) for line in block)
            problem = (check_script if script else check_output_example)(block, work, env)
            if problem:
                problems.append("%s: %s\n  %s" % (document, block[0], problem))
    for problem in problems:
        print("EXAMPLE FAILS: " + problem)
    print("%d examples run, %d fail" % (count, len(problems)))
    return 1 if problems or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

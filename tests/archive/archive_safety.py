#!/usr/bin/env python3
"""ejcli archive of a generated report folder: read-only, it archives into a folder that every
command reads as it reads the cards; and when things go wrong: killed in the middle, a disk that
takes no more, files changed on the card and in the archive by hand. Checks that no journal file
of the archive is ever a part of its card's file, that every SHA256SUMS stays true (`sha256sum -c`
where there is one), that the next run completes the archive, and that verify names what was
changed.

    archive_safety.py EJCLI GENERATE_JOURNAL WORK_FOLDER
"""
import os
import resource
import shutil
import signal
import subprocess
import sys
import time


def journal_files(folder):
    """The day files and histories under a report folder, relative to it."""
    found = []
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".day") or name == "Historia.dat":
                found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(found)


def read(path):
    with open(path, "rb") as data:
        return data.read()


def whole_files(source, archive):
    """Faults: archived journal files that are not their card file's bytes."""
    return ["%s: not the card's bytes" % rel for rel in journal_files(archive)
            if read(os.path.join(archive, rel)) != read(os.path.join(source, rel))]


def true_sums(archive):
    """Faults: card folders whose SHA256SUMS sha256sum does not confirm."""
    faults = []
    if shutil.which("sha256sum") is None:
        return faults
    for card in sorted(os.listdir(archive)):
        folder = os.path.join(archive, card)
        if os.path.isfile(os.path.join(folder, "SHA256SUMS")):
            done = subprocess.run(["sha256sum", "--quiet", "-c", "SHA256SUMS"], cwd=folder,
                                  capture_output=True)
            if done.returncode != 0:
                faults.append("%s: SHA256SUMS not true: %r" % (card, done.stdout[-200:]))
    return faults


def run(ejcli, *args, limit=None):
    def prepare():
        if limit is not None:
            # A file may not grow past `limit` bytes: writing more fails as on a full disk.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.run([ejcli] + list(args), capture_output=True, timeout=300,
                          preexec_fn=prepare)


def completes(ejcli, source, archive, what):
    faults = []
    again = run(ejcli, "archive", source, archive)
    if again.returncode != 0:
        faults.append("%s: the next run ends %d: %r" % (what, again.returncode, again.stderr))
    verified = run(ejcli, "verify", archive)
    if verified.returncode != 0:
        faults.append("%s: verify ends %d: %r" % (what, verified.returncode,
                                                   verified.stdout[:300]))
    if journal_files(archive) != journal_files(source):
        faults.append(what + ": the archive does not hold every journal file")
    return faults + true_sums(archive)


def killed(ejcli, source, work):
    """SIGKILL at later and later moments until one falls in the middle of the run."""
    total = len(journal_files(source))
    for delay in [0.005 * 2 ** i for i in range(10)]:
        archive = os.path.join(work, "killed")
        shutil.rmtree(archive, ignore_errors=True)
        process = subprocess.Popen([ejcli, "archive", source, archive],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(delay)
        process.kill()
        process.wait()
        done = len(journal_files(archive)) if os.path.isdir(archive) else 0
        if 0 < done < total:
            print("killed after %d of %d files" % (done, total))
            return (whole_files(source, archive) + true_sums(archive) +
                    completes(ejcli, source, archive, "after the kill"))
    return ["never killed in the middle of a run"]


def full_disk(ejcli, source, work):
    archive = os.path.join(work, "full")
    sizes = sorted(os.path.getsize(os.path.join(source, rel)) for rel in journal_files(source))
    limit = sizes[len(sizes) // 2]
    done = run(ejcli, "archive", source, archive, limit=limit)
    first = done.stderr.decode("utf-8", "replace").split("\n")[0]
    faults = []
    if done.returncode != 1 or not first.startswith('Cannot create file "' + archive):
        faults.append("full disk: exit %d, %r" % (done.returncode, first))
    leftovers = [os.path.join(root, name) for root, _, files in os.walk(archive)
                 for name in files if name.endswith(".new")]
    if leftovers:
        faults.append("full disk: files left beside their names: %r" % leftovers[:3])
    faults += whole_files(source, archive) + true_sums(archive)
    return faults + completes(ejcli, source, archive, "after the full disk")


def changed_by_hand(ejcli, source, work):
    archive = os.path.join(work, "changed")
    run(ejcli, "archive", source, archive)
    days = [rel for rel in journal_files(source) if rel.endswith(".day")]
    faults = []
    # A closed day file changed on the card: exit 3, named, the archived copy untouched.
    card_file = os.path.join(source, days[0])
    kept = read(os.path.join(archive, days[0]))
    with open(card_file, "ab") as data:
        data.write(b"CHANGED\r\n")
    done = run(ejcli, "archive", source, archive)
    if done.returncode != 3 or ("changed\t" + days[0]).encode() not in done.stdout:
        faults.append("a changed card file: exit %d, %r" % (done.returncode, done.stdout[:200]))
    if read(os.path.join(archive, days[0])) != kept:
        faults.append("a changed card file was written over its archived copy")
    # Changed, removed and added in the archive by hand: verify says which.
    with open(os.path.join(archive, days[1]), "r+b") as data:
        data.write(b"X")
    os.remove(os.path.join(archive, days[2]))
    added = os.path.join(os.path.dirname(os.path.join(archive, days[3])), "9999.day")
    with open(added, "wb") as data:
        data.write(b"added")
    done = run(ejcli, "verify", archive)
    for check, rel in (("changed", days[1]), ("missing", days[2]),
                       ("unlisted", os.path.relpath(added, archive))):
        if done.returncode != 3 or (check + "\t" + rel).encode() not in done.stdout:
            faults.append("verify does not say %s %s: %r" % (check, rel, done.stdout[:300]))
    return faults


def read_alike(ejcli, source, work):
    """Archived from a read-only card folder, the archive reads as the card does in every command,
    and a second run copies nothing."""
    archive = os.path.join(work, "alike")
    for root, dirs, files in os.walk(source):
        for name in dirs + files:
            os.chmod(os.path.join(root, name), 0o555 if name in dirs else 0o444)
    try:
        first = run(ejcli, "archive", source, archive)
        again = run(ejcli, "archive", source, archive)
    finally:
        for root, dirs, files in os.walk(source):
            for name in dirs + files:
                os.chmod(os.path.join(root, name), 0o755 if name in dirs else 0o644)
    faults = []
    if first.returncode != 0:
        faults.append("archive of a read-only folder ends %d: %r" % (first.returncode, first.stderr))
    if not again.stdout.decode().rstrip("\n").split("\n")[-1].startswith("0 copied, 0 grew, "):
        faults.append("a second run copies: %r" % again.stdout[-200:])
    now = ["--now", "12.12.2026 09:05"]
    for args in (["cards"], ["range"], ["search", "--vat", "C"], ["report", "--by", "month"] + now,
                 ["find", "--ecr", "all", "--total-min", "100"], ["audit", "--ecr", "all"],
                 ["stats", "--ecr", "all", "--by", "month"], ["history", "--card", "001"]):
        card, kept = (run(ejcli, args[0], folder, *args[1:]) for folder in (source, archive))
        if (card.returncode, card.stdout, card.stderr) != (kept.returncode, kept.stdout,
                                                           kept.stderr):
            faults.append("ejcli %s reads the archive otherwise" % " ".join(args))
    return faults


def main():
    ejcli, generate, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    source = os.path.join(work, "cards")
    subprocess.run([generate, "medium", source], check=True, capture_output=True)
    faults = []
    for check in (read_alike, killed, full_disk, changed_by_hand):
        found = check(ejcli, source, work)
        print("%-20s %s" % (check.__name__, "ok" if not found else "FAULT"))
        faults += found
    shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

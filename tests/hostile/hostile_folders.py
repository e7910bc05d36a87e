#!/usr/bin/env python3
"""Runs ejcli on report folders a hostile or unlucky user could hand it, and checks that each run
ends in time with a sound result or a clear message naming the file, writes nothing on standard
output when it fails, stays within a small multiple of its input in memory, and leaves the report
folder exactly as it was; and that archiving each folder keeps only its journal, reached without
following a link out of it.

    hostile_folders.py EJCLI WORK_FOLDER
"""
import hashlib
import os
import resource
import shutil
import subprocess
import sys
import time

DASHES = b" " + b"\x96" * 40 + b" "
NIP = b"       NIP: 111-222-33-44"


def line(text):
    return text + b"\r\n"


def date_line(date=b"12-05-2014", number=b"7"):
    return date + b" " * (42 - len(date) - len(number)) + number


RECEIPT = (line(NIP) + line(date_line()) + line(b"        PARAGON FISKALNY - KOPIA") +
           line(b"CHLEB" + b" " * 19 + b"1x3.00      3.00 A"))


def daily_report(sales=(b"10.00",), date=b"12-05-2014"):
    body = [b"", NIP, date_line(date, b"101"), b"         KOPIA ELEKTRONICZNA",
            b"      R A P O R T   F I S K A L N Y",
            b"              D O B O W Y", DASHES, date_line(date, b"Nr 0001"),
            b"PTU A" + b" " * 31 + b"23.00%", DASHES]
    body += [b"SPRZED.OPOD.PTU A" + b" " * (25 - len(amount)) + amount for amount in sales]
    body += [DASHES]
    return b"".join(line(l) for l in body)


CARD = "ABC12345678.001"
DAY = CARD + "/2014/05/12/"


class Folder:
    """A report folder under construction."""

    def __init__(self, root, name):
        self.path = os.path.join(root, name)
        os.makedirs(self.path)

    def file(self, relative, data):
        path = os.path.join(self.path, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
        return path

    def sized(self, relative, chunk, size):
        path = os.path.join(self.path, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            for _ in range(size // len(chunk)):
                out.write(chunk)
        return path

    def folder(self, relative):
        path = os.path.join(self.path, relative)
        os.makedirs(path, exist_ok=True)
        return path

    def fifo(self, relative):
        path = os.path.join(self.path, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.mkfifo(path)
        return path

    def link(self, relative, target):
        path = os.path.join(self.path, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.symlink(target, path)
        return path


MB = 1024 * 1024

INDEXING = ("range", "search", "report")


# Each case: name, builder, what stderr's first line must hold when ejcli fails ("" for any
# message; None when every command must succeed), and the commands that must fail.
def build_cases():
    cases = []

    def case(name, expect="", failing=INDEXING):
        def register(build):
            cases.append((name, build, expect, failing if expect is not None else ()))
            return build
        return register

    @case("a pipe named Historia.dat", None)
    def _(f):
        f.fifo(CARD + "/Historia.dat")
        f.file(DAY + "0001.day", daily_report())

    @case("a pipe named like a day file", "0002.day")
    def _(f):
        f.file(DAY + "0001.day", daily_report())
        f.fifo(DAY + "0002.day")

    @case("a folder named Historia.dat", None)
    def _(f):
        f.folder(CARD + "/Historia.dat/inside")
        f.file(DAY + "0001.day", daily_report())

    @case("a folder named like a day file", None)
    def _(f):
        f.file(DAY + "0001.day", daily_report())
        f.folder(DAY + "0002.day")

    @case("a day file that is a device", "0002.day")
    def _(f):
        f.file(DAY + "0001.day", daily_report())
        f.link(DAY + "0002.day", "/dev/zero")

    @case("a day file named abc.day", "abc")
    def _(f):
        f.file(DAY + "abc.day", daily_report())

    @case("a day file number past 32 bits", "4294967296")
    def _(f):
        f.file(DAY + "4294967296.day", daily_report())

    @case("a day file name holding a line break", "\\x0A")
    def _(f):
        f.file(DAY + "00\n01.day", daily_report())

    @case("receipts that never end, 4 MB", None)
    def _(f):
        f.sized(DAY + "0001.day", RECEIPT, 4 * MB)

    @case("nested receipts closed once at the end, 2 MB", None)
    def _(f):
        f.file(DAY + "0001.day", RECEIPT * (2 * MB // len(RECEIPT)) + line(DASHES) +
               line(b"S U M A   PLN       3.00") + line(b"000001/001"))

    @case("sales past the amount range", "Integer overflow")
    def _(f):
        f.file(DAY + "0001.day", daily_report((b"900000000000000.00", b"900000000000000.00")))

    @case("daily sales whose sum over the card overflows", "Integer overflow", ("report",))
    def _(f):
        f.file(DAY + "0001.day", daily_report((b"600000000000000.00",)))
        f.file(CARD + "/2014/05/13/0002.day",
               daily_report((b"600000000000000.00",), b"13-05-2014"))

    @case("a 20 MB history of empty lines", None)
    def _(f):
        f.sized(CARD + "/Historia.dat", b"\r\n" * 4096, 20 * MB)
        f.file(DAY + "0001.day", daily_report())

    @case("a 50 MB day file of empty lines", None)
    def _(f):
        f.sized(DAY + "0001.day", b"\r\n" * 4096, 50 * MB)

    @case("a 20 MB day file of one line", None)
    def _(f):
        f.sized(DAY + "0001.day", b"X" * 4096, 20 * MB)

    @case("a 5 GB sparse day file", "0001.day")
    def _(f):
        path = f.file(DAY + "0001.day", b"")
        os.truncate(path, 5 * 1024 * MB)

    @case("garbage bytes", None)
    def _(f):
        f.file(DAY + "0001.day", os.urandom(MB).replace(b"\n", b"\r\n"))

    @case("NUL bytes", None)
    def _(f):
        f.sized(DAY + "0001.day", b"\0" * 4096, MB)

    @case("a day file with CR line ends only", None)
    def _(f):
        f.file(DAY + "0001.day", (RECEIPT + daily_report()).replace(b"\r\n", b"\r"))

    @case("a day file cut in the middle of its report", None)
    def _(f):
        report = daily_report()
        f.file(DAY + "0001.day", RECEIPT + report[:report.find(b"D O B O W Y") + 5])

    @case("an empty day file", None)
    def _(f):
        f.file(DAY + "0001.day", b"")

    @case("a folder link that loops", None)
    def _(f):
        f.file(DAY + "0001.day", daily_report())
        f.link(CARD + "/2015", ".")
        f.link(CARD + "/2014/loop", "loop")

    @case("a card folder linking to the report folder", None)
    def _(f):
        f.file(DAY + "0001.day", daily_report())
        f.link("ABC12345678.002", ".")

    @case("20,000 day files in one folder", None)
    def _(f):
        report = daily_report()
        for number in range(1, 20001):
            f.file(DAY + "%05d.day" % number, report)

    @case("odd card and folder names", None)
    def _(f):
        f.file("ABC12345678.0 1/2014/05/12/0001.day", daily_report())
        f.file("ABC12345678.ĄĘ/2014/05/12/0001.day", daily_report())
        f.file("ABC12345678." + "9" * 200 + "/2014/05/12/0001.day", daily_report())
        f.file(".ABC12345678.001/2014/05/12/0001.day", daily_report())
        f.file("ABC12345678.001/2014/05/12/ 0001.day", daily_report())

    @case("a history of binary bytes", None)
    def _(f):
        f.file(CARD + "/Historia.dat", bytes(range(256)) * 64)
        f.file(DAY + "0001.day", daily_report())

    @case("a report heading on the last line", None)
    def _(f):
        f.file(DAY + "0001.day", RECEIPT + line(b"") + line(NIP) + line(date_line()) +
               line(b"      R A P O R T   F I S K A L N Y"))

    return cases


def snapshot(folder):
    """Names, kinds, sizes, times and contents of everything in the folder."""
    state = {}
    for root, dirs, files in os.walk(folder, followlinks=False):
        for name in dirs + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            digest = ""
            if os.path.isfile(path) and not os.path.islink(path) and info.st_size < 64 * MB:
                with open(path, "rb") as data:
                    digest = hashlib.sha1(data.read()).hexdigest()
            state[path] = (info.st_mode, info.st_size, info.st_mtime_ns, digest)
    return state


def input_bytes(folder):
    total = 0
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            if os.path.isfile(path) and not os.path.islink(path):
                total += min(os.path.getsize(path), 64 * MB)  # a sparse file is not read
    return total


def address_space_limit(budget):
    """The run may not even reserve more than its budget: a reservation in proportion to the
    lines of a file (not to what they hold) fails under it."""
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (budget, budget))
    return limit


def run(ejcli, args, budget, limit_seconds=20):
    """(status, stdout, stderr) of one ejcli run; status None when it did not end in time."""
    # One malloc arena per thread would reserve 64 MB of address space each on a many-core
    # machine; two are enough for the limit to measure the program, not the allocator.
    process = subprocess.Popen([ejcli, "--encoding", "utf8"] + args, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, preexec_fn=address_space_limit(budget),
                               env=dict(os.environ, MALLOC_ARENA_MAX="2"))
    try:
        out, err = process.communicate(timeout=limit_seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        return None, b"", b""
    return process.returncode, out, err


def peak_of(ejcli, args, limit_seconds=20):
    """Runs ejcli as a child whose resource use is measured on its own."""
    start = time.monotonic()
    pid = os.fork()
    if pid == 0:
        out = os.open(os.devnull, os.O_WRONLY)
        os.dup2(out, 1)
        os.dup2(out, 2)
        os.execv(ejcli, [ejcli] + args)
    deadline = start + limit_seconds
    while True:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            return usage.ru_maxrss * 1024
        if time.monotonic() > deadline:
            os.kill(pid, 9)
            os.wait4(pid, 0)
            return None
        time.sleep(0.01)


def check(ejcli, name, folder, expect, failing):
    faults = []
    before = snapshot(folder)
    budget = 100 * MB + 6 * input_bytes(folder)
    for args in (["cards", folder], ["range", folder], ["search", folder, "--numbers"],
                 ["report", folder, "--by", "numbers"]):
        # Address space: the budget and room for the program, its libraries and thread stacks.
        status, out, err = run(ejcli, args, 256 * MB + 2 * budget)
        what = "%s: ejcli %s" % (name, args[0])
        if status is None:
            faults.append(what + ": did not end within 20 seconds")
            continue
        first = err.decode("utf-8", "replace").split("\n")[0]
        should_fail = args[0] in failing
        if status != (1 if should_fail else 0):
            faults.append("%s: exit status %d (%s)" % (what, status, first))
        if status == 1:
            if out:
                faults.append(what + ": standard output written although it failed")
            if not first:
                faults.append(what + ": failed without a message")
            elif expect and expect not in first:
                faults.append("%s: message %r does not name %r" % (what, first, expect))
        peak = peak_of(ejcli, args)
        if peak is None:
            faults.append(what + ": did not end within 20 seconds (memory run)")
        elif peak > budget:
            faults.append("%s: peak memory %d MB, over %d MB" % (what, peak // MB, budget // MB))
    faults += archived(ejcli, name, folder, budget)
    if snapshot(folder) != before:
        faults.append(name + ": the report folder changed")
    return faults


def archived(ejcli, name, folder, budget):
    """archive and verify: they end in time and never crash; the archive holds only journal files
    reached without a link, each with its card file's bytes; a fresh archive verifies."""
    faults = []
    archive = folder + "-archive"
    status, _, err = run(ejcli, ["archive", folder, archive], 256 * MB + 2 * budget)
    if status is None or status not in (0, 1, 3):
        return ["%s: ejcli archive ends %r (%r)" % (name, status, err[:200])]
    real = os.path.realpath(folder)
    for root, dirs, files in os.walk(archive):
        for entry in dirs + files:
            path = os.path.join(root, entry)
            rel = os.path.relpath(path, archive)
            source = os.path.join(folder, rel)
            if os.path.islink(path):
                faults.append("%s: the archive holds a link %s" % (name, rel))
            elif not os.path.realpath(source).startswith(real + os.sep):
                faults.append("%s: %s reached outside the report folder" % (name, rel))
            elif os.path.isfile(path) and entry != "SHA256SUMS":
                with open(path, "rb") as kept, open(source, "rb") as card:
                    if os.path.islink(source) or kept.read() != card.read(64 * MB + 1):
                        faults.append("%s: %s is not its card file" % (name, rel))
    verified, out, err = run(ejcli, ["verify", archive], 256 * MB + 2 * budget)
    if verified is None or verified not in (0, 1, 3) or (status == 0 and verified != 0):
        faults.append("%s: the archive (made with status %d) verifies with %r: %r" %
                      (name, status, verified, (out + err)[:200]))
    shutil.rmtree(archive, ignore_errors=True)
    return faults


def main():
    ejcli, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    faults = []
    cases = build_cases()
    for index, (name, build, expect, failing) in enumerate(cases):
        folder = Folder(work, "case%02d" % index)
        build(folder)
        found = check(ejcli, name, folder.path, expect, failing)
        print("%-50s %s" % (name, "ok" if not found else "FAULT"))
        faults += found
    shutil.rmtree(work, ignore_errors=True)
    for fault in faults:
        print("FAULT: " + fault)
    print("%d hostile folders, %d faults" % (len(cases), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks ejcli byte for byte against the independent reading of journal_model and journal_texts
on generated journals: every card of every register, every command, both encodings.

    check_cli.py EJCLI GENERATE_JOURNAL WORK_FOLDER
"""

import collections
import datetime
import json
import os
import shutil
import subprocess
import sys

import journal_audit as ja
import journal_defects as jd
import journal_model as jm
import journal_texts as jt

NOW = (datetime.date(2026, 12, 12), (9, 5))
NOW_ARG = "12.12.2026 09:05"


def saved_bytes(lines):
    """The lines as the save button writes them: CR LF after each, read back as lines."""
    text = "".join(line + "\r\n" for line in lines)
    return "".join(line + "\r\n" for line in jm.split_lines(text)).encode("latin-1")


def as_utf8(saved):
    """Windows-1250 bytes with CR LF as the UTF-8 output gives them."""
    return saved.decode("cp1250").replace("\r\n", "\n").encode("utf-8")


def arg_text(journal_text):
    return journal_text.encode("latin-1").decode("cp1250")


def dotted(date):
    return jm.date_text(date, "dd.MM.yyyy")


class Checker:
    def __init__(self, ejcli, folder):
        self.ejcli, self.folder = ejcli, folder
        self.runs = self.failures = 0

    def expect(self, args, lines=None, fault=None, notices=(), utf8=False):
        """Runs ejcli (in Windows-1250, or in UTF-8) and compares the result with the
        expectation."""
        self.runs += 1
        encoding = "utf8" if utf8 else "cp1250"
        command = [self.ejcli, "--encoding", encoding] + [a if a != "FOLDER" else self.folder
                                                          for a in args]
        done = subprocess.run(command, capture_output=True)
        convert = as_utf8 if utf8 else (lambda saved: saved)
        line_end = b"\n" if utf8 else b"\r\n"
        if fault is not None:
            expected = (1, b"", convert(fault.encode("latin-1")))
            actual = (done.returncode, done.stdout, done.stderr.split(line_end)[0])
        else:
            expected = (0, convert(saved_bytes(lines)), convert(saved_bytes(list(notices))))
            actual = (done.returncode, done.stdout, done.stderr)
        if expected != actual:
            self.failures += 1
            print("MISMATCH: ejcli " + " ".join(args))
            self.show_difference(expected, actual)

    def run(self, args, utf8):
        self.runs += 1
        command = [self.ejcli, "--encoding", "utf8" if utf8 else "cp1250"] + [
            a if a != "FOLDER" else self.folder for a in args]
        return subprocess.run(command, capture_output=True)

    def expect_bytes(self, args, stdout, utf8=False):
        """Standard output exactly, nothing on standard error, status 0."""
        done = self.run(args, utf8)
        actual = (done.returncode, done.stdout, done.stderr)
        if actual != (0, stdout, b""):
            self.failures += 1
            print("MISMATCH: ejcli " + " ".join(args))
            self.show_difference((0, stdout, b""), actual)

    def expect_json(self, args, objects):
        """One JSON object a line, equal to the expected ones key by key, in key order."""
        done = self.run(args, True)
        try:
            actual = [json.loads(line, object_pairs_hook=list)
                      for line in done.stdout.decode("utf-8").splitlines()]
        except ValueError as error:
            actual = ["not JSON: %s" % error]
        if done.returncode != 0 or actual != objects:
            self.failures += 1
            print("MISMATCH: ejcli " + " ".join(args))
            for want, got in zip(objects, actual):
                if want != got:
                    print("  expected %r\n  actual   %r" % (want, got))
                    break
            else:
                print("  %d objects, expected %d" % (len(actual), len(objects)))

    def expect_status(self, args, stdout, status):
        """Standard output exactly (Windows-1250), nothing on standard error, the status."""
        done = self.run(args, False)
        actual = (done.returncode, done.stdout, done.stderr)
        if actual != (status, stdout, b""):
            self.failures += 1
            print("MISMATCH: ejcli " + " ".join(args))
            self.show_difference((status, stdout, b""), actual)

    @staticmethod
    def show_difference(expected, actual):
        if expected[0] != actual[0]:
            print("  status %d, expected %d" % (actual[0], expected[0]))
        for name, want, got in (("stdout", expected[1], actual[1]),
                                ("stderr", expected[2], actual[2])):
            want_lines, got_lines = want.splitlines(), got.splitlines()
            for i, (w, g) in enumerate(zip(want_lines, got_lines)):
                if w != g:
                    print("  %s line %d:\n    expected %r\n    actual   %r" % (name, i + 1, w, g))
                    break
            else:
                if len(want_lines) != len(got_lines):
                    print("  %s has %d lines, expected %d" % (name, len(got_lines),
                                                               len(want_lines)))


def run(function, *args):
    """(lines, fault) of an oracle computation."""
    try:
        return function(*args), None
    except jm.JournalFault as fault:
        return None, str(fault)


def check_search(checker, card, select, numbers):
    # The name field takes at most 32 characters.
    names = collections.Counter(item.name for report, _ in card.reports()
                                for document in report.documents for item in document.items
                                if len(item.name) <= 32)
    common = [name for name, _ in names.most_common(3)]
    parts = [name[:4] for name in common[:2]] + ["KA"]
    dates = [r.date for r, _ in card.reports() if r.date]
    first = min(dates)
    period = (first, first + datetime.timedelta(days=20))
    middle = numbers[len(numbers) // 2]
    searches = [("vat", letter, "", False) for letter in "ABCDEG"]
    searches += [("name", "A", name, False) for name in common]
    searches += [("name", "A", part, True) for part in parts]
    searches += [("name-vat", letter, name, False) for name in common[:2] for letter in "AC"]
    searches += [("cancelled", "A", "", False), ("non-fiscal", "A", "", False),
                 ("reports", "A", "", False)]
    for criterion, letter, name, contains in searches:
        # Only the options the criterion uses: ejcli warns about the others.
        base = select + ["--by", criterion]
        base += ["--vat", letter] if criterion in ("vat", "name-vat") else []
        base += ["--name", arg_text(name)] if name else []
        base += ["--contains"] if contains else []
        ranges = [(True, numbers[0], numbers[-1], []),
                  (True, middle, numbers[-1], ["--from", str(middle)]),
                  (False, period[0], period[1], ["--from", dotted(period[0]), "--to",
                                                 dotted(period[1])])]
        for by_numbers, low, high, range_args in ranges:
            args = base + (["--numbers"] if by_numbers else []) + range_args
            entries, fault = run(jt.found_entries, card, criterion, letter, name, contains,
                                 by_numbers, low, high)
            checker.expect(["search", "FOLDER"] + args,
                           [text for text, _, _ in entries] if entries is not None else None,
                           fault)
            count = len(entries or [])
            for k in sorted({1, count // 2, count} - {0}) if count else []:
                checker.expect(["search", "FOLDER"] + args + ["--show", str(k)],
                               jt.entry_text(entries[k - 1]))
            if criterion == "name":
                listing, fault = run(jt.item_listing, card, name, contains, by_numbers, low, high)
                checker.expect(["search", "FOLDER"] + args + ["--listing"], listing, fault)
    checker.expect(["search", "FOLDER"] + select + ["--numbers", "--from", str(numbers[-1]),
                                                    "--to", str(numbers[0])],
                   fault=jt.INCORRECT_NUMBERS)


def outcome(function, *args):
    """(lines, fault, notices) of a periodic report."""
    try:
        lines, notices = function(*args)
        return lines, None, notices
    except jm.JournalFault as fault:
        return None, str(fault), ()


def report_outcome(card, ecr, low, high, from_date, to_date, mode):
    return outcome(jt.periodic_report, card, ecr, low, high, from_date, to_date, mode, NOW)


def check_reports(checker, card, ecr, select, numbers):
    now = ["--now", NOW_ARG]
    for year, months in card.years:
        for month, _ in months:
            first = datetime.date(int(year), int(month), 1)
            following = datetime.date(first.year + first.month // 12, first.month % 12 + 1, 1)
            last = following - datetime.timedelta(days=1)
            low, high = jt.span_dated(card, first, last)
            lines, fault, notices = report_outcome(card, ecr, low, high, first, last, "full-month")
            for utf8 in (False, True):
                checker.expect(["report", "FOLDER", "--by", "month", "--month",
                                year + "/" + month] + select + now, lines, fault, notices, utf8)
    closed = [r for r, _ in card.reports() if r.date]
    dates = sorted(r.date for r in closed)
    periods = [(dates[0], dates[-1]), (dates[len(dates) // 3], dates[2 * len(dates) // 3]),
               (dates[-1], dates[0])]
    for full in (True, False):
        form = "full" if full else "short"
        extra = [] if full else ["--short"]
        for start, end in periods:
            low, high = jt.span_dated(card, start, end)
            if end < start:
                lines, fault, notices = None, jt.INCORRECT_PERIOD, ()
            else:
                lines, fault, notices = report_outcome(card, ecr, low, high, start, end,
                                                       form + "-period")
            checker.expect(["report", "FOLDER", "--from", dotted(start), "--to", dotted(end)]
                           + select + extra + now, lines, fault, notices)
        ranges = [(numbers[0], numbers[-1]), (numbers[0], numbers[-2]),
                  (numbers[len(numbers) // 2], numbers[len(numbers) // 2]),
                  (numbers[1], numbers[-3]), (numbers[-2], numbers[1]),
                  (max(numbers) + 1, max(numbers) + 9), (0, numbers[1])]
        for low, high in ranges:
            lines, fault, notices = outcome(jt.report_by_numbers, card, ecr, low, high,
                                            form + "-numbers", NOW)
            checker.expect(["report", "FOLDER", "--by", "numbers", "--from", str(low), "--to",
                            str(high)] + select + extra + now, lines, fault, notices)
        # Without --to the range ends at the card's last closed report.
        last_closed = [r.number for r, _ in card.reports() if r is not jt.open_day(card)][-1]
        lines, fault, notices = outcome(jt.report_by_numbers, card, ecr, numbers[0], last_closed,
                                        form + "-numbers", NOW)
        checker.expect(["report", "FOLDER", "--by", "numbers"] + select + extra + now, lines,
                       fault, notices)


def csv_field(text):
    if any(c in text for c in ',"\r\n'):
        return '"' + text.replace('"', '""') + '"'
    return text


def json_rows(rows):
    """The rows as parsed JSON objects: lists of (key, value) pairs, in key order."""
    objects = []
    for row in rows:
        text = lambda t: t.encode("latin-1").decode("cp1250")
        objects.append([("register", text(row.ecr)), ("card", text(row.card)),
                        ("date", row.date.isoformat() if row.date else None),
                        ("time", "%02d:%02d" % divmod(row.time, 60) if row.time is not None
                         else None),
                        ("kind", row.kind), ("id", text(row.id)),
                        ("total", float(jm.money(row.total)) if row.total is not None else None)])
    return objects


def check_find(checker, registers):
    """ejcli find over a card, a register's cards and every card, with each criterion."""
    everything = [(ecr, card) for ecr, cards in registers for card in cards]
    first_ecr, first_cards = registers[0]
    last_card = first_cards[-1]
    scopes = [(["--ecr", "all"], everything),
              (["--ecr", first_ecr, "--card", "all"], [(first_ecr, c) for c in first_cards]),
              ([], [(first_ecr, last_card)])]
    rows = jt.card_documents(first_ecr, last_card)
    receipts = [row for row in rows if row.kind == "receipt" and row.total is not None]
    dates = sorted(row.date for row in rows if row.date)
    sample = receipts[len(receipts) // 3]
    name = jt.journal_upper(sample.lines[4])[:5].strip() or "A"
    criteria = [
        ([], {}),
        (["--kind", "cancelled,non-fiscal"], {"kinds": ("cancelled", "non-fiscal")}),
        (["--kind", "report", "--from", dotted(dates[3]), "--to", dotted(dates[12])],
         {"kinds": ("report",), "from": dates[3], "to": dates[12]}),
        (["--to", dotted(dates[2])], {"to": dates[2]}),
        (["--text", arg_text(name.lower())], {"text": name}),
        (["--text", arg_text(jm.cp("płatności"))], {"text": jm.cp("PŁATNOŚCI")}),
        (["--total", jm.money(sample.total).replace(".", ",")], {"total": sample.total}),
        (["--total-min", "100", "--total-max", "150.5"],
         {"total_min": 1000000, "total_max": 1505000}),
        (["--time-from", "21:00", "--time-to", "08:30"], {"time_from": 1260, "time_to": 510}),
        (["--time-from", "12:00"], {"time_from": 720}),
        (["--receipt-from", str(sample.number), "--receipt-to", str(sample.number + 20)],
         {"receipt_from": sample.number, "receipt_to": sample.number + 20}),
        (["--kind", "receipt", "--from", dotted(dates[0]), "--to", dotted(dates[-1]), "--text",
          arg_text(name), "--total-max", "50", "--time-to", "12:00"],
         {"kinds": ("receipt",), "from": dates[0], "to": dates[-1], "text": name,
          "total_max": 500000, "time_to": 720}),
    ]
    for scope_args, cards in scopes:
        for args, wanted in criteria:
            found = jt.find_rows(cards, wanted)
            command = ["find", "FOLDER"] + scope_args + args
            checker.expect(command, ["\t".join(jt.row_fields(row)) for row in found])
        found = jt.find_rows(cards, criteria[1][1])
        csv = ["register,card,date,time,kind,id,total"] + [
            ",".join(csv_field(field) for field in jt.row_fields(row)) for row in found]
        for utf8 in (False, True):
            expected = "".join(line + "\r\n" for line in csv).encode("latin-1")
            if utf8:
                expected = expected.decode("cp1250").encode("utf-8")
            checker.expect_bytes(["find", "FOLDER"] + scope_args + criteria[1][0] +
                                 ["--format", "csv"], expected, utf8)
        checker.expect_json(["find", "FOLDER"] + scope_args + criteria[6][0] + ["--format", "json"],
                            json_rows(jt.find_rows(cards, criteria[6][1])))
    for k in (1, len(rows) // 2, len(rows)):
        checker.expect(["find", "FOLDER", "--show", str(k)], rows[k - 1].lines)


def check_audit(checker, folder, registers):
    """ejcli audit over every register; the exit status says whether an error was found."""
    lines, errors = [], 0
    for ecr, cards in registers:
        for card in cards:
            card.index()
            for severity, check, file, detail in ja.audit_card(card, folder):
                lines.append("\t".join((ecr, card.number, severity, check, file, detail)))
                errors += severity == "error"
    checker.expect_status(["audit", "FOLDER", "--ecr", "all"],
                          "".join(line + "\r\n" for line in lines).encode("latin-1"),
                          3 if errors else 0)
    return errors


def check_folder(ejcli, folder):
    checker = Checker(ejcli, folder)
    registers = jm.registry(folder)
    checker.expect(["cards", "FOLDER"], [ecr + "\t" + card.number for ecr, cards in registers
                                         for card in cards])
    for ecr, cards in registers:
        for card in cards:
            select = ["--ecr", ecr, "--card", card.number]
            checker.expect(["history", "FOLDER"] + select, card.history)
            checker.expect(["history", "FOLDER"] + select, card.history, utf8=True)
            card.index()
            labels, _, _ = jt.range_labels(card)
            checker.expect(["range", "FOLDER"] + select, labels)
            numbers = [report.number for report, _ in card.reports()]
            check_search(checker, card, select, numbers)
            check_reports(checker, card, ecr, select, numbers)
    check_find(checker, registers)
    check_audit(checker, folder, registers)
    return checker


def main():
    ejcli, generator, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    runs = failures = 0
    for preset, seed in (("small", "1"), ("small", "29"), ("small-service", "7")):
        folder = os.path.join(work, preset + seed)
        subprocess.run([generator, preset, folder, seed], check=True, capture_output=True)
        checker = check_folder(ejcli, folder)
        runs += checker.runs
        failures += checker.failures
    # One journal with defects put in, checked by ejcli audit alone.
    folder = os.path.join(work, "defects")
    subprocess.run([generator, "small", folder, "3"], check=True, capture_output=True)
    jd.put_defects(folder)
    checker = Checker(ejcli, folder)
    if check_audit(checker, folder, jm.registry(folder)) < 10:
        print("MISMATCH: the defects put in gave fewer errors than they should")
        failures += 1
    runs += checker.runs
    failures += checker.failures
    print("%d ejcli runs compared, %d mismatches" % (runs, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Loads ejcli's export of the sample journal into SQLite with the sqlite3 shell, as the README
shows, and checks it by SQL: the documents of each kind on each card are those ejcli find finds,
and each month's sales per VAT letter on each card are the month's periodic report's.

    check_export.py EJCLI SAMPLE_JOURNAL WORK_FOLDER
"""

import os
import shutil
import subprocess
import sys

LETTERS = "ABCDEFG"
KINDS = ("receipt", "cancelled", "non-fiscal", "report")


def run(command):
    done = subprocess.run(command, capture_output=True)
    if done.returncode != 0:
        raise SystemExit("%s failed: %s" % (" ".join(command), done.stderr.decode()))
    return done.stdout.decode("utf-8")


def sql(database, query):
    """The query's rows, fields parted by "|"."""
    return [line.split("|") for line in run(["sqlite3", database, query]).splitlines()]


def month_summary(ejcli, folder, ecr, card, month):
    """Sales per letter of a periodic month report, its parts of each currency added up, in
    grosze."""
    text = run([ejcli, "report", folder, "--ecr", ecr, "--card", card, "--by", "month", "--month",
                month.replace("-", "/"), "--now", "12.12.2026 09:05"])
    sales, in_summary = dict.fromkeys(LETTERS, 0), False
    for line in text.splitlines():
        if line.strip() == "ŁĄCZNY RAPORT OKRESOWY":
            in_summary = True
        elif line.startswith("OBOWIĄZUJE OD"):
            in_summary = False
        elif in_summary:
            for prefix in ("SPRZED.OPOD.PTU ", "SPRZED.ZW.PTU "):
                if line.startswith(prefix):
                    whole, _, cents = line.split()[-1].partition(".")
                    sales[line[len(prefix)]] += int(whole) * 100 + int(cents or "0")
    return sales


def main():
    ejcli, folder, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    tables = os.path.join(work, "tables")
    run([ejcli, "export", folder, "--ecr", "all", "--out", tables])
    database = os.path.join(work, "journal.db")
    run(["sqlite3", database, ".mode csv"] + [
        ".import %s %s" % (os.path.join(tables, name + ".csv"), name)
        for name in ("documents", "sale_lines", "daily_reports", "vat_rates")])
    problems, checks = [], 0
    cards = [line.split("\t") for line in run([ejcli, "cards", folder]).splitlines()]
    for ecr, card in cards:
        where = "register = '%s' AND card = '%s'" % (ecr, card)
        counted = dict(sql(database, "SELECT kind, count(*) FROM documents WHERE %s GROUP BY kind"
                                     % where))
        for kind in KINDS:
            found = run([ejcli, "find", folder, "--ecr", ecr, "--card", card, "--kind", kind])
            checks += 1
            if int(counted.get(kind, "0")) != len(found.splitlines()):
                problems.append("%s %s: %s documents in SQLite, ejcli find finds %d" % (
                    ecr, card, counted.get(kind, "0"), len(found.splitlines())))
        sums = ", ".join("sum(CAST(round(sales_%s * 100) AS INTEGER))" % letter
                         for letter in LETTERS)
        for row in sql(database, "SELECT substr(date, 1, 7), %s FROM daily_reports WHERE %s "
                                 "GROUP BY 1 ORDER BY 1" % (sums, where)):
            month, loaded = row[0], dict(zip(LETTERS, (int(value) for value in row[1:])))
            checks += 1
            expected = month_summary(ejcli, folder, ecr, card, month)
            if loaded != expected:
                problems.append("%s %s %s: SQLite %r, the periodic report %r" % (
                    ecr, card, month, loaded, expected))
    joined = sql(database, "SELECT count(*) FROM sale_lines s JOIN documents d USING (register, "
                           "card, day_file, position)")[0][0]
    lines = sql(database, "SELECT count(*) FROM sale_lines")[0][0]
    checks += 1
    if joined != lines:
        problems.append("%s of %s sale lines join a document" % (joined, lines))
    for problem in problems:
        print("MISMATCH: " + problem)
    print("%d checks of the SQLite load, %d mismatches" % (checks, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

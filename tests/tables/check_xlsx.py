#!/usr/bin/env python3
"""Reads back the Excel workbooks ejcli writes with --xlsx, as a spreadsheet would read them, and
checks each cell against the same table written as JSON: numbers are numbers (not text), dates are
dates (a day count with a date format), text is text, an empty cell is no cell.

    check_xlsx.py EJCLI SAMPLE_JOURNAL WORK_FOLDER
"""

import datetime
import json
import os
import re
import subprocess
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"x": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
DAY_ZERO = datetime.date(1899, 12, 30)

COMMANDS = [
    ["find", "FOLDER", "--ecr", "all"],
    ["search", "FOLDER", "--vat", "C"],
    ["search", "FOLDER", "--by", "name", "--name", "SER", "--contains", "--listing"],
    ["stats", "FOLDER", "--by", "day", "--ecr", "all"],
    ["stats", "FOLDER", "--by", "month"],
    ["stats", "FOLDER", "--by", "item", "--top", "20"],
    ["audit", "FOLDER", "--ecr", "all"],
]


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    index = 0
    for letter in letters:
        index = index * 26 + ord(letter) - 64
    return index - 1


def read_sheet(path):
    """[[(kind, value, style) or None per column]] per row, and the date-formatted styles."""
    with zipfile.ZipFile(path) as book:
        sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
        styles = ET.fromstring(book.read("xl/styles.xml"))
    formats = {f.get("numFmtId"): f.get("formatCode")
               for f in styles.iterfind("x:numFmts/x:numFmt", NS)}
    date_styles = set()
    for i, xf in enumerate(styles.iterfind("x:cellXfs/x:xf", NS)):
        code = formats.get(xf.get("numFmtId"), "")
        if "yy" in code:
            date_styles.add(str(i))
    frozen = sheet.find("x:sheetViews/x:sheetView/x:pane", NS)
    rows = []
    for row in sheet.iterfind("x:sheetData/x:row", NS):
        cells = {}
        for cell in row.iterfind("x:c", NS):
            kind = cell.get("t", "n")
            if kind == "inlineStr":
                value = "".join(t.text or "" for t in cell.iterfind("x:is/x:t", NS))
            else:
                value = cell.find("x:v", NS).text
            cells[column_index(cell.get("r"))] = (kind, value, cell.get("s"))
        rows.append(cells)
    return rows, date_styles, frozen is not None and frozen.get("state") == "frozen"


def check(ejcli, folder, work, args, problems):
    args = [a if a != "FOLDER" else folder for a in args]
    book = os.path.join(work, "table.xlsx")
    if os.path.exists(book):
        os.remove(book)
    done = subprocess.run([ejcli] + args + ["--xlsx", book], capture_output=True)
    table = subprocess.run([ejcli] + args + ["--format", "json"], capture_output=True)
    name = "ejcli " + " ".join(args[:1] + args[2:])
    if done.returncode not in (0, 3) or table.returncode not in (0, 3):
        problems.append("%s: status %d, %d" % (name, done.returncode, table.returncode))
        return 0
    objects = [json.loads(line, object_pairs_hook=list) for line in table.stdout.decode().splitlines()]
    rows, date_styles, frozen = read_sheet(book)
    if not frozen:
        problems.append(name + ": the header row is not frozen")
    if not objects:
        return 0
    keys = [key for key, _ in objects[0]]
    head = [rows[0].get(c, (None, None, None))[1] for c in range(len(keys))]
    if head != keys:
        problems.append("%s: header %r, expected %r" % (name, head, keys))
    if len(rows) != len(objects) + 1:
        problems.append("%s: %d rows, expected %d" % (name, len(rows) - 1, len(objects)))
    for r, (cells, fields) in enumerate(zip(rows[1:], objects), start=2):
        for c, (key, value) in enumerate(fields):
            cell = cells.get(c)
            where = "%s row %d %s" % (name, r, key)
            if value is None:
                if cell is not None:
                    problems.append(where + ": an empty value has a cell")
            elif isinstance(value, (int, float)):
                if cell is None or cell[0] != "n" or abs(float(cell[1]) - value) > 1e-9:
                    problems.append("%s: %r, expected the number %r" % (where, cell, value))
            elif re.fullmatch(r"\d{4}-\d{2}-\d{2}", value):
                date = datetime.date.fromisoformat(value)
                if (cell is None or cell[0] != "n" or cell[2] not in date_styles
                        or DAY_ZERO + datetime.timedelta(days=int(cell[1])) != date):
                    problems.append("%s: %r, expected the date %s" % (where, cell, value))
            elif cell is None or cell[0] != "inlineStr" or cell[1] != value:
                problems.append("%s: %r, expected the text %r" % (where, cell, value))
    return len(objects)


def main():
    ejcli, folder, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    problems = []
    cells = 0
    for args in COMMANDS:
        cells += check(ejcli, folder, work, args, problems)
    for problem in problems[:20]:
        print("MISMATCH: " + problem)
    print("%d rows of %d workbooks read back, %d mismatches" % (cells, len(COMMANDS), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

"""Defects put into a generated journal, one kind in each place, for checking ejcli audit: a
receipt removed, a sale line changed, a day file removed, a VAT amount changed, a report dated
back, a day without its daily report, a printout without a number, a total line removed and a
counter reset."""

import os

import journal_model as jm


def read(path):
    with open(path, "rb") as file:
        return jm.split_lines(file.read().decode("latin-1"))


def write(path, lines):
    with open(path, "wb") as file:
        file.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


def printout_starts(lines):
    """Where each printout starts: two seller lines above its NIP line."""
    return [i - 2 for i, line in enumerate(lines) if i >= 2 and jm.trim(line).startswith(jm.NIP)]


def fiscal_blocks(lines):
    """(start, end) of each fiscal receipt's printout."""
    starts = printout_starts(lines)
    return [(s, e) for s, e in zip(starts, starts[1:]) if jm.trim(lines[s + 4]) == jm.FISCAL]


def moved(line, cents, tail):
    """The amount before `tail` moved by `cents`, the line kept 42 wide."""
    head = line[:len(line) - len(tail)]
    blank = head.rfind(" ")
    value = jm.amount(head[blank + 1:]) + cents * 100
    left = head[:blank].rstrip(" ")
    text = jm.money(value)
    return left + " " * max(1, 42 - len(left) - len(text) - len(tail)) + text + tail


def remove_receipt(lines):
    start, end = fiscal_blocks(lines)[1]
    del lines[start:end]


def change_sale_line(lines):
    for start, end in fiscal_blocks(lines):
        block = lines[start:end]
        if any(jm.trim(l)[:5] in (jm.DISCOUNT, jm.MARKUP) or jm.trim(l).startswith("#")
               for l in block):
            continue
        for i in range(start + 5, end):
            if len(lines[i]) == 42 and lines[i][40] == " " and lines[i][41] in jm.LETTERS:
                lines[i] = moved(lines[i], 100, lines[i][40:])
                return


def change_vat(lines):
    for i, line in enumerate(lines):
        if line.startswith("KWOTA PTU A"):
            lines[i] = moved(line, 5, "")
            return


def date_back(lines, date):
    """The daily report dated `date` (dd-MM-yyyy)."""
    for i, line in enumerate(lines):
        if jm.trim(line) == jm.DAILY:
            lines[i + 2] = date + lines[i + 2][10:]
            return


def remove_daily_report(lines):
    del lines[printout_starts(lines)[-1]:]


def unnumbered_printout(lines):
    start = printout_starts(lines)[1]
    lines[start + 3] = lines[start + 3][:10] + "NUMER".rjust(32)


def remove_total_line(lines):
    start, end = fiscal_blocks(lines)[0]
    for i in range(start, end):
        if jm.trim(lines[i]).startswith(jm.TOTAL):
            del lines[i]
            return


def renumber_printouts(lines, first):
    """Printouts from `first` on counted again from 1."""
    for start in printout_starts(lines):
        number = jm.integer(jm.last_word(lines[start + 3]))
        lines[start + 3] = lines[start + 3][:10] + str(number - first + 1).rjust(32)


def day_files(card):
    card.index()
    return [report.path for report, _ in card.reports()]


def change(path, function, *args):
    lines = read(path)
    function(lines, *args)
    write(path, lines)


def put_defects(folder):
    """Needs two registers of at least two cards of at least ten days each."""
    (_, (first, second)), (_, (third, fourth)) = jm.registry(folder)[:2]
    days = day_files(first)
    change(days[2], remove_receipt)
    change(days[4], change_sale_line)
    days = day_files(second)
    os.remove(days[3])
    change(days[5], change_vat)
    change(days[7], date_back, read(days[1])[printout_starts(read(days[1]))[0] + 3][:10])
    days = day_files(third)
    change(days[1], remove_daily_report)
    change(days[4], unnumbered_printout)
    change(days[8], remove_total_line)
    days = day_files(fourth)
    reset = jm.integer(jm.last_word(read(days[6])[printout_starts(read(days[6]))[0] + 3]))
    for path in days[6:]:
        change(path, renumber_printouts, reset)

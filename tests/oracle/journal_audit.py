"""The checks of ejcli audit, read from the rules the README states, over journal_model's reading
of a card: each finding as (severity, check, file, detail), in day-file order."""

import os

import journal_model as jm

HALF_GROSZ = 50  # ten-thousandths
ONE_GROSZ = 100


def amount_text(value):
    """Two decimals, or up to four where the amount has them."""
    text = jm.money(value, 4)
    while text.endswith("0") and len(text) - text.find(".") > 3:
        text = text[:-1]
    return text


def padded(number, width):
    return str(number).rjust(width, "0") if width else str(number)


def ranges_text(ranges, width):
    parts = [padded(a, width) + ("" if a == b else " to " + padded(b, width))
             for a, b in ranges[:10]]
    text = ", ".join(parts)
    if len(ranges) > 10:
        text += " and %d more" % (len(ranges) - 10)
    return text


class Counter:
    """A counter that should go up by one: a skipped number the card carries nowhere is lost."""

    def __init__(self, carried, noun, width):
        self.carried, self.noun, self.width = set(carried), noun, width
        self.previous = None

    def name(self, number):
        return self.noun + " " + padded(number, self.width)

    def next(self, number):
        previous, self.previous = self.previous, number
        if previous is None or number == previous + 1:
            return None
        step = self.name(number) + " follows " + self.name(previous)
        if number == previous:
            return ("notice", self.name(number) + " comes twice in a row")
        if number < previous:
            return ("notice", step + ": the counter went back")
        missing = []
        for n in range(previous + 1, number):
            if n in self.carried:
                continue
            if missing and missing[-1][1] == n - 1:
                missing[-1] = (missing[-1][0], n)
            else:
                missing.append((n, n))
        if not missing:
            one = number - previous == 2
            return ("notice", step + "; " + self.noun + ("" if one else "s") + " " +
                    ranges_text([(previous + 1, number - 1)], self.width) +
                    (" is" if one else " are") + " elsewhere on the card")
        one = sum(b - a + 1 for a, b in missing) == 1
        return ("error", self.noun + ("" if one else "s") + " " + ranges_text(missing, self.width) +
                (" is" if one else " are") + " missing: " + step)


def printouts(report):
    """(number or None, 1-based line) of each NIP line of the day file, in file order."""
    with open(report.path, "rb") as file:
        lines = jm.split_lines(file.read().decode("latin-1"))
    found = []
    for i, line in enumerate(lines):
        if jm.trim(line).startswith(jm.NIP):
            number = jm.integer(jm.last_word(jm.at(lines, i + 1)))
            found.append((number or None, i + 1))
    return found


def report_name(number):
    return "report " + padded(number, 4)


def receipt_name(document):
    printout = "printout %d" % document.header_number
    if not document.receipt_id:
        return "the receipt of " + printout
    return "receipt " + document.receipt_id + " (" + printout + ")"


def receipt_adjusted(document):
    after = False
    for line in document.lines:
        t = jm.trim(line)
        if not after:
            after = t == jm.DASHES
        elif t[:5] in (jm.DISCOUNT, jm.MARKUP):
            return True
    return False


def fiscal(document):
    return not document.non_fiscal and not document.cancelled


def receipt_totals(report):
    for document in report.documents:
        if not fiscal(document):
            continue
        if document.total is None:
            yield ("notice", "receipt-total", receipt_name(document) + " has no total line: not checked")
            continue
        added = sum(item.amount for item in document.items)
        allowed = HALF_GROSZ * (1 + len(document.items) if receipt_adjusted(document) else 1)
        if abs(added - document.total) > allowed:
            yield ("error", "receipt-total", receipt_name(document) + ": its sale lines add up to " +
                   amount_text(added) + ", its total line reads " + amount_text(document.total))


def has_sales_lines(report):
    return any(line.startswith("SPRZED.OPOD.PTU") or line.startswith("SPRZED.ZW.PTU")
               for line in report.lines)


def day_totals(report):
    if report.date is None:
        return
    if not has_sales_lines(report):
        yield ("notice", "day-totals",
               "the daily report has no sales lines: the day's totals are not checked")
        return
    sold = dict.fromkeys(jm.LETTERS, 0)
    receipts = 0
    for document in report.documents:
        if fiscal(document):
            receipts += 1
            for item in document.items:
                sold[item.letter] += item.amount
    allowed = HALF_GROSZ * receipts
    for letter in jm.LETTERS:
        if abs(sold[letter] - report.sales[letter]) > allowed:
            yield ("error", "day-totals",
                   "VAT letter %s: the day's receipts add up to %s, the daily report's sales to %s "
                   "(allowed difference %s for %d receipts)" % (
                       letter, amount_text(sold[letter]), amount_text(report.sales[letter]),
                       amount_text(allowed), receipts))


def day_vat(report):
    if report.date is None or not has_sales_lines(report):
        return
    for letter in jm.LETTERS:
        rate = next((r for r in report.rates if r[0] == letter), None)
        sales, vat = report.sales[letter], report.vat[letter]
        if rate is None:
            if sales or vat:
                yield ("notice", "day-vat",
                       "VAT letter %s has sales of %s and VAT of %s but no rate line: its VAT is "
                       "not checked" % (letter, amount_text(sales), amount_text(vat)))
            continue
        _, percent, exempt = rate
        expected = 0 if exempt else jm.round_div(sales * percent, 100 * 10000 + percent)
        if abs(vat - expected) > ONE_GROSZ:
            rate_text = "SP.ZW.PTU" if exempt else jm.money(percent) + " %"
            yield ("error", "day-vat",
                   "VAT letter %s (%s): the daily report's VAT is %s; its sales of %s give %s" % (
                       letter, rate_text, amount_text(vat), amount_text(sales),
                       amount_text(expected)))


def audit_card(card, folder):
    """The card's findings: (severity, check, file, detail) in day-file order."""
    days = [report for report, _ in card.reports()]
    day_printouts = [printouts(report) for report in days]
    reports = Counter([report.number for report in days], "report", 4)
    counter = Counter([n for p in day_printouts for n, _ in p if n is not None], "printout", 0)
    findings, dated = [], None
    for i, report in enumerate(days):
        file = os.path.relpath(report.path, folder).replace(os.sep, "/")
        day = []
        step = reports.next(report.number)
        if step:
            day.append((step[0], "report-number", step[1]))
        if report.date is None:
            if i + 1 == len(days):
                day.append(("notice", "report-date", "the card's last day is still open: " +
                            report_name(report.number) +
                            " is not closed yet (its day file has no daily report)"))
            else:
                day.append(("error", "report-date", report_name(report.number) +
                            " is not closed (its day file has no daily report), yet later days "
                            "follow it"))
        else:
            if dated is not None and report.date < dated.date:
                day.append(("error", "report-date", "%s of %s is dated before %s of %s" % (
                    report_name(report.number), jm.date_text(report.date, "dd.MM.yyyy"),
                    report_name(dated.number), jm.date_text(dated.date, "dd.MM.yyyy"))))
            dated = report
        for number, line in day_printouts[i]:
            if number is None:
                day.append(("notice", "printout-number",
                            "the printout on line %d has no number: not counted" % line))
                continue
            step = counter.next(number)
            if step:
                day.append((step[0], "printout-number", step[1]))
        day.extend(receipt_totals(report))
        day.extend(day_totals(report))
        day.extend(day_vat(report))
        findings.extend((severity, check, file, detail) for severity, check, detail in day)
    return findings

"""The result texts of the journal reader, computed independently from journal_model: the card's
report range, the item searches with their copies and listings, and the periodic reports.
Every text is a list of lines of journal characters (one character per Windows-1250 byte)."""

from journal_model import (DASHES, DAY_ZERO, GOODS, LETTERS, NON_FISCAL, JournalFault, center,
                           cp, date_text, money, round_to, trim)

INCORRECT_PERIOD = "Incorrect period!"
INCORRECT_NUMBERS = "Incorrect numbers of reports!"
NO_REPORTS = cp("BRAK\u00a0RAPORTÓW")


def day_number(date):
    return ((date or DAY_ZERO) - DAY_ZERO).days


# --- card range -----------------------------------------------------------------------------

def range_labels(card):
    numbers = [(report.number, report.date) for report, _ in card.reports()]
    low = high = None
    for number, date in numbers:
        if low is None or number < low[0]:
            low = (number, date)
        if high is None or number > high[0]:
            high = (number, date)
    lo, hi = (low[0] if low else 0), (high[0] if high else 0)
    total = 0 if lo == 0 and hi == 0 else hi - lo + 1
    first = low[1] if low else None
    last = high[1] if high else None
    label = lambda date: date_text(date, "dd.MM.yyyy") if date else ""
    return ["From number: %.4d" % lo, "To number: %.4d" % hi, "Total reports: %d" % total,
            "From date: " + label(first), "To date: " + label(last)], first, last


# --- item searches --------------------------------------------------------------------------

def in_range(report, document, by_numbers, low, high):
    if by_numbers:
        return low <= report.number <= high
    return day_number(low) <= day_number(document.date) <= day_number(high)


def criterion_test(criterion, letter, name, contains):
    if criterion == "vat":
        return lambda item: item.letter == letter
    if criterion == "name" and contains:
        return lambda item: name != "" and name in item.name
    if criterion == "name":
        return lambda item: item.name == name
    return lambda item: item.letter == letter and item.name == name


def check_range(by_numbers, low, high):
    if by_numbers and high < low:
        raise JournalFault(INCORRECT_NUMBERS)
    if not by_numbers and day_number(high) < day_number(low):
        raise JournalFault(INCORRECT_PERIOD)


def found_entries(card, criterion, letter, name, contains, by_numbers, low, high):
    """[(text, report, document or None)] as the found-entry list holds them."""
    check_range(by_numbers, low, high)
    entries, seen = [], set()

    def offer(text, report, document):
        if text.upper() not in seen:
            seen.add(text.upper())
            entries.append((text, report, document))

    for report, _ in card.reports():
        if criterion == "reports":
            key = report.number if by_numbers else day_number(report.date)
            bounds = (low, high) if by_numbers else (day_number(low), day_number(high))
            if bounds[0] <= key <= bounds[1]:
                # An open day (no daily report yet) shows its number only.
                text = "%.4d" % report.number
                if report.date:
                    text += "/" + date_text(report.date, "dd.MM.yyyy")
                offer(text, report, None)
            continue
        for document in report.documents:
            if not in_range(report, document, by_numbers, low, high):
                continue
            if criterion == "non-fiscal":
                admitted = document.non_fiscal
            elif criterion == "cancelled":
                admitted = document.cancelled
            else:
                test = criterion_test(criterion, letter, name, contains)
                admitted = (not document.non_fiscal and not document.cancelled
                            and any(test(item) for item in document.items))
            if admitted:
                offer(document.receipt_id, report, document)
    return entries


def entry_text(entry):
    _, report, document = entry
    if document is not None:
        return list(document.lines)
    lines = [report.nip_line,
             "%-21.21s%21.21s" % (date_text(report.date, "dd-MM-yyyy"),
                                  "%.6d" % report.header_number),
             "------------ KOPIA  KONTROLNA ------------",
             center("R A P O R T   F I S K A L N Y"), center("D O B O W Y")]
    return lines + report.lines[:-1] if report.lines else lines


def rate_text(report, letter):
    for rate_letter, rate, exempt in report.rates:
        if rate_letter == letter:
            return "SP.ZW.PTU" if exempt else money(rate) + " %"
    return ""


def item_listing(card, name, contains, by_numbers, low, high):
    check_range(by_numbers, low, high)
    test = criterion_test("name", None, name, contains)
    body, groups = [], []
    for report, _ in card.reports():
        for document in report.documents:
            if document.non_fiscal or document.cancelled:
                continue
            if not in_range(report, document, by_numbers, low, high):
                continue
            for item in document.items:
                if not test(item):
                    continue
                body.append("%.4d %.6d %10.10s %-32.32s %12.12s %10.10s %3s %10.10s" % (
                    report.number, document.receipt_number, date_text(document.date, "dd.MM.yyyy"),
                    item.name, "x " + money(item.quantity, 3), money(item.amount),
                    report.currency_name, "%10.10s" % rate_text(report, item.letter)))
                positive = item.quantity > 0
                group = next((g for g in groups if g[0] == report.currency_name and
                              (g[1] > 0 if positive else g[1] < 0)), None)
                if group is None:
                    groups.append([report.currency_name, item.quantity, 1, item.amount])
                else:
                    group[1] += item.quantity
                    group[2] += 1
                    group[3] += item.amount
    if by_numbers:
        span = "Zakres: %.4d -> %.4d" % (low, high)
    else:
        span = "Zakres: %s -> %s" % (date_text(low, "dd.MM.yyyy"), date_text(high, "dd.MM.yyyy"))
    lines = ["WYSZUKIWANIE TOWARU", "Nazwa: " + name, span, "=" * 94] + body + ["=" * 94]
    for currency, quantity, count, value in groups:
        lines.append("POZ.: %-10.10s %5.5s: %-10.10s KWOTA: %-10.10s %3.3s" % (
            str(count), cp("ILOŚĆ"), money(quantity, 3), money(value), currency))
        lines.append("-" * 94)
    return lines


# --- periodic reports -----------------------------------------------------------------------

def rate_lines(report):
    lines = []
    for letter, rate, exempt in report.rates:
        if exempt:
            lines.append(center(letter + " SP.ZW.PTU"))
        else:
            lines.append(center("%3.3s %s  %7.7s" % ("PTU", letter, money(rate) + " %")))
    return lines


def rate_change_line(report):
    return "%-32.32s%10.10s" % ("OD RAPORTU %.4d" % report.number,
                                date_text(report.date, "dd-MM-yyyy"))


def report_body(report):
    out, started, in_control, count, skipping, skipped = [], False, False, 0, False, 0
    for line in report.lines[:max(0, len(report.lines) - 5)]:
        if not started:
            started = trim(line) == DASHES
            continue
        if not in_control:
            in_control = trim(line) == "Numer kontrolny:"
        if in_control:
            count += 1
        if count == 3:
            out += [center("SHA-1 Danych dobowych:"), report.sha1_line]
            in_control, count = False, 0
        if not skipping:
            skipping = line[:26] == cp("ZAPEŁNIENIE PAM. FISKALNEJ")
        if not skipping:
            out.append(line)
        else:
            skipped += 1
            if skipped == 2:
                skipping, skipped = False, 0
    return out


def full_listing(card, low, high):
    start = []
    for report, _ in card.reports():
        if report.number == low:
            start = rate_lines(report)
    out = [center(DASHES)] + start + [center(DASHES)]
    for report, _ in card.reports():
        if low <= report.number <= high:
            if report.rates_programmed:
                out += [center("NOWE STAWKI PTU"), rate_change_line(report), center(DASHES)]
                out += rate_lines(report)
            out += report_body(report) + [""]
    return out


def short_listing(card, low, high):
    out = []
    for report, _ in card.reports():
        if report.number == low:
            out += [center(DASHES)] + rate_lines(report)
    if low == high:
        return out
    for report, _ in card.reports():
        if low < report.number <= high and report.rates_programmed:
            out += [center(DASHES), center("NOWE STAWKI PTU"), rate_change_line(report)]
            out += rate_lines(report)
    return out


def first_date(card, number):
    return next((r.date for r, _ in card.reports() if r.number == number), None)


def totals(card, low, high, from_date, to_date):
    if day_number(to_date) < day_number(from_date):
        raise JournalFault(INCORRECT_PERIOD)
    sales, vat = dict.fromkeys(LETTERS, 0), dict.fromkeys(LETTERS, 0)
    present, exempt, changed = set(), set(), set()
    ram = goods = fiscal = cancelled = 0
    cancelled_value = 0
    change = None
    in_range_reports = [r for r, _ in card.reports() if low <= r.number <= high]
    for report in in_range_reports:
        for letter in LETTERS:
            sales[letter] += report.sales[letter]
            vat[letter] += report.vat[letter]
        ram += report.ram_resets
        goods += 1 if report.goods_changes else 0
        if ram > 255 or goods > 255:
            raise JournalFault("Integer overflow")
        if change is None and report.rates_programmed:
            change = report.number
        for document in report.documents:
            if document.non_fiscal:
                continue
            if document.cancelled:
                cancelled += 1
                cancelled_value += document_total(document)
            else:
                fiscal += 1
    currency_text = ""
    for report, _ in card.reports():
        if report.number == low:
            currency_text = report.currency_text
            for letter, _, is_exempt in report.rates:
                if letter in LETTERS:
                    present.add(letter)
                    if is_exempt:
                        exempt.add(letter)
    if change is not None:
        last = lambda number: [r for r, _ in card.reports() if r.number == number][-1:]
        first_reports, change_reports = last(low), last(change)
        if first_reports and change_reports:
            for letter, rate, is_exempt in first_reports[0].rates:
                if is_exempt or letter not in LETTERS:
                    continue
                new_rate = None
                for other_letter, other_rate, other_exempt in change_reports[0].rates:
                    if other_letter == letter and not other_exempt:
                        new_rate = other_rate
                if new_rate is not None and new_rate != rate:
                    changed.add(letter)
    vat_total = sum(vat.values())
    return dict(sales=sales, vat=vat, present=present, exempt=exempt, changed=changed,
                vat_total=vat_total, grand_total=sum(sales.values()), ram=ram,
                goods=goods, fiscal=fiscal, cancelled=cancelled, cancelled_value=cancelled_value,
                currency_text=currency_text)


def number_line(low, high):
    return center("NR RAPORTU OD: %.4d DO: %.4d" % (low, high))


def head_block(nip, low, high, from_date, to_date, mode, today):
    od = center("OD DATY: " + date_text(from_date, "dd-MM-yyyy"))
    do = center("DO DATY: " + date_text(to_date, "dd-MM-yyyy"))
    title = center("RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ")
    short_titles = [center(NON_FISCAL), "%42.42s" % center(cp("SKRÓCONY RAPORT OKRESOWY"))]
    lines = [center(nip), date_text(today, "dd-MM-yyyy")]
    return lines + {
        "full-period": [title, od, do, number_line(low, high)],
        "full-numbers": [title, number_line(low, high), od, do],
        "short-period": short_titles + [od, do, number_line(low, high)],
        "short-numbers": short_titles + [number_line(low, high), od, do],
        "full-month": [center(cp("RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ")),
                       center(date_text(from_date, "MM-yyyy")), number_line(low, high)],
    }[mode]


def summary_block(t, low, high, from_date, to_date, mode, now, ecr):
    full = mode.startswith("full")
    title = center(cp("ŁĄCZNY RAPORT OKRESOWY"))
    if full:
        lines = [title, number_line(low, high),
                 center("OD DATY: " + date_text(from_date, "dd-MM-yyyy")),
                 center("DO DATY: " + date_text(to_date, "dd-MM-yyyy")), center(DASHES)]
    else:
        lines = [center(DASHES), title, center(DASHES)]
    for letter in LETTERS:
        if letter in t["present"]:
            if letter in t["exempt"]:
                lines.append("SPRZED.ZW.PTU %s %26.26s" % (letter, money(t["sales"][letter])))
            else:
                lines.append("SPRZED.OPOD.PTU %s %24.24s" % (letter, money(t["sales"][letter])))
    for letter in LETTERS:
        if letter in t["present"] and letter not in t["exempt"]:
            mark = "+" if letter in t["changed"] else " "
            lines.append("KWOTA PTU %s%s%30.30s" % (letter, mark, money(t["vat"][letter])))
    lines.append("SUMA PTU %33.33s" % money(t["vat_total"]))
    lines.append("%s %26.26s" % (cp("SUMA NALEŻNOŚCI"), money(t["grand_total"])))
    if t["ram"]:
        lines.append("%-23.23s%1.1s%18.18s" % ("ZEROWANIE RAM", " ", str(t["ram"])))
    if t["goods"]:
        lines.append("%28.28s%1.1s%13.13s" % (GOODS, " ", str(t["goods"])))
    lines.append("%-30.30s%12.12s" % (cp("ILOŚĆ PARAGONÓW"), str(t["fiscal"])))
    if t["cancelled"]:
        lines.append("%-30.30s%12.12s" % (cp("ILOŚĆ ANUL.PARAGONÓW"), str(t["cancelled"])))
        lines.append("%-30.30s%12.12s" % (cp("WARTOŚĆ ANUL.PARAGONÓW"),
                                          money(t["cancelled_value"])))
    lines.append(t["currency_text"])
    lines.append(center(DASHES))
    if not full:
        lines.append(center(NON_FISCAL))
    lines.append("%42.42s" % ("%02d:%02d" % now[1]))
    lines.append("%42.42s" % center("PL " + ecr))
    return lines


def periodic_report(card, ecr, low, high, from_date, to_date, mode, now):
    """(lines, notices) of the periodic report over the numbers low to high."""
    have_reports = high != 0
    part_start, part_start_date, part_end, nip = low, from_date, high, ""
    parts = []
    for report, _ in card.reports():
        if low < report.number <= high:
            nip = trim(report.nip_line)
            if report.currency_changed:
                number = report.number
                part_end = number - 1
                parts.append((part_start, number - 1, part_start_date, first_date(card, number - 1)))
                part_start, part_start_date = number, first_date(card, number)
                have_reports = True
    if not have_reports:
        return [], [NO_REPORTS]
    if part_start >= part_end:
        parts.append((part_start, high, part_start_date, first_date(card, high)))
        first = next((r for r, _ in card.reports() if r.number == high), None)
        nip = trim(first.nip_line) if first else ""
    listing = short_listing if mode.startswith("short") else full_listing
    today = now[0]
    lines = []
    for part_low, part_high, part_from, part_to in (parts or [(low, high, from_date, to_date)]):
        lines += head_block(nip, part_low, part_high, part_from, part_to, mode, today)
        lines += listing(card, part_low, part_high)
        t = totals(card, part_low, part_high, part_from, part_to)
        lines += summary_block(t, part_low, part_high, part_from, part_to, mode, now, ecr)
        if parts:
            lines += ["", ""]
    return lines, []


def span_dated(card, from_date, to_date):
    """The lowest and highest number of the reports dated in the period; open days have none."""
    low, high = 65535, 0
    for report, _ in card.reports():
        if report.date and day_number(from_date) <= day_number(report.date) <= day_number(to_date):
            high = max(high, report.number)
            low = min(low, report.number)
    return low, high


def not_closed(number):
    return "Report %d is not closed yet (its day file has no daily report)" % number


def open_day(card):
    """The card's last report while its day has no daily report yet (no date): the only day that
    can be open. A report elsewhere without a date is closed all the same."""
    reports = [r for r, _ in card.reports()]
    return reports[-1] if reports and not reports[-1].date else None


def report_by_numbers(card, ecr, low, high, mode, now):
    """(lines, notices) of a periodic report over report numbers: narrowed to the numbers the card
    holds in the range; a range reaching the open day is refused."""
    if high < low:
        raise JournalFault(INCORRECT_NUMBERS)
    held = [r for r, _ in card.reports() if low <= r.number <= high]
    if not held:
        return [], [NO_REPORTS]
    low, high = min(r.number for r in held), max(r.number for r in held)
    still_open = open_day(card)
    if still_open is not None and low <= still_open.number <= high:
        raise JournalFault(not_closed(still_open.number))
    from_date = to_date = None
    for report, _ in card.reports():
        if report.number == low:
            from_date = report.date
        if report.number == high:
            to_date = report.date
    return periodic_report(card, ecr, low, high, from_date, to_date, mode, now)


# --- finding documents ----------------------------------------------------------------------

KINDS = ("receipt", "cancelled", "non-fiscal", "report")


def trailing_time(line):
    """Minutes after midnight of a line ending in a blank and HH:MM, or None."""
    tail = line[-6:]
    if len(tail) != 6 or tail[0] != " " or tail[3] != ":":
        return None
    digits = tail[1:3] + tail[4:6]
    if not (digits.isascii() and digits.isdigit()):
        return None
    hours, minutes = int(tail[1:3]), int(tail[4:6])
    return hours * 60 + minutes if hours < 24 and minutes < 60 else None


def last_time(lines):
    for line in reversed(lines):
        time = trailing_time(line)
        if time is not None:
            return time
    return None


def journal_upper(text):
    """Upper case as the journal's fields make it: each character whose capital is one character
    of the code page becomes that capital."""
    out = []
    for char in text.encode("latin-1").decode("cp1250"):
        capital = char.upper()
        try:
            out.append(capital.encode("cp1250").decode("latin-1") if len(capital) == 1 else char)
        except UnicodeEncodeError:
            out.append(cp(char))
    return "".join(out)


class Found:
    def __init__(self, ecr, card, kind, date, time, total, id_text, lines, number=None):
        self.ecr, self.card, self.kind, self.date, self.time = ecr, card, kind, date, time
        self.total, self.id, self.lines, self.number = total, id_text, lines, number


def document_total(document):
    """A sale's total line, or its sale lines to the grosz without one; a cancelled receipt's sale
    lines to the grosz; None for a non-fiscal document."""
    if document.non_fiscal:
        return None
    if not document.cancelled and document.total is not None:
        return document.total
    return round_to(sum(item.amount for item in document.items), 2)


def card_documents(ecr, card):
    """Every document of an indexed card as found rows, in find order."""
    rows = []
    for report, _ in card.reports():
        for document in report.documents:
            if document.non_fiscal:
                kind = "non-fiscal"
            elif document.cancelled:
                kind = "cancelled"
            else:
                kind = "receipt"
            total = document_total(document)
            # Only a fiscal receipt with a number line has a receipt number.
            number = (document.receipt_number if kind == "receipt" and document.receipt_id
                      else None)
            rows.append(Found(ecr, card.number, kind, document.date, last_time(document.lines),
                              total, document.receipt_id, document.lines, number))
        if report.date:
            copy = entry_text((None, report, None))
            rows.append(Found(ecr, card.number, "report", report.date, last_time(copy), None,
                              "%.4d/%s" % (report.number, date_text(report.date, "dd.MM.yyyy")),
                              copy))
    return rows


def meets(row, criteria):
    c = criteria
    if row.kind not in c.get("kinds", KINDS):
        return False
    if "from" in c or "to" in c:
        if not row.date or ("from" in c and row.date < c["from"]) or ("to" in c and row.date > c["to"]):
            return False
    if "text" in c and not any(c["text"] in journal_upper(line) for line in row.lines):
        return False
    if any(k in c for k in ("total", "total_min", "total_max")):
        if row.total is None or ("total" in c and row.total != c["total"]) or \
                ("total_min" in c and row.total < c["total_min"]) or \
                ("total_max" in c and row.total > c["total_max"]):
            return False
    if "time_from" in c or "time_to" in c:
        low, high = c.get("time_from", 0), c.get("time_to", 23 * 60 + 59)
        if row.time is None:
            return False
        inside = low <= row.time <= high if low <= high else (row.time >= low or row.time <= high)
        if not inside:
            return False
    if "receipt_from" in c or "receipt_to" in c:
        number = row.number
        if number is None or ("receipt_from" in c and number < c["receipt_from"]) or \
                ("receipt_to" in c and number > c["receipt_to"]):
            return False
    return True


def find_rows(scope_cards, criteria):
    """(ecr, card) pairs in scope order -> the found rows."""
    rows = []
    for ecr, card in scope_cards:
        rows += [row for row in card_documents(ecr, card) if meets(row, criteria)]
    return rows


def row_fields(row):
    date = date_text(row.date, "dd.MM.yyyy") if row.date else ""
    time = "%02d:%02d" % divmod(row.time, 60) if row.time is not None else ""
    total = money(row.total) if row.total is not None else ""
    return [row.ecr, row.card, date, time, row.kind, row.id, total]

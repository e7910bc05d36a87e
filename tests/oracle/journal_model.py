"""An independent reading of a report folder, written from the journal's rules rather than from
the C++ code, so that ejcli's output can be checked against it.

Journal text is handled as Python str holding one character per Windows-1250 byte (decoded as
latin-1), so that every comparison and width is a byte comparison and width, as in the journal.
"""

import datetime
import os

DAY_ZERO = datetime.date(1899, 12, 30)


def cp(text):
    """A marker written in Unicode as journal characters (Windows-1250 bytes as latin-1)."""
    return text.encode("cp1250").decode("latin-1")


DASHES = "\x96" * 40
NIP = "NIP:"
FISCAL = "PARAGON FISKALNY - KOPIA"
NON_FISCAL = "# N I E F I S K A L N Y #"
HEADING = "R A P O R T   F I S K A L N Y"
MONTHLY = cp("M I E S I Ę C Z N Y")
DAILY = "D O B O W Y"
PROGRAMMING = "P R O G R A M O W A N I E"
RATES = "S T A W E K   P T U"
RAM = cp("ZEROWANIE PAMIĘCI RAM Z")
GOODS = "WYKONANO ZMIANY W BAZIE TOW."
SHA1 = "SHA-1 Danych dobowych:"
CANCELLED = "*  A N U L O W A N Y  *"
TOTAL = "S U M A"
ITEM_COUNT = cp("ILOŚĆ ARTY")
DISCOUNT = "RABAT"
MARKUP = cp("MARŻA")
CORRECTION = "#  K O R E K T A  #"
SETTLEMENT = "ROZLICZENIE"
LETTERS = "ABCDEFG"


class JournalFault(Exception):
    """A fault that stops indexing, with its message text (journal characters)."""


# --- values ---------------------------------------------------------------------------------

def trim(text):
    start, end = 0, len(text)
    while start < end and ord(text[start]) <= 32:
        start += 1
    while end > start and ord(text[end - 1]) <= 32:
        end -= 1
    return text[start:end]


def last_word(text):
    blank = text.rfind(" ")
    return text if blank < 0 else text[blank + 1:]


def round_div(numerator, denominator):
    """numerator / denominator to the nearest integer, ties away from zero."""
    if denominator < 0:
        numerator, denominator = -numerator, -denominator
    magnitude = abs(numerator)
    quotient, remainder = divmod(magnitude, denominator)
    if 2 * remainder >= denominator:
        quotient += 1
    return -quotient if numerator < 0 else quotient


def amount(text):
    """An amount in ten-thousandths; anything that is not a number reads 0."""
    text = text.strip(" ")
    sign = 1
    if text[:1] in ("+", "-"):
        sign = -1 if text[0] == "-" else 1
        text = text[1:]
    whole, dot, fraction = text.partition(".")
    digits = whole + fraction
    if not digits or not digits.isdigit() or not digits.isascii():
        return 0
    value = int(whole or "0") * 10000
    if fraction:
        scaled = int(fraction) * 10000
        value += round_div(scaled, 10 ** len(fraction))
    value *= sign
    return value if -(2 ** 63) <= value < 2 ** 63 else 0


def integer(text):
    """An integer of 32 bits; anything else reads 0."""
    body = text[1:] if text[:1] in ("+", "-") else text
    if not body or not body.isdigit() or not body.isascii():
        return 0
    value = int(text)
    return value if -(2 ** 31) <= value < 2 ** 31 else 0


def money(value, decimals=2):
    """The amount with `decimals` decimals, ties away from zero, never "-0.00"."""
    scaled = round_div(value, 10 ** (4 - decimals))
    sign = "-" if scaled < 0 else ""
    whole, fraction = divmod(abs(scaled), 10 ** decimals)
    text = str(whole) + ("." + str(fraction).rjust(decimals, "0") if decimals else "")
    return sign + text


def round_to(value, decimals):
    step = 10 ** (4 - decimals)
    return round_div(value, step) * step


def journal_date(line):
    """The first ten characters, separators at 3 and 6 replaced by "."."""
    text = list(line[:10])
    if len(text) > 2:
        text[2] = "."
    if len(text) > 5:
        text[5] = "."
    text = "".join(text)
    try:
        if len(text) == 10 and text[2] == "." and text[5] == ".":
            day, month, year = text[0:2], text[3:5], text[6:10]
            if (day + month + year).isdigit() and (day + month + year).isascii():
                return datetime.date(int(year), int(month), int(day))
    except ValueError:
        pass
    raise JournalFault("'" + text + "' is not a valid date")


def date_text(date, pattern):
    date = date or DAY_ZERO
    return (pattern.replace("dd", "%02d" % date.day).replace("MM", "%02d" % date.month)
            .replace("yyyy", "%04d" % date.year))


def split_lines(text):
    lines, start, i = [], 0, 0
    while i < len(text):
        if text[i] in "\r\n":
            lines.append(text[start:i])
            if text[i] == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
            start = i + 1
        i += 1
    if start < len(text):
        lines.append(text[start:])
    return lines


# --- documents ------------------------------------------------------------------------------

class Item:
    def __init__(self, letter, name, value, quantity):
        self.letter, self.name, self.amount, self.quantity = letter, name, value, quantity


class Document:
    def __init__(self, lines, non_fiscal):
        self.lines = lines
        self.non_fiscal = non_fiscal
        self.cancelled = False
        self.items = []
        self.receipt_id = ""
        self.date = None
        self.header_number = 0
        self.receipt_number = 0
        self.total = None  # the amount ending the (last) total line of a fiscal receipt


def at(lines, index):
    return lines[index] if 0 <= index < len(lines) else ""


def item_letter(line):
    if not line or line[-1] not in LETTERS:
        raise JournalFault("Incorrect VAT rate!")
    return line[-1]


def word_ending_at(line, end):
    """The characters from index `end` leftwards to the preceding blank."""
    start = end
    while start >= 0 and line[start] != " ":
        start -= 1
    return line[start + 1:end + 1]


def item_amount(line):
    return amount(word_ending_at(line, len(line) - 3)) if len(line) >= 3 else 0


def item_quantity(line):
    for x in range(len(line) - 3, -1, -1):
        if line[x] == "x":
            if x == 0 or line[x - 1] == " ":
                return 0
            return amount(word_ending_at(line, x - 1))
    return 0


def item_name(line):
    x = line.find("x")
    if x < 0:
        return trim(line)
    blank = line[:x].rfind(" ")
    if blank < 0:
        raise JournalFault("Incorrect item name!")
    return trim(line[:blank])


def read_item(block, i, kind):
    first, second, third = at(block, i), at(block, i + 1), at(block, i + 2)
    values = {1: first, 2: second, 3: third}[kind]
    if kind == 1:
        quantity_line = first
    elif kind == 2:
        quantity_line = second if "x" in second else first
    else:
        quantity_line = second
    letter = item_letter(values)
    value = item_amount(values)
    quantity = item_quantity(quantity_line)
    return Item(letter, item_name(first), value, quantity)


def parse_items(block):
    items, i, note_seen, last_kind = [], 0, False, 0
    while i < len(block):
        line = block[i]
        if line.startswith("#") and not line.endswith("#") and len(line) != 42:
            note_seen = True
            i += 1
            continue
        if trim(line) == CORRECTION and last_kind:
            i += last_kind + 1 + (1 if note_seen else 0)
            continue
        kind = 1 if len(line) == 42 else 2 if len(at(block, i + 1)) == 42 else 3
        last_kind = kind
        item = read_item(block, i, kind)
        j = i + kind
        if j >= len(block):
            items.append(item)
            break
        if at(block, j)[:5] in (DISCOUNT, MARKUP):
            item.amount += amount(last_word(trim(block[j])))
            if j + 1 >= len(block):
                items.append(item)
                break
            if trim(block[j + 1]) == CORRECTION:
                i = j + kind + 3
            else:
                items.append(item)
                i = j + 1
        elif trim(block[j]) == CORRECTION:
            i = j + 2 if kind == 1 else j
        else:
            items.append(item)
            i = j
    return items


def adjust_receipt(items, line, markup):
    percent_at = line.find("%", 5) if len(line) >= 6 else -1
    if percent_at >= 0:
        percent = amount(line[5:percent_at])
        for item in items:
            part = round_div(item.amount * percent, 100 * 10000)
            item.amount += part if markup else -part
        return
    adjustment = amount(last_word(line))
    total = sum(item.amount for item in items)
    if not items or total == 0:
        return
    for item in items:
        share = round_to(round_div(item.amount * 100 * 10000, total), 2)
        part = round_to(round_div(adjustment * share, 100 * 10000), 2)
        item.amount += part


def read_date_and_id(document):
    for q, line in enumerate(document.lines):
        if trim(line).startswith(NIP):
            following = trim(at(document.lines, q + 1))
            document.date = journal_date(following)
            document.receipt_id = last_word(following) + "/" + date_text(document.date, "ddMMyyyy")
            return


def set_receipt_id(document, text):
    document.receipt_id = text
    slash = text.find("/")
    document.receipt_number = integer(text[:slash]) if slash >= 0 else 0


def parse_receipt(document):
    lines = document.lines
    q, in_items, items_done, block = 0, False, False, []
    while q < len(lines):
        t = trim(lines[q])
        if not document.cancelled and t == CANCELLED:
            document.cancelled = True
            read_date_and_id(document)
            return
        if t[:7] == TOTAL:
            document.total = amount(last_word(t))
            text, step = at(lines, q + 1)[:10], 1
            if text == ITEM_COUNT:
                text, step = at(lines, q + 2)[:10], 2
            set_receipt_id(document, text)
            q += step
            continue
        if t[:4] == NIP:
            date_line = at(lines, q + 1)
            if len(date_line) != 42:
                return
            document.date = journal_date(date_line)
            document.header_number = integer(trim(date_line[10:42]))
            q += 2
            continue
        if items_done:
            if t[:5] in (DISCOUNT, MARKUP):
                if trim(at(lines, q + 1)) == CORRECTION:
                    q += 4
                    continue
                adjust_receipt(document.items, t, t[:5] == MARKUP)
            q += 1
        elif not in_items:
            in_items = t == FISCAL
            block = []
            q += 1
        elif t != DASHES:
            block.append(lines[q])
            q += 1
        else:
            in_items = False
            document.items = parse_items(block)
            items_done = True
            q += 1


# --- reports --------------------------------------------------------------------------------

class Report:
    def __init__(self, number, path, text):
        self.number = number
        self.path = path
        self.documents = []
        self.date = None
        self.lines = []
        self.sales = dict.fromkeys(LETTERS, 0)
        self.vat = dict.fromkeys(LETTERS, 0)
        self.nip_line = ""
        self.currency_name = ""
        self.currency_text = ""
        self.rates = []  # (letter, rate, exempt)
        self.goods_changes = 0
        self.ram_resets = 0
        self.header_number = 0
        self.rates_programmed = False
        self.currency_changed = False
        self.sha1_line = ""
        lines = split_lines(text)
        self._read_report(lines)
        self._read_totals()
        self._read_documents(lines)

    def _read_report(self, lines):
        in_report, date_found = False, False
        for i, line in enumerate(lines):
            t = trim(line)
            following = at(lines, i + 1)
            if not self.rates_programmed and i + 1 < len(lines):
                self.rates_programmed = t == PROGRAMMING and trim(following) == RATES
            if in_report:
                if t == DAILY:
                    continue
                self.lines.append(line)
                if t == DASHES and not date_found:
                    self.date = journal_date(following)
                    date_found = True
                if t[:6] == "WALUTA":
                    self.currency_name = last_word(line)
                    self.currency_text = line + "\r\n" + following
                if t[:23] == RAM:
                    self.ram_resets += 1
                    if self.ram_resets > 255:
                        raise JournalFault("Integer overflow")
                if t[:28] == GOODS:
                    self.goods_changes = integer(last_word(t))
                    continue
                if not self.currency_changed and t[:13] == "ZMIANA WALUTY":
                    self.currency_changed = True
            elif t == HEADING and trim(following) != MONTHLY and i >= 2:
                self.header_number = integer(last_word(lines[i - 2]))
                in_report = self.header_number != 0
            if t == SHA1 and following.startswith("#"):
                self.sha1_line = following

    def _read_totals(self):
        seen = False
        for line in self.lines:
            t = trim(line)
            if t[:3] == "PTU":
                if len(t) > 4 and t[4] in LETTERS:
                    self.rates.append((t[4], amount(last_word(t).replace("%", "")), False))
                continue
            if len(t) == 11 and t[2:] == "SP.ZW.PTU":
                self.rates.append((t[0], 0, True))
                continue
            for prefix, position, target in (("SPRZED.OPOD.PTU", 16, self.sales),
                                             ("SPRZED.ZW.PTU", 14, self.sales),
                                             ("KWOTA PTU", 10, self.vat)):
                if line[:len(prefix)] == prefix:
                    seen = True
                    if len(line) > position and line[position] in LETTERS:
                        target[line[position]] += amount(last_word(line))
            if seen and t == DASHES:
                break

    def _read_documents(self, lines):
        for i, line in enumerate(lines):
            if not trim(line).startswith(NIP):
                continue
            self.nip_line = line
            title = trim(at(lines, i + 2))
            if title == FISCAL:
                k = i
                while k < len(lines):
                    if trim(lines[k]) == "" and not trim(at(lines, k + 1)).startswith(SETTLEMENT):
                        break
                    k += 1
                document = Document(lines[i:k], False)
                parse_receipt(document)
                self.documents.append(document)
            elif title == NON_FISCAL:
                seen, k, end = False, i, len(lines)
                while k < len(lines):
                    if trim(lines[k]) == NON_FISCAL:
                        if seen:
                            end = min(k + 3, len(lines))
                            break
                        seen = True
                    k += 1
                document = Document(lines[i:end], True)
                read_date_and_id(document)
                self.documents.append(document)


# --- folders --------------------------------------------------------------------------------

def ascii_upper(text):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)


def listing(folder):
    """Entries in the order the Windows file system lists them: upper-cased names, then exact."""
    try:
        names = os.listdir(folder)
    except OSError:
        return []
    return sorted(names, key=lambda name: ([ord(c) for c in ascii_upper(name)], name))


def subfolders(folder):
    return [os.path.join(folder, name) for name in listing(folder)
            if not name.startswith(".") and os.path.isdir(os.path.join(folder, name))]


class Card:
    def __init__(self, number, path):
        self.number = number
        self.path = path
        self.history = []
        history = os.path.join(path, "Historia.dat")
        if not os.path.exists(history):
            history = next((os.path.join(path, name) for name in listing(path)
                            if ascii_upper(name) == "HISTORIA.DAT"), None)
        if history:
            with open(history, "rb") as file:
                self.history = split_lines(file.read().decode("latin-1"))
        if self.history:
            is_open = False
            for line in self.history:
                t = trim(line)
                if t[:11] == "DO RAPORTU:":
                    is_open = t.endswith("-")
            self.history.append(center(cp("NOŚNIK OTWARTY") if is_open else cp("NOŚNIK ZAMKNIĘTY")))
            self.history.append(center(DASHES))
        self.years = None  # [(name, [(name, [(name, [Report])])])]

    def index(self):
        self.years = []
        for year in subfolders(self.path):
            months = []
            for month in subfolders(year):
                days = []
                for day in subfolders(month):
                    files = [name for name in listing(day) if name.lower().endswith(".day")
                             and not os.path.isdir(os.path.join(day, name))]
                    files.sort(key=lambda name: int(name[:-4]))
                    reports = []
                    for name in files:
                        with open(os.path.join(day, name), "rb") as file:
                            text = file.read().decode("latin-1")
                        reports.append(Report(int(name[:-4]), os.path.join(day, name), text))
                    days.append((os.path.basename(day), reports))
                months.append((os.path.basename(month), days))
            self.years.append((os.path.basename(year), months))

    def reports(self):
        """(report, year, month, day, report position) in index order."""
        for y, (_, months) in enumerate(self.years):
            for m, (_, days) in enumerate(months):
                for d, (_, reports) in enumerate(days):
                    for r, report in enumerate(reports):
                        yield report, (y, m, d, r)


def registry(folder):
    """[(register ID, [Card])] in the folder's listing order."""
    registers = []
    for path in subfolders(folder):
        name = os.path.basename(path)
        dot = name.rfind(".")
        base, number = (name, "") if dot < 0 else (name[:dot], name[dot + 1:])
        if (len(base) != 11 or not all("A" <= c <= "Z" for c in base[:3])
                or not all("0" <= c <= "9" for c in base[3:])):
            continue
        ecr = base[:3] + " " + base[3:]
        found = next((r for r in registers if ascii_upper(r[0]) == ascii_upper(ecr)), None)
        if found is None:
            found = (ecr, [])
            registers.append(found)
        found[1].append(Card(number, path))
    return registers


def center(text, width=42):
    if len(text) > width:
        return text
    before = (width - len(text)) // 2
    return " " * before + text + " " * (width - len(text) - before)

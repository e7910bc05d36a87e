/*
 * Turns a fiscal receipt's lines into a TReceipt and its sale lines in one pass of ParseReceipt. A
 * cancellation ends the pass through ReadDateAndId, the total line gives the total and the receipt
 * ID, and the NIP line with the line after it gives the date and header number. The lines between
 * the fiscal-receipt title and the dashes line are gathered and handed to ParseItems, which reads
 * them with ReadItem and drops corrected items. Later discount and markup lines are spread over
 * this receipt's items by ApplyReceiptAdjustment, and reader errors pass through AtLine to gain
 * their day-file line.
 */
#include "journal/receipt_parser.h"

#include <span>
#include <string>

#include "common/integer.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "journal/line_readers.h"
#include "journal/markers.h"

namespace ej {
namespace {

bool IsCorrection(std::string_view trimmed) { return trimmed == marker::kCorrection.view(); }

bool IsAdjustment(std::string_view prefix5) {
  return prefix5 == marker::kDiscount.view() || prefix5 == marker::kMarkup.view();
}

// Excluding lines that end in "#" keeps a correction line, which does end in one, from being taken
// for a note.
bool IsNote(std::string_view line) {
  return line.starts_with('#') && !line.ends_with('#') &&
         static_cast<int>(line.size()) != kLineWidth;
}

// The word ending at `last` (inclusive, 0-based), back to the preceding blank.
std::string_view WordEndingAt(std::string_view line, size_t last) {
  // For a line ending "3.00 A" with `last` on the final 0, `begin` walks back to just after the
  // blank and the word is "3.00"; with no blank the word starts at 0.
  size_t begin = last + 1;
  while (begin > 0 && line[begin - 1] != ' ') --begin;
  return line.substr(begin, last + 1 - begin);
}

// Runs a reader and tags a JournalError with the day-file line it came from.
template <typename Reader>
auto AtLine(uint32_t fileLine, Reader&& reader) {
  try {
    return reader();
  } catch (JournalError& error) {
    // Only an untagged error gets the line, so a line set deeper is kept; the +1 turns the 0-based
    // index into the 1-based line that messages show.
    if (error.Line() == 0) error.SetLine(static_cast<int>(fileLine) + 1);
    throw;
  }
}

// The lines of the item block, each read from the day file once; a missing one reads as empty.
class ItemBlock {
 public:
  ItemBlock(const LineSpan& lines, const std::vector<BlockLine>& block)
      : lines_(lines), block_(block) {}
  size_t size() const { return block_.size(); }
  std::string_view operator[](size_t i) const {
    return i < block_.size() ? block_[i].Text : std::string_view();
  }
  std::string_view Trimmed(size_t i) const {
    return i < block_.size() ? block_[i].Trimmed : std::string_view();
  }
  // The day-file line of block line `i`; past the end, the block's last line (or its first line
  // of the document when the block is empty).
  uint32_t FileLine(size_t i) const {
    if (block_.empty()) return lines_.First();
    return lines_.First() + (i < block_.size() ? block_[i].Index : block_.back().Index);
  }

 private:
  const LineSpan& lines_;
  const std::vector<BlockLine>& block_;
};

TItem ReadItem(const ItemBlock& block, size_t i, int lineCount, ItemNameNumbers& names) {
  const std::string_view l1 = block[i];
  const std::string_view l2 = block[i + 1];
  const std::string_view l3 = block[i + 2];
  const size_t valueAt = i + static_cast<size_t>(lineCount) - 1;
  const std::string_view valueLine = lineCount == 1 ? l1 : lineCount == 2 ? l2 : l3;
  std::string_view quantityLine = l1;
  // A two-line item takes its quantity from the second line only when that line holds an "x";
  // "JABŁKA 1.255x3.99" over "5.01 C" takes it from the name line.
  if (lineCount == 2 && ContainsX(l2)) quantityLine = l2;
  if (lineCount == 3) quantityLine = l2;

  TItem item;
  // The VAT letter is read before the name, so when both the value line and the name line are bad,
  // the VAT error is the one thrown.
  item.VatLetter = AtLine(block.FileLine(valueAt), [&] { return ItemVatLetter(valueLine); });
  item.Amount = ItemAmount(valueLine);
  item.Quantity = ItemQuantity(quantityLine);
  item.NameIndex = names.Number(AtLine(block.FileLine(i), [&] { return ItemName(l1); }));
  return item;
}

void ParseItems(const ItemBlock& block, std::vector<TItem>& items, ItemNameNumbers& names) {
  bool noteSeen = false;
  int lastKind = 0;  // lines of the last item read; 0 before the first
  for (size_t i = 0; i < block.size();) {
    const std::string_view line = block[i];
    if (IsNote(line)) {
      noteSeen = true;
      ++i;
      continue;
    }
    // Skips the correction, the repeated lastKind item lines and, once any note has been seen in
    // the block, one line more; the corrected item was never pushed. With a two-line item at 0 and
    // 1 and the correction at 2, i goes from 2 to 5. A correction before any item is read as an
    // item.
    if (IsCorrection(block.Trimmed(i)) && lastKind != 0) {
      i += static_cast<size_t>(lastKind) + 1 + (noteSeen ? 1 : 0);
      continue;
    }
    // A full-width line is a whole one-line item; otherwise a full-width next line makes two
    // lines; otherwise three, as also when the next line is missing and reads as empty.
    const int kind = static_cast<int>(line.size()) == kLineWidth           ? 1
                     : static_cast<int>(block[i + 1].size()) == kLineWidth ? 2
                                                                           : 3;
    lastKind = kind;
    TItem item = ReadItem(block, i, kind, names);
    const size_t n = static_cast<size_t>(kind);
    const size_t j = i + n;
    if (j >= block.size()) {
      items.push_back(item);
      return;
    }
    if (IsAdjustment(block[j].substr(0, 5))) {
      AtLine(block.FileLine(j), [&] { item.Amount += TrailingAmount(block.Trimmed(j)); });
      if (j + 1 >= block.size()) {
        items.push_back(item);
        return;
      }
      if (IsCorrection(block.Trimmed(j + 1))) {
        // The correction drops the item: this skips the adjustment, the correction, the n repeated
        // item lines and the repeated adjustment, so the reading resumes at j + n + 3.
        i = j + n + 3;
      } else {
        items.push_back(item);
        i = j + 1;
      }
    } else if (IsCorrection(block.Trimmed(j))) {
      // A one-line item jumps past the correction and its one repeated line here; a longer item
      // lands on the correction, which the check at the loop's top then skips using lastKind.
      i = kind == 1 ? j + 2 : j;
    } else {
      items.push_back(item);
      i = j;
    }
  }
}

// A receipt-level discount (negative amount) or markup spread over the receipt's items.
void ApplyReceiptAdjustment(std::string_view line, bool markup, std::span<TItem> items) {
  Amount percent;
  if (DiscountPercent(line, percent)) {
    for (TItem& item : items) {
      const Amount part = MulDiv(item.Amount, percent, 100);
      item.Amount = markup ? item.Amount + part : item.Amount - part;
    }
    return;
  }
  const Amount adjustment = TrailingAmount(line);
  Amount total;
  for (const TItem& item : items) total += item.Amount;
  if (total.IsZero()) return;
  for (TItem& item : items) {
    // Each item's share is a percentage with two decimals, its part an amount with two.
    const Amount share = RoundAmount(PercentOf(item.Amount, total), 2);
    const Amount part = RoundAmount(MulDiv(adjustment, share, 100), 2);
    item.Amount += part;
  }
}

void ReadReceiptId(TReceipt& receipt, const LineSpan& lines, std::string_view id) {
  receipt.ReceiptId = lines.RangeOf(id);
  receipt.IdWithDate = false;
  const size_t slash = id.find('/');
  receipt.ReceiptNumber = slash == std::string_view::npos ? 0 : ParseInteger(id.substr(0, slash));
  receipt.NumberAfterSlash =
      ParseInteger(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

}  // namespace

char ItemVatLetter(std::string_view line) {
  const char letter = line.empty() ? '\0' : line.back();
  if (letter < 'A' || letter > 'G') throw JournalError("Incorrect VAT rate!");
  return letter;
}

Amount ItemAmount(std::string_view line) {
  if (line.size() < 3) return Amount();
  return ParseAmount(WordEndingAt(line, line.size() - 3));
}

Amount ItemQuantity(std::string_view line) {
  if (line.size() < 3) return Amount();
  // The last "x" up to two characters before the end, found forwards: a sale line holds one
  // "x" or none, and a forward search runs a word at a time.
  const std::string_view head = line.substr(0, line.size() - 2);
  size_t x = std::string_view::npos;
  for (size_t at = head.find('x'); at != std::string_view::npos; at = head.find('x', at + 1)) {
    x = at;
  }
  if (x == std::string_view::npos || x == 0) return Amount();
  if (line[x - 1] == ' ') return Amount();
  return ParseAmount(WordEndingAt(line, x - 1));
}

std::string_view ItemName(std::string_view line) {
  const size_t x = line.find('x');
  if (x == std::string_view::npos) return Trim(line);
  // The name ends at the last blank before the first x: "PAPIER xero ..." gives "PAPIER", and
  // "WODA ... 2 x1.50" keeps the "2" in the name.
  const size_t blank = line.substr(0, x).rfind(' ');
  if (blank == std::string_view::npos) throw JournalError("Incorrect item name!");
  return Trim(line.substr(0, blank));
}

bool ContainsX(std::string_view line) { return line.find('x') != std::string_view::npos; }

bool DiscountPercent(std::string_view line, Amount& percent) {
  if (line.size() < 6) return false;
  // The search starts at 5, past the five-character marker, so "RAB%T -1.00" finds no sign, while
  // "RABAT 10.00%" reads " 10.00" as 10.
  const size_t sign = line.find('%', 5);
  if (sign == std::string_view::npos) return false;
  percent = ParseAmount(line.substr(5, sign - 5));
  return true;
}

void ReadDateAndId(TReceipt& receipt, const LineSpan& lines) {
  for (size_t q = 0; q < lines.size(); ++q) {
    if (!lines.Trimmed(q).starts_with(marker::kNip.view())) continue;
    const std::string_view v = lines.Trimmed(q + 1);
    receipt.Date =
        AtLine(lines.First() + static_cast<uint32_t>(q) + 1, [&] { return ReadJournalDate(v); });
    receipt.ReceiptId = lines.RangeOf(LastWord(v));
    receipt.IdWithDate = true;
    return;
  }
}

void ParseReceipt(TReceipt& receipt, const LineSpan& lines, std::vector<TItem>& items,
                  ItemNameNumbers& names, std::vector<BlockLine>& collected) {
  const size_t itemsFirst = items.size();
  collected.clear();
  bool inItems = false;
  bool itemsDone = false;
  // Rebuilt at each call, as `items` may reallocate while this receipt's sale lines are appended
  // to it.
  auto receiptItems = [&] {
    return std::span<TItem>(items.data() + itemsFirst, items.size() - itemsFirst);
  };

  for (size_t q = 0; q < lines.size();) {
    const std::string_view t = lines.Trimmed(q);
    // A cancellation keeps the items read so far but reads nothing after it: the date and ID come
    // from the NIP line instead.
    if (!receipt.Cancelled && t == marker::kCancelled.view()) {
      receipt.Cancelled = true;
      ReadDateAndId(receipt, lines);
      return;
    }
    if (t.starts_with(marker::kTotal.view())) {
      receipt.Total = ParseAmount(LastWord(t));
      receipt.HasTotal = true;
      size_t step = 1;
      std::string_view id = lines[q + 1].substr(0, 10);
      if (id == marker::kItemCount.view()) {
        id = lines[q + 2].substr(0, 10);
        step = 2;
      }
      ReadReceiptId(receipt, lines, id);
      // q moves only onto the ID line, not past it, so the loop reads that line as well; when the
      // total line stands inside the item block, the next line can still close the block.
      q += step;
      continue;
    }
    if (t.starts_with(marker::kNip.view())) {
      const std::string_view v = lines[q + 1];
      // A date line that is not full width ends the reading; whatever was read before it is kept.
      if (static_cast<int>(v.size()) != kLineWidth) return;
      receipt.Date =
          AtLine(lines.First() + static_cast<uint32_t>(q) + 1, [&] { return ReadJournalDate(v); });
      receipt.HeaderNumber = ParseInteger(Trim(v.substr(10)));
      q += 2;
      continue;
    }
    if (itemsDone) {
      const std::string_view w = t.substr(0, 5);
      const bool discount = w == marker::kDiscount.view();
      if (discount || w == marker::kMarkup.view()) {
        if (IsCorrection(lines.Trimmed(q + 1))) {
          // A corrected adjustment is not applied: the adjustment, the correction and the two
          // lines after them are skipped.
          q += 4;
          continue;
        }
        AtLine(lines.First() + static_cast<uint32_t>(q),
               [&] { ApplyReceiptAdjustment(t, !discount, receiptItems()); });
      }
      ++q;
    } else if (!inItems) {
      inItems = t == marker::kFiscalReceipt.view();
      collected.clear();
      ++q;
    } else if (t != kDashes40) {
      collected.push_back({lines[q], t, static_cast<uint32_t>(q)});
      ++q;
    } else {
      inItems = false;
      // A block never closed by a dashes line, as when the file ends inside it, is never parsed
      // and gives no items.
      ParseItems(ItemBlock(lines, collected), items, names);
      itemsDone = true;
      ++q;
    }
  }
}

}  // namespace ej

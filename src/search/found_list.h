// The found-entry list of the item search: one entry per found document or daily report, in the
// order found, each with the view that locates it in the journal model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ej {

// Where a found document lies: register (position in the card selector's register list), card,
// year, month, day, report and document positions, and the entry's text (the ReceiptId).
struct TReceiptView {
  TReceiptView(int32_t ecrIndex, int32_t cardIndex, int32_t yearIndex, int32_t monthIndex,
               int32_t dayIndex, int32_t reportIndex, int32_t receiptIndex, std::string displayText)
      : DayIndex(dayIndex),
        ReceiptIndex(receiptIndex),
        ReportIndex(reportIndex),
        CardIndex(cardIndex),
        YearIndex(yearIndex),
        MonthIndex(monthIndex),
        DisplayText(std::move(displayText)),
        EcrIndex(ecrIndex) {}

  int32_t DayIndex;
  int32_t ReceiptIndex;
  int32_t ReportIndex;
  int32_t CardIndex;
  int32_t YearIndex;
  int32_t MonthIndex;
  std::string DisplayText;
  int32_t EcrIndex;
};

// Where a found daily report lies, and the entry's text ("0012/15.03.2012").
struct TReportView {
  TReportView(int32_t ecrIndex, int32_t cardIndex, int32_t yearIndex, int32_t monthIndex,
              int32_t dayIndex, int32_t reportIndex, std::string displayText)
      : DayIndex(dayIndex),
        EcrIndex(ecrIndex),
        ReportIndex(reportIndex),
        CardIndex(cardIndex),
        YearIndex(yearIndex),
        MonthIndex(monthIndex),
        DisplayText(std::move(displayText)) {}

  int32_t DayIndex;
  int32_t EcrIndex;
  int32_t ReportIndex;
  int32_t CardIndex;
  int32_t YearIndex;
  int32_t MonthIndex;
  std::string DisplayText;
};

using FoundView = std::variant<TReceiptView, TReportView>;

// Like the window's list box, the list refuses an entry whose text it already holds, letter case
// ignored. The test is a lookup in an open-addressing table of entry positions, hashed and
// compared on the upper-cased text as it goes: no copy of a text is made, so a busy shop's years
// (300,000 entries and more) fill it in linear time without an allocation per entry.
class FoundList {
 public:
  // Appends the entry unless an entry with the same text is there; returns whether it did.
  bool Offer(FoundView view);
  void Clear();
  // Offers each entry in order. Into an empty list, the texts' hashes are sorted to find the
  // repeated ones, instead of probing the table once per entry: at 300,000 entries each probe
  // waits on memory, the sort reads it in order.
  void OfferAll(std::vector<FoundView> views);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const FoundView& operator[](size_t index) const { return entries_[index]; }
  // The entry's text, as the list shows it (Windows-1250).
  const std::string& Text(size_t index) const;
  // Every entry's text, in list order.
  std::vector<std::string> Texts() const;

 private:
  // A slot is one 32-bit word: the entry position + 1 in its low bits (as many as the table
  // has slots: the table is never full), the high bits of the entry's hash above them, so
  // that a probe reads an entry's text only when those agree. 0 is an empty slot. The table is
  // a third of the size it would be with a full hash beside each position and half of it empty:
  // at 300,000 entries it stays small enough for the processor's caches.
  uint32_t LowMask() const { return static_cast<uint32_t>(slots_.size() - 1); }
  uint32_t SlotValue(uint32_t hash, size_t entry) const {
    return (hash & ~LowMask()) | static_cast<uint32_t>(entry + 1);
  }
  // The slot for a text of that hash: the one holding an entry with that text, or the empty one
  // to fill.
  size_t SlotOf(std::string_view text, uint32_t hash) const;
  // Doubles the table until it holds `count` entries at most three quarters full.
  void Grow(size_t count);

  std::vector<FoundView> entries_;
  std::vector<uint32_t> slots_;  // a power of two in size, at most 2^31
};

}  // namespace ej

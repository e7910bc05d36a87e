/*
 * Searches the documents of the cards in a scope against a set of criteria and lists each match as
 * a position plus an id string. FindDocuments checks the criteria, then hands every report of each
 * card to a CardSearch. CardSearch first narrows a text search to the documents whose lines hold
 * the text. It then tests each document's kind, date, time, receipt number and total, and finally
 * tests the report's control copy as a daily report entry. All ids share one string, with each
 * entry keeping its offset and length. FoundDocumentsOf rebuilds such a list from earlier entries,
 * and FoundDocumentText returns an entry's copy.
 */
#include "search/document_find.h"

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "journal/line_readers.h"
#include "search/document_copy.h"
#include "search/report_list.h"
#include "search/text_match.h"

namespace ej {
namespace {

// The criteria as tests of one document's values.
class Criteria {
 public:
  explicit Criteria(const FindCriteria& criteria) : c_(criteria) {
    // The pattern is built once; an empty text means there is no text test.
    if (!c_.Text.empty()) pattern_.emplace(c_.Text);
  }

  // Kinds is indexed by the kind's enum value.
  bool Kind(DocumentKind kind) const { return c_.Kinds[static_cast<size_t>(kind)]; }

  // A document without a date never lies in a period.
  bool Date(DateTime date) const {
    if (!c_.FromDate && !c_.ToDate) return true;
    return !date.IsZero() && (!c_.FromDate || *c_.FromDate <= date) &&
           (!c_.ToDate || date <= *c_.ToDate);
  }

  bool Total(const std::optional<Amount>& total) const {
    // Without total criteria every document passes, even one with no total. With any of them, a
    // document without a total fails; e.g. TotalMin 5.00 keeps 5.49 and drops 3.00.
    if (!c_.Total && !c_.TotalMin && !c_.TotalMax) return true;
    return total && (!c_.Total || *total == *c_.Total) &&
           (!c_.TotalMin || *c_.TotalMin <= *total) && (!c_.TotalMax || *total <= *c_.TotalMax);
  }
  // A daily report has no total, so DailyReport leaves reports out whenever this holds.
  bool AsksTotal() const { return c_.Total || c_.TotalMin || c_.TotalMax; }

  // From later than To wraps past midnight; one end alone is open on the other side.
  bool Time(uint16_t time) const {
    if (!c_.TimeFrom && !c_.TimeTo) return true;
    if (time == kNoTime) return false;
    const uint16_t from = c_.TimeFrom.value_or(0);
    const uint16_t to = c_.TimeTo.value_or(23 * 60 + 59);
    // Times count minutes from midnight, so 23 * 60 + 59 is 23:59. E.g. from 22:00 (1320) to 02:00
    // (120): 23:15 and 01:00 pass, 12:00 fails.
    return from <= to ? from <= time && time <= to : from <= time || time <= to;
  }

  // Only a fiscal receipt with a number line has a receipt number.
  bool ReceiptNumber(DocumentKind kind, const TReceipt* receipt) const {
    if (!c_.ReceiptFrom && !c_.ReceiptTo) return true;
    // receipt is null only together with kReport, and this line returns before it is dereferenced.
    if (kind != DocumentKind::kReceipt || receipt->ReceiptId.Size == 0) return false;
    return (!c_.ReceiptFrom || *c_.ReceiptFrom <= receipt->ReceiptNumber) &&
           (!c_.ReceiptTo || receipt->ReceiptNumber <= *c_.ReceiptTo);
  }

  // Null when no text was given.
  const FoldedPattern* Pattern() const { return pattern_ ? &*pattern_ : nullptr; }

 private:
  const FindCriteria& c_;
  std::optional<FoldedPattern> pattern_;
};

// Which documents of the report hold the text: one search through the day file's bytes, each
// occurrence given to the document whose lines hold it. The text has no line break, so an
// occurrence never runs from one line (or document) into the next.
std::vector<char> DocumentsHolding(const TReport& report, const FoldedPattern& pattern) {
  std::vector<char> holding(report.Receipts.size(), 0);
  const std::string_view text = report.Bytes();
  size_t d = 0;
  for (size_t at = pattern.FindIn(text); at != std::string_view::npos;) {
    // d only moves forward, because occurrences come in increasing order; it skips the documents
    // that end at or before the occurrence.
    while (d < holding.size() &&
           report.Receipts[d].Lines.Start + report.Receipts[d].Lines.Size <= at)
      ++d;
    // An occurrence past the last document's lines ends the search.
    if (d == holding.size()) break;
    const TextRange lines = report.Receipts[d].Lines;
    // An occurrence between documents is passed by one byte. One inside a document marks it, and
    // the search resumes after that document's lines, since one hit is enough.
    if (lines.Start <= at) {
      holding[d] = 1;
      at = pattern.FindIn(text, lines.Start + lines.Size);
    } else {
      at = pattern.FindIn(text, at + 1);
    }
  }
  return holding;
}

// Each line is searched separately, so a match never spans two lines.
bool AnyLineHolds(const std::vector<std::string>& lines, const FoldedPattern& pattern) {
  for (const std::string& line : lines) {
    if (pattern.FindIn(line) != std::string_view::npos) return true;
  }
  return false;
}

// The documents of one card that meet the criteria, appended to `found`.
class CardSearch {
 public:
  CardSearch(const Criteria& criteria, uint32_t ecr, uint32_t card, FoundDocuments& found)
      : criteria_(criteria), ecr_(ecr), card_(card), found_(found) {}

  // Without a pattern holding stays empty and every document is tested. A report with a zero date
  // gets no daily report entry.
  void Report(const TReport& report, const ReportPosition& at) {
    std::vector<char> holding;
    if (criteria_.Pattern() != nullptr) holding = DocumentsHolding(report, *criteria_.Pattern());
    for (size_t k = 0; k < report.Receipts.size(); ++k) {
      report.PrefetchIdAhead(k);
      if (!holding.empty() && holding[k] == 0) continue;
      Document(report, at, static_cast<int32_t>(k));
    }
    if (!report.Date.IsZero()) DailyReport(report, at);
  }

 private:
  void Document(const TReport& report, const ReportPosition& at, int32_t k) {
    const TReceipt& receipt = report.Receipts[static_cast<size_t>(k)];
    const DocumentKind kind = KindOfDocument(receipt);
    // The cheaper tests run before DocumentTotal is computed.
    if (!criteria_.Kind(kind) || !criteria_.Date(receipt.Date) || !criteria_.Time(receipt.Time) ||
        !criteria_.ReceiptNumber(kind, &receipt)) {
      return;
    }
    std::optional<Amount> total = DocumentTotal(report, receipt);
    if (!criteria_.Total(total)) return;
    Add(at, k, kind, receipt.Time, receipt.Date, total, report.ReceiptIdOf(receipt));
  }

  void DailyReport(const TReport& report, const ReportPosition& at) {
    if (!criteria_.Kind(DocumentKind::kReport) || !criteria_.Date(report.Date) ||
        criteria_.AsksTotal() || !criteria_.ReceiptNumber(DocumentKind::kReport, nullptr)) {
      return;
    }
    // The report's time and text are taken from the rebuilt control copy, not from the day file's
    // bytes.
    const std::vector<std::string> copy = ControlCopy(report);
    const uint16_t time = LastTrailingTime(copy);
    if (!criteria_.Time(time)) return;
    if (criteria_.Pattern() != nullptr && !AnyLineHolds(copy, *criteria_.Pattern())) return;
    // Document -1 marks a daily report entry; FoundDocumentText turns it back into a control copy.
    Add(at, -1, DocumentKind::kReport, time, report.Date, std::nullopt, ReportEntryText(report));
  }

  void Add(const ReportPosition& at, int32_t document, DocumentKind kind, uint16_t time,
           DateTime date, std::optional<Amount> total, std::string_view id) {
    // IdAt and IdSize are 32-bit, so the id string must stay within UINT32_MAX bytes; past that,
    // bad_alloc is thrown.
    if (found_.Ids.size() + id.size() > UINT32_MAX) throw std::bad_alloc();  // ids past 4 GB
    found_.Entries.push_back(
        {ecr_, card_, static_cast<uint32_t>(at.Year), static_cast<uint32_t>(at.Month),
         static_cast<uint32_t>(at.Day), static_cast<uint32_t>(at.Report), document, kind, time,
         date, total, static_cast<uint32_t>(found_.Ids.size()), static_cast<uint32_t>(id.size())});
    found_.Ids.append(id);
  }

  const Criteria& criteria_;
  uint32_t ecr_;
  uint32_t card_;
  FoundDocuments& found_;
};

// Room for every document of the first card with a find, so that a search of one card that finds
// nearly everything does not move its entries as the list grows. Pages that no entry reaches are
// never touched, so a selective search does not pay for the room.
void ReserveRoomFor(const TSDCard& card, FoundDocuments& found) {
  // Reserves only before the first entry; later cards use the room already there or grow the list.
  if (!found.Entries.empty()) return;
  size_t documents = 0;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // Each report counts its documents, plus one for a possible daily report entry.
    documents += report.Receipts.size() + 1;
  });
  found.Entries.reserve(documents);
}

}  // namespace

std::optional<std::string> FindTextOf(std::string_view typed) {
  // The typed text is trimmed and converted to Windows-1250, giving nullopt when the conversion
  // does; the result is upper-cased.
  const std::optional<std::string> text = Utf8ToCp1250Exactly(Trim(typed));
  if (!text) return std::nullopt;
  return Cp1250Upper(*text);
}

// Each failed check throws JournalError; the period check uses the given messages.
void CheckCriteria(const FindCriteria& criteria, const RangeMessages& messages) {
  CheckPeriod(criteria.FromDate, criteria.ToDate, messages);
  if (criteria.TotalMin && criteria.TotalMax && *criteria.TotalMax < *criteria.TotalMin) {
    throw JournalError("The smallest total is above the largest");
  }
  if (criteria.ReceiptFrom && criteria.ReceiptTo && *criteria.ReceiptTo < *criteria.ReceiptFrom) {
    throw JournalError("The first receipt number is above the last");
  }
}

std::optional<FoundDocuments> FindDocuments(CardSelector& selector, CardScope scope,
                                            CardPosition at, const FindCriteria& criteria,
                                            const RangeMessages& messages,
                                            const CardProgress& progress) {
  // The criteria are checked before any card is read. tests keeps a reference to criteria, which
  // lives through the whole call.
  CheckCriteria(criteria, messages);
  const Criteria tests(criteria);
  FoundDocuments found;
  const bool done = ForEachCardInScope(
      selector, scope, at, progress, [&](const TSDCard& card, CardPosition position) {
        // Ecr and card positions are narrowed to 32 bits for the entries.
        CardSearch search(tests, static_cast<uint32_t>(position.Ecr),
                          static_cast<uint32_t>(position.Card), found);
        ReserveRoomFor(card, found);
        ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t r) {
          search.Report(report, {y, m, d, r});
        });
      });
  // A stopped search returns nullopt and drops what was found so far.
  if (!done) return std::nullopt;
  return found;
}

// Entries whose report or receipt no longer resolves are skipped. Kept entries take their id text
// from the list, and their kind, time, date and total again from the resolved document.
FoundDocuments FoundDocumentsOf(const CardSelector& selector, const FoundList& entries) {
  FoundDocuments found;
  found.Entries.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& id = entries.Text(i);
    FoundDocument document;
    if (const auto* view = std::get_if<TReceiptView>(&entries[i])) {
      // The report is resolved from the receipt view's first six indices, because DocumentTotal
      // needs it.
      const TReport* report = ResolveReport(
          selector, TReportView(view->EcrIndex, view->CardIndex, view->YearIndex, view->MonthIndex,
                                view->DayIndex, view->ReportIndex, std::string()));
      const TReceipt* receipt = ResolveReceipt(selector, *view);
      if (report == nullptr || receipt == nullptr) continue;
      document = {static_cast<uint32_t>(view->EcrIndex),
                  static_cast<uint32_t>(view->CardIndex),
                  static_cast<uint32_t>(view->YearIndex),
                  static_cast<uint32_t>(view->MonthIndex),
                  static_cast<uint32_t>(view->DayIndex),
                  static_cast<uint32_t>(view->ReportIndex),
                  view->ReceiptIndex,
                  KindOfDocument(*receipt),
                  receipt->Time,
                  receipt->Date,
                  DocumentTotal(*report, *receipt)};
    } else {
      const auto& reportView = std::get<TReportView>(entries[i]);
      const TReport* report = ResolveReport(selector, reportView);
      if (report == nullptr) continue;
      document = {static_cast<uint32_t>(reportView.EcrIndex),
                  static_cast<uint32_t>(reportView.CardIndex),
                  static_cast<uint32_t>(reportView.YearIndex),
                  static_cast<uint32_t>(reportView.MonthIndex),
                  static_cast<uint32_t>(reportView.DayIndex),
                  static_cast<uint32_t>(reportView.ReportIndex),
                  -1,
                  DocumentKind::kReport,
                  LastTrailingTime(ControlCopy(*report)),
                  report->Date,
                  std::nullopt};
    }
    document.IdAt = static_cast<uint32_t>(found.Ids.size());
    document.IdSize = static_cast<uint32_t>(id.size());
    found.Ids.append(id);
    found.Entries.push_back(document);
  }
  return found;
}

std::vector<std::string> FoundDocumentText(CardSelector& selector, const FoundDocument& found) {
  const auto& registry = selector.Registry();
  // Every index is checked against its list before use; the card is fetched only after its ecr and
  // card indices pass.
  if (found.Ecr >= registry.size() || found.Card >= registry[found.Ecr]->Cards.size()) return {};
  const TSDCard& card = selector.IndexedCard(found.Ecr, found.Card);
  if (found.Year >= card.Years.size()) return {};
  const TYear& year = card.Years[found.Year];
  if (found.Month >= year.Months.size()) return {};
  const TMonth& month = year.Months[found.Month];
  if (found.Day >= month.Days.size() || found.Report >= month.Days[found.Day].Reports.size()) {
    return {};
  }
  const TReport& report = month.Days[found.Day].Reports[found.Report];
  // A negative document index is a daily report entry.
  if (found.Document < 0) return ControlCopy(report);
  if (static_cast<size_t>(found.Document) >= report.Receipts.size()) return {};
  return DocumentCopy(report, report.Receipts[static_cast<size_t>(found.Document)]);
}

}  // namespace ej

/*
 * Finds a parsed report or receipt from a found entry's position indices and rebuilds what the
 * entry shows. ReportAt walks the selector's registry down through ecr, card, year, month, day and
 * report, checking each index with At. Any position outside its list therefore yields nullptr
 * instead of an access past the end. A receipt shows its stored lines; a report shows a control
 * copy, a rebuilt header followed by the report's lines.
 */
#include "search/document_copy.h"

#include "common/format.h"
#include "common/text.h"
#include "journal/markers.h"

namespace ej {
namespace {

constexpr std::string_view kControlCopyTitle = "------------ KOPIA  KONTROLNA ------------";

template <typename List>
auto At(const List& list, int32_t index) -> decltype(&list[0]) {
  // A negative or too large index gives nullptr; otherwise the result points at the element.
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                : nullptr;
}

template <typename View>
const TReport* ReportAt(const CardSelector& selector, const View& view) {
  const auto* ecr = At(selector.Registry(), view.EcrIndex);
  if (ecr == nullptr) return nullptr;
  // Registry and Cards elements are used through (*x)->, so they hold pointer-like handles.
  const auto* card = At((*ecr)->Cards, view.CardIndex);
  if (card == nullptr) return nullptr;
  const TYear* year = At((*card)->Years, view.YearIndex);
  const TMonth* month = year ? At(year->Months, view.MonthIndex) : nullptr;
  const TDay* day = month ? At(month->Days, view.DayIndex) : nullptr;
  return day ? At(day->Reports, view.ReportIndex) : nullptr;
}

}  // namespace

const TReceipt* ResolveReceipt(const CardSelector& selector, const TReceiptView& view) {
  const TReport* report = ReportAt(selector, view);
  return report ? At(report->Receipts, view.ReceiptIndex) : nullptr;
}

const TReport* ResolveReport(const CardSelector& selector, const TReportView& view) {
  return ReportAt(selector, view);
}

std::vector<std::string> DocumentCopy(const TReport& report, const TReceipt& receipt) {
  // SplitLines gives views into the report's bytes, which are copied into owned strings.
  const std::vector<std::string_view> raw = SplitLines(report.LinesOf(receipt));
  return std::vector<std::string>(raw.begin(), raw.end());
}

std::vector<std::string> ControlCopy(const TReport& report) {
  std::vector<std::string> lines = {
      std::string(report.NipLine),
      Format("%-21.21s%21.21s",
             {FormatDateTime("dd-MM-yyyy", report.Date), Format("%.6d", {report.HeaderNumber})}),
      std::string(kControlCopyTitle),
      CenterText(marker::kReportHeading.view()),
      CenterText(marker::kDaily.view()),
  };
  // i + 1 < size leaves out the last line, and an empty Lines adds nothing without wrapping the
  // unsigned index.
  for (size_t i = 0; i + 1 < report.Lines.size(); ++i) lines.emplace_back(report.Lines[i]);
  return lines;
}

std::vector<std::string> EntryText(const CardSelector& selector, const FoundView& view) {
  if (const auto* receiptView = std::get_if<TReceiptView>(&view)) {
    const TReport* report = ReportAt(selector, *receiptView);
    const TReceipt* receipt = report ? At(report->Receipts, receiptView->ReceiptIndex) : nullptr;
    return receipt ? DocumentCopy(*report, *receipt) : std::vector<std::string>();
  }
  const TReport* report = ResolveReport(selector, std::get<TReportView>(view));
  return report ? ControlCopy(*report) : std::vector<std::string>();
}

}  // namespace ej

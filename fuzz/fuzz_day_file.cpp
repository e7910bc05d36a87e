// A day file of any bytes: parsed, then every copy, total and the periodic report over it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/journal_error.h"
#include "journal/card.h"
#include "journal/document_rules.h"
#include "journal/report.h"
#include "reports/periodic_report.h"
#include "search/document_copy.h"

namespace {

struct Silent : ej::Notifier {
  void Inform(std::string_view) override {}
};

// One card with the single report, as the periodic report walks it.
ej::TSDCard CardOf(ej::TReport report) {
  ej::TSDCard card;
  card.Years.emplace_back();
  card.Years[0].Months.emplace_back();
  card.Years[0].Months[0].Days.emplace_back();
  card.Years[0].Months[0].Days[0].Reports.push_back(std::move(report));
  return card;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ej::TReport report = ej::ParseReport(
        1, "fuzz.day", ej::MakeFileBytes(std::string(reinterpret_cast<const char*>(data), size)));
    for (const ej::TReceipt& receipt : report.Receipts) {
      ej::DocumentCopy(report, receipt);
      ej::DocumentTotal(report, receipt);
      report.ReceiptIdOf(receipt);
    }
    ej::ControlCopy(report);
    const ej::DateTime date = report.Date;
    const ej::TSDCard card = CardOf(std::move(report));
    Silent notices;
    const ej::ReportContext context{
        card, "ABC 12345678", {}, [] { return ej::DateTime(); }, notices};
    std::vector<std::string> lines;
    for (auto mode : {ej::TPeriodicMode::pmFullNumbers, ej::TPeriodicMode::pmShortNumbers}) {
      lines.clear();
      ej::BuildPeriodicReport(context, 1, 1, date, date, mode, lines);
    }
  } catch (const ej::JournalError&) {
    // A clear error is a sound answer to a broken file.
  }
  return 0;
}

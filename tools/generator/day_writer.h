// One fiscal day of one register, written as the register prints it: a VAT programming, a monthly
// report, the day's documents (fiscal receipts, some cancelled, and non-fiscal documents) and the
// daily fiscal report, with every counter of the register carried on across days.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "generator/products.h"
#include "generator/random.h"

namespace ej::generator {

// Everything that runs on across the days of one register.
struct RegisterState {
  std::string EcrId;       // "ABC 12345678"
  std::string FolderBase;  // "ABC12345678"
  int ReportNumber = 0;
  std::string Nip = "NIP: 525-000-11-22";
  int PrintNumber = 0;
  int ReceiptNumber = 0;  // receipts are numbered on across days and cards
  const RateTable* Rates = &kRates;
  std::string Currency = "PLN";
  DateTime CurrencySince;
  int CurrencyChangeDay = -1;  // register day index, -1 for none
  int RatesChangeDay = -1;
  int64_t PriceScale = 100;  // percent of the PLN price
};

class DayWriter {
 public:
  DayWriter(RegisterState& reg, Random& random, const std::vector<Product>& products,
            DateTime date);
  ~DayWriter();
  DayWriter(const DayWriter&) = delete;
  DayWriter& operator=(const DayWriter&) = delete;

  void VatProgramming();
  // The monthly report of `from` to `to`, counting SetMonthReports reports.
  void MonthlyReport(DateTime from, DateTime to);
  // About `receipts` fiscal receipts, with a non-fiscal document now and then.
  void Documents(int receipts);
  // The daily fiscal report that closes the day.
  void DailyReport(bool ramReset);

  void SetMonthReports(int count);
  void SetCurrencyChanged(std::string previous);
  // The day file's text so far; the writer is empty afterwards.
  std::string TakeText();

 private:
  class Printer;
  std::unique_ptr<Printer> printer_;
};

}  // namespace ej::generator

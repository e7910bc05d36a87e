// What the generated shop sells, and the VAT rates its registers are programmed with (the old
// ones before a change of rates).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ej::generator {

struct Product {
  std::string Name;  // Windows-1250
  int64_t PriceCents;
  char Letter;
  bool Weighed;
};

std::vector<Product> Products();

struct VatRate {
  char Letter;
  int Hundredths;  // 2300 is 23.00 %
  bool Exempt;
};
using RateTable = std::vector<VatRate>;

extern const RateTable kRates;
extern const RateTable kOldRates;

// "PTU A     23.00%", or "E SP.ZW.PTU" centred for an exempt letter.
std::string RateLine(const VatRate& rate);

}  // namespace ej::generator

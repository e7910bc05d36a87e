/*
 * Describes the generated shop's goods and VAT rates. Products() builds its list fresh on each
 * call from a fixed table, in table order, turning each UTF-8 name into Windows-1250. Each
 * product's letter picks a rate from kRates or kOldRates, which share the same letters A to E.
 * RateLine turns one rate into the printout's line for it.
 */
#include "generator/products.h"

#include "common/text.h"
#include "generator/printout_lines.h"

namespace ej::generator {

// Prices are in hundredths, so 349 is 3.49; `weighed` marks goods sold by weight.
std::vector<Product> Products() {
  const struct {
    const char* name;
    int64_t price;
    char letter;
    bool weighed;
  } table[] = {
      {"CHLEB ZWYKŁY", 349, 'C', false},
      {"BUŁKA KAJZERKA", 45, 'C', false},
      {"MLEKO 3.2% 1L", 319, 'C', false},
      {"MASŁO EKSTRA 200G", 699, 'C', false},
      {"JAJA ŚWIEŻE M 10 SZT", 899, 'C', false},
      {"CUKIER BIAŁY 1KG", 429, 'C', false},
      {"KAWA MIELONA 250G", 1599, 'A', false},
      {"HERBATA CZARNA 100 TOREBEK", 1299, 'A', false},
      {"WODA MINERALNA 1.5L", 199, 'A', false},
      {"SER ŻÓŁTY GOUDA", 2999, 'C', true},
      {"SZYNKA KONSERWOWA", 3499, 'C', true},
      {"POMIDORY", 899, 'C', true},
      {"JABŁKA", 399, 'C', true},
      {"ZIEMNIAKI", 249, 'C', true},
      {"PIWO JASNE 0.5L", 349, 'A', false},
      {"SOK POMARAŃCZOWY 1L", 549, 'A', false},
      {"CZEKOLADA GORZKA 100G", 599, 'A', false},
      {"PŁYN DO NACZYŃ 1L", 799, 'A', false},
      {"PAPIER TOALETOWY 8 ROLEK", 1499, 'A', false},
      {"KSIĄŻKA DLA DZIECI", 2490, 'D', false},
      {"USŁUGA POCZTOWA", 650, 'E', false},
      {"PIEROGI RUSKIE 1KG", 1899, 'B', false},
      {"MIESZANKA KOMPOTOWA MROŻONA 450G", 699, 'B', false},
      {"OLEJ RZEPAKOWY Z PIERWSZEGO TŁOCZENIA 1L", 999, 'C', false},
      {"SAŁATKA WARZYWNA Z MAJONEZEM", 1290, 'B', true},
      {"KIEŁBASA ŚLĄSKA", 2290, 'C', true},
  };
  std::vector<Product> products;
  for (const auto& row : table)
    products.push_back({Cp(row.name), row.price, row.letter, row.weighed});
  return products;
}

// Rates are in hundredths of a percent, and only E is exempt; kOldRates keeps the letters and
// changes only A, B and C.
const RateTable kRates = {
    {'A', 2300, false}, {'B', 800, false}, {'C', 500, false}, {'D', 0, false}, {'E', 0, true}};
const RateTable kOldRates = {
    {'A', 2200, false}, {'B', 700, false}, {'C', 300, false}, {'D', 0, false}, {'E', 0, true}};

std::string RateLine(const VatRate& rate) {
  // An exempt letter prints no percentage, just "E SP.ZW.PTU" centred on the line.
  if (rate.Exempt) return CenterText(std::string(1, rate.Letter) + " SP.ZW.PTU");
  // Money suits hundredths of a percent as well as cents: 2300 prints "23.00", so the line is "PTU
  // A", blanks, "23.00%".
  return Pad(std::string("PTU ") + rate.Letter, Money(rate.Hundredths) + "%");
}

}  // namespace ej::generator

/*
 * Renders the Historia.dat text of a register's cards as CRLF lines. It writes a heading and the
 * register ID, then for each card a dash rule, the card's 1-based three-digit number, and its
 * first and last report with their dates.
 */
#include "generator/card_history.h"

#include "common/text.h"
#include "generator/printout_lines.h"

namespace ej::generator {

std::string HistoryText(const RegisterState& reg, const std::vector<CardSpan>& cards,
                        bool lastOpen) {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line(CenterText(Cp("HISTORIA NOŚNIKA")));
  line(Pad(Cp("NUMER UNIKATOWY:"), reg.EcrId));
  for (size_t i = 0; i < cards.size(); ++i) {
    line(DashRule());
    line(Pad(Cp("NOŚNIK NR"), Digits(static_cast<int>(i) + 1, 3)));
    line("OD RAPORTU: " + Digits(cards[i].FirstReport, 4) + " " + DateText(cards[i].FirstDate));
    // Only the final card in the list can be left open. Its last report prints as "-".
    if (lastOpen && i + 1 == cards.size()) {
      line("DO RAPORTU: -");
    } else {
      line("DO RAPORTU: " + Digits(cards[i].LastReport, 4) + " " + DateText(cards[i].LastDate));
    }
  }
  return text;
}

}  // namespace ej::generator

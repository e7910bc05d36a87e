/*
 * Creates date pickers and choice lists for a range and moves values between them and journal
 * types: dates through ToQDate/FromQDate, texts through ToDisplay/ToJournal.
 */
#include "app/range_inputs.h"

#include "app/display_text.h"
#include "common/integer.h"

namespace ej::app {

QDateEdit* NewDatePicker(const QString& name, QWidget* parent) {
  auto* picker = new QDateEdit(parent);
  picker->setObjectName(name);
  picker->setDisplayFormat("dd.MM.yyyy");
  picker->setCalendarPopup(true);
  // The earliest date allowed is whatever a default DateTime converts to.
  picker->setMinimumDate(ToQDate(DateTime()));
  // The width fits a sample date text plus 40 pixels.
  picker->setMinimumWidth(picker->fontMetrics().horizontalAdvance("00.00.00000") + 40);
  return picker;
}

QComboBox* NewChoiceList(const QString& name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  list->setMaxVisibleItems(20);
  return list;
}

namespace {

void ShowDate(QDateEdit* picker, DateTime date) {
  // A zero date hides its picker, and the date is still set.
  picker->setVisible(!date.IsZero());
  picker->setDate(ToQDate(date));
}

}  // namespace

void FillChoices(QComboBox* list, const std::vector<std::string>& texts, int selected) {
  list->clear();
  QStringList items;
  items.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) items.append(ToDisplay(text));
  list->addItems(items);
  // An index of -1 leaves nothing selected.
  list->setCurrentIndex(selected);
}

void RangeInputs::ShowPeriod(const CardPeriod& period) const {
  ShowDate(FromDate, period.FromDate);
  ShowDate(ToDate, period.ToDate);
}

void RangeInputs::FillNumbers(const std::vector<std::string>& numbers,
                              std::optional<size_t> to) const {
  FillChoices(FromNumber, numbers, numbers.empty() ? -1 : 0);
  // Without a "to" index the to-list stays unselected, while the from-list takes the first entry
  // whenever there are numbers.
  FillChoices(ToNumber, numbers, to ? static_cast<int>(*to) : -1);
}

DateTime RangeInputs::PickedDate(const QDateEdit* picker) { return FromQDate(picker->date()); }

std::optional<int32_t> RangeInputs::SelectedNumber(const QComboBox* list) {
  // No selection gives nullopt; otherwise the shown text is converted back and parsed by StrToInt.
  if (list->currentIndex() < 0) return std::nullopt;
  return StrToInt(ToJournal(list->currentText()));
}

}  // namespace ej::app

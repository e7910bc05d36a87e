// Pieces shared by the two search panels: the date pickers and the report-number lists, and
// reading them into the core's inputs.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "journal/report_choices.h"

namespace ej::app {

QDateEdit* NewDatePicker(const QString& name, QWidget* parent);
QComboBox* NewChoiceList(const QString& name, QWidget* parent);

// Fills the list with the texts and selects the given entry (-1: none).
void FillChoices(QComboBox* list, const std::vector<std::string>& texts, int selected);

// The range inputs of a search panel: the two date pickers of a period and the two lists of
// report numbers.
struct RangeInputs {
  QDateEdit* FromDate;
  QDateEdit* ToDate;
  QComboBox* FromNumber;
  QComboBox* ToNumber;

  // The pickers set to the period, each shown only when its date is set (not 0).
  void ShowPeriod(const CardPeriod& period) const;
  // Every number in both lists: the first selected in From, entry `to` in To (none: nothing).
  void FillNumbers(const std::vector<std::string>& numbers, std::optional<size_t> to) const;

  // The period and the selected numbers (nothing where a list has no selection) into a search's
  // inputs.
  template <typename Inputs>
  void ReadInto(Inputs& in) const {
    in.FromDate = PickedDate(FromDate);
    in.ToDate = PickedDate(ToDate);
    in.FromNumber = SelectedNumber(FromNumber);
    in.ToNumber = SelectedNumber(ToNumber);
  }

 private:
  static DateTime PickedDate(const QDateEdit* picker);
  static std::optional<int32_t> SelectedNumber(const QComboBox* list);
};

}  // namespace ej::app

// Pieces shared by the two search panels: the date pickers and the report-number lists, and
// reading them into the core's inputs.
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"

namespace ej::app {

QDateEdit* NewDatePicker(const QString& name, QWidget* parent);
QComboBox* NewChoiceList(const QString& name, QWidget* parent);

// Sets the picker to the date; shows it only when the date is set (not 0).
void ShowDate(QDateEdit* picker, DateTime date);
DateTime PickedDate(const QDateEdit* picker);

// Fills the list with the texts and selects the given entry (-1: none).
void FillChoices(QComboBox* list, const std::vector<std::string>& texts, int selected);
// The selected report number; nothing when the list has no selection.
std::optional<int32_t> SelectedNumber(const QComboBox* list);

}  // namespace ej::app

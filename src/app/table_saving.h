// Saving a result table for a spreadsheet or another program: as CSV (UTF-8, as the command line
// writes it with --format csv) or as an Excel workbook (as it writes it with --xlsx), after the
// save dialog.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "common/table.h"

class QWidget;

namespace ej::app {

// Gives the table to save when asked (worked out then, not with every result).
using TableProvider = std::function<std::shared_ptr<const TableSource>()>;

// Both ask for the file name, starting at `lastName`, which they set to the name chosen; nothing
// when the dialog is cancelled. Throw JournalError when the file cannot be written.
void SaveTableAsCsv(QWidget* owner, const TableSource& table, QString& lastName);
void SaveTableAsXlsx(QWidget* owner, const TableSource& table, QString& lastName);

}  // namespace ej::app

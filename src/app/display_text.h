// Journal text (Windows-1250 bytes) shown in widgets, and typed text turned back into journal
// text. The only place where the window converts between the two.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"

namespace ej::app {

QString ToDisplay(std::string_view journalText);
QStringList ToDisplay(const std::vector<std::string>& journalLines);
// Characters that Windows-1250 cannot hold become "?".
std::string ToJournal(const QString& text);

// A folder typed or chosen by the user, as the file system's path.
std::filesystem::path ToPath(const QString& folder);

// A journal date as the date pickers hold it, and back (day 0 is the pickers' earliest date).
QDate ToQDate(DateTime date);
DateTime FromQDate(const QDate& date);

}  // namespace ej::app

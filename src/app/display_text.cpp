/*
 * Converts between the journal's Windows-1250 bytes and Qt strings through UTF-8, using the common
 * cp1250 functions. Also turns user-typed folders into filesystem paths and maps dates between
 * QDate and DateTime by year, month and day.
 */
#include "app/display_text.h"

#include "common/cp1250.h"

namespace ej::app {

QString ToDisplay(std::string_view journalText) {
  const std::string utf8 = Cp1250ToUtf8(journalText);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QStringList ToDisplay(const std::vector<std::string>& journalLines) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(journalLines.size()));
  for (const std::string& line : journalLines) lines.append(ToDisplay(line));
  return lines;
}

std::string ToJournal(const QString& text) { return Utf8ToCp1250(text.toStdString()); }

std::filesystem::path ToPath(const QString& folder) {
  const std::string utf8 = folder.toStdString();
  // Building the path from a u8string makes the bytes be read as UTF-8 rather than as the native
  // narrow encoding, so folder names with non-ASCII letters stay intact on Windows.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

QDate ToQDate(DateTime date) { return QDate(date.Year(), date.Month(), date.Day()); }

DateTime FromQDate(const QDate& date) {
  return DateTime::FromDate(date.year(), date.month(), date.day());
}

}  // namespace ej::app

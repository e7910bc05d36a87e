/*
 * Converts between DateTime's day count, which starts at 30.12.1899, and civil year, month and
 * day, and reads and writes dates as text. DaysFromCivil and CivilFromDays work on days since
 * 1970-01-01, and kEpochOffset shifts that count to the journal's day 0. FormatDateTime expands
 * tokens from a pattern. StrToDate checks the fixed "dd.MM.yyyy" shape and a real date before
 * building one. ReadJournalDate forces the two separators and then hands the text to StrToDate.
 */
#include "common/date_time.h"

#include <charconv>
#include <ctime>

#include "common/journal_error.h"
#include "common/text.h"

namespace ej {
namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian), after H. Hinnant.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as months 13 and 14 of the year before, so the leap day falls at
  // the end of a shifted year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // doy counts from 1 March: m=3, d=1 gives (153*0+2)/5 = 0, and m=1, d=1 gives (153*10+2)/5 =
  // 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day count from 0000-03-01 to 1970-01-01, so the result counts days since 1970.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  // Rounds the era down for negative counts, so days before 0000-03-01 fall in era -1 rather than
  // 0.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // Months 1 and 2 belong to the following civil year, which undoes the shift made in
  // DaysFromCivil.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Constant-initialised, so that dates built during other files' static initialisation are right.
constexpr int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

// kEpochOffset is -25569, so journal day 0 becomes 1970-based day -25569, which is 30.12.1899.
Civil CivilOf(DateTime value) { return CivilFromDays(value.Days() + kEpochOffset); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Digits(std::string_view text, size_t pos, size_t count) {
  int value = 0;
  // Trusts every position to be a digit; StrToDate checks the shape before calling.
  for (size_t i = pos; i < pos + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

void AppendPadded(std::string& out, int value, int width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<size_t>(end - digits);
  // Pads only a shorter number: 7 at width 2 gives "07", and a number wider than width is written
  // in full.
  if (length < static_cast<size_t>(width)) out.append(static_cast<size_t>(width) - length, '0');
  out.append(digits, length);
}

}  // namespace

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // Seconds are dropped because FromDateAndTime takes only hour and minute.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return DateTime::FromDateAndTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min);
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must be 1 to 12; IsValidDate tests that range before it calls here.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime DateTime::FromDate(int year, int month, int day) {
  // 1.1.1900 is -25567 days from 1970, and -25567 - (-25569) gives journal day 2.
  return FromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                  kEpochOffset);
}

DateTime DateTime::FromDateAndTime(int year, int month, int day, int hour, int minute) {
  return FromSeconds(FromDate(year, month, day).Seconds() + hour * 3600 + minute * 60);
}

int64_t DateTime::Days() const {
  // Rounds toward minus infinity, so one second before day 0 is day -1, not 0.
  return seconds_ >= 0 ? seconds_ / kSecondsPerDay
                       : -((-seconds_ + kSecondsPerDay - 1) / kSecondsPerDay);
}

int DateTime::SecondOfDay() const { return static_cast<int>(seconds_ - Days() * kSecondsPerDay); }

int DateTime::Year() const { return CivilOf(*this).year; }
int DateTime::Month() const { return CivilOf(*this).month; }
int DateTime::Day() const { return CivilOf(*this).day; }

std::string FormatDateTime(std::string_view pattern, DateTime value) {
  const Civil civil = CivilOf(value);
  const int second = value.SecondOfDay();
  std::string out;
  out.reserve(pattern.size() + 2);
  for (size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    // Tokens are matched only whole, so a lone y, d, M, H or m is copied, and "yyy" prints as yyy.
    if (rest.starts_with("yyyy")) {
      AppendPadded(out, civil.year, 4);
      i += 4;
    } else if (rest.starts_with("dd")) {
      AppendPadded(out, civil.day, 2);
      i += 2;
    } else if (rest.starts_with("MM")) {
      AppendPadded(out, civil.month, 2);
      i += 2;
    } else if (rest.starts_with("HH")) {
      AppendPadded(out, second / 3600, 2);
      i += 2;
    } else if (rest.starts_with("mm")) {
      AppendPadded(out, second / 60 % 60, 2);
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

DateTime StrToDate(std::string_view text) {
  // The shape is checked first because Digits reads blindly: " 1.01.2014" fails here on its
  // leading space.
  const bool shaped = text.size() == 10 && IsDigit(text[0]) && IsDigit(text[1]) && text[2] == '.' &&
                      IsDigit(text[3]) && IsDigit(text[4]) && text[5] == '.' && IsDigit(text[6]) &&
                      IsDigit(text[7]) && IsDigit(text[8]) && IsDigit(text[9]);
  if (shaped) {
    const int day = Digits(text, 0, 2);
    const int month = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    // A well-shaped but impossible date such as 29.02.2013 falls through to the same error.
    if (IsValidDate(year, month, day)) return DateTime::FromDate(year, month, day);
  }
  throw JournalError("'" + EscapeControls(text) + "' is not a valid date");
}

DateTime ReadJournalDate(std::string_view line) {
  // Keeps at most 10 characters; a shorter line stays short and then fails the shape check.
  std::string text(line.substr(0, 10));
  // Positions 2 and 5 are overwritten whatever they hold, so "12-05-2014" and "12/05/2014" read
  // alike.
  if (text.size() > 2) text[2] = '.';
  if (text.size() > 5) text[5] = '.';
  return StrToDate(text);
}

}  // namespace ej

#include "app/typed_validators.h"

#include "app/display_text.h"
#include "common/typed_values.h"
#include "search/document_find.h"

namespace ej::app {

QValidator::State AmountValidator::validate(QString& input, int&) const {
  const std::string text = input.toStdString();
  if (TypedAmount(text)) return Acceptable;
  // What can still become an amount: nothing yet, a sign, or a number ending in its separator.
  if (text.empty() || text == "-") return Intermediate;
  const char last = text.back();
  if ((last == '.' || last == ',') && TypedAmount(text.substr(0, text.size() - 1))) {
    return Intermediate;
  }
  return Invalid;
}

QValidator::State TimeValidator::validate(QString& input, int&) const {
  const std::string text = input.toStdString();
  if (TypedTime(text)) return Acceptable;
  // A beginning of a time: completed with the end of "00:00", it is one.
  static const std::string kZero = "00:00";
  if (text.size() < kZero.size() && TypedTime(text + kZero.substr(text.size()))) {
    return Intermediate;
  }
  return Invalid;
}

QValidator::State JournalTextValidator::validate(QString& input, int&) const {
  return FindTextOf(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace ej::app

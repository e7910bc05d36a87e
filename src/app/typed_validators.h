// Validators for the Find panel's fields, on the core's rules for typed values: each field takes
// only what can become a value of its kind as it is typed.
#pragma once

#include <QValidator>

namespace ej::app {

// An amount with a dot or a comma and at most two decimals (TypedAmount).
class AmountValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A time of day, HH:MM (TypedTime).
class TimeValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// Text the journal's code page holds (FindTextOf); its length is the field's.
class JournalTextValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace ej::app

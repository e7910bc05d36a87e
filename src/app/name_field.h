// The item-name field: upper case as typed (Polish letters included), at most 32 characters,
// and only characters that the journal's code page can hold.
#pragma once

#include <QLineEdit>
#include <QValidator>

namespace ej::app {

class JournalNameValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// The field owns its validator.
QLineEdit* NewNameField(const QString& name, QWidget* parent);

}  // namespace ej::app

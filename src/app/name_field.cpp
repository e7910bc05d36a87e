#include "app/name_field.h"

#include "app/display_text.h"
#include "common/cp1250.h"

namespace ej::app {

// The name field holds at most 32 characters.
constexpr int kNameLength = 32;

QValidator::State JournalNameValidator::validate(QString& input, int&) const {
  if (!CanHoldInJournal(input)) return Invalid;
  input = ToDisplay(Cp1250Upper(ToJournal(input)));
  return Acceptable;
}

QLineEdit* NewNameField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(kNameLength);
  field->setValidator(new JournalNameValidator(field));
  return field;
}

}  // namespace ej::app

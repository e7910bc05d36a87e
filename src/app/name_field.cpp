/*
 * Builds the item-name line edit, whose validator rejects any text ItemNameText refuses and
 * replaces accepted text with its converted form.
 */
#include "app/name_field.h"

#include "app/display_text.h"
#include "search/item_search.h"

namespace ej::app {

QValidator::State JournalNameValidator::validate(QString& input, int&) const {
  const std::optional<std::string> name = ItemNameText(input.toStdString());
  if (!name) return Invalid;
  // Writing back into input makes the field show the converted text.
  input = ToDisplay(*name);
  return Acceptable;
}

QLineEdit* NewNameField(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(static_cast<int>(kItemNameLength));
  field->setValidator(new JournalNameValidator(field));
  return field;
}

}  // namespace ej::app

// Named controls for the search panels: every control carries its journal name as object name,
// so tests and the caption translation find it; the translation gives it its caption.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ej::app {

template <typename Widget>
Widget* Named(const QString& name, QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  return widget;
}

inline void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* widget : widgets) widget->setEnabled(enabled);
}

// One exclusive group per set of choices. Radio buttons left to their parent's grouping would
// also count the radio buttons of nested boxes as theirs, and a click on the selected criterion
// could then clear it.
inline void Exclusive(QWidget* owner, std::initializer_list<QRadioButton*> buttons) {
  auto* group = new QButtonGroup(owner);
  for (QRadioButton* button : buttons) group->addButton(button);
}

}  // namespace ej::app

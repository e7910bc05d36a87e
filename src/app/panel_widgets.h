// Named controls for the panels and their bars: every control carries its journal name as object
// name, so tests and the caption translation find it; the translation gives it its caption.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace ej::app {

template <typename Widget>
Widget* Named(const QString& name, QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  return widget;
}

// A button of the bar above a table or chart, with its built-in caption.
inline QToolButton* BarButton(const QString& name, const QString& text, QWidget* bar) {
  auto* button = Named<QToolButton>(name, bar);
  button->setText(text);
  return button;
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

// Named controls for the search panels: every control carries its journal name as object name,
// so tests and the caption translation find it.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ej::app {

template <typename Widget>
Widget* Named(const QString& name, const QString& text, QWidget* parent) {
  auto* widget = new Widget(text, parent);
  widget->setObjectName(name);
  return widget;
}

}  // namespace ej::app

// Icons the window draws itself where the style has none that says the same: a `size` x `size`
// picture drawn by `draw` on a 24 x 24 grid, with the palette's text colour as pen, on white.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace ej::app {

template <typename Draw>
QIcon DrawnIcon(const QPalette& palette, Draw&& draw, int size = 24) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1.2));
  painter.setBrush(Qt::white);
  draw(painter);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace ej::app

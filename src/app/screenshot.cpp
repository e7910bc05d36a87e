/*
 * Drives the main window into item mode, runs a search by VAT letter "C" and selects the first
 * found entry, then grabs the window into a PNG file. The selection only happens when the search
 * found rows, and processEvents lets pending updates land before the grab.
 */
#include "app/screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/main_window.h"

namespace ej::app {

bool SaveSampleScreenshot(MainWindow& window, const QString& file) {
  window.show();
  window.findChild<QToolButton*>("btnByItems")->click();
  window.findChild<QComboBox*>("cbVAT")->setCurrentText("C");
  window.findChild<QPushButton*>("btnSearchItems")->click();
  auto* list = window.findChild<QListView*>("lbReceipts");
  if (list->model()->rowCount() > 0) list->setCurrentIndex(list->model()->index(0, 0));
  QApplication::processEvents();
  return window.grab().save(file, "PNG");
}

}  // namespace ej::app

// A picture of the window for the README and for machines without a display: item mode on the
// report folder, a search by the default VAT letter, the first found entry shown.
#pragma once

#include <QString>

namespace ej::app {

class MainWindow;

// Drives the window as a user would and saves it as a PNG. Returns false when it cannot write.
bool SaveSampleScreenshot(MainWindow& window, const QString& file);

}  // namespace ej::app

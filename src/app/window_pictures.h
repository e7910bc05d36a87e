// Pictures of the window in the states a user meets, each mode before and after its first search:
// for the README, for looking at the layout, and for machines without a display.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

namespace ej::app {

class MainWindow;

// The state the sample picture shows: item mode, a search by VAT letter C, the first found entry.
inline constexpr std::string_view kSampleState = "items-after-search";

// Drives the window as a user would up to the sample state and saves it as a PNG. Returns false
// when it cannot write.
bool SaveSampleScreenshot(MainWindow& window, const QString& file);

// Drives the window through every state, saving each as FOLDER/<state>.png, with the periodic
// reports printed at 12.12.2026 09:05 so that the pictures stay the same; the archive states
// archive into FOLDER/archive (made afresh) and verify it after changing a day file there. The
// window's dialogs are answered without a user meanwhile. Returns the file that could not be
// written, if any.
std::optional<QString> SaveWindowPictures(MainWindow& window, const QString& folder);

}  // namespace ej::app

// The window's captions, hints and two messages, from Strings.ini beside the executable. Every
// text has a built-in English default, so the window runs without the file.
#pragma once

#include <QString>
#include <filesystem>

#include "common/range_messages.h"

class QWidget;

namespace ej {
class IniFile;
}

namespace ej::app {

// Strings.ini in the executable's folder; where there is none, the one installed with the
// program (<prefix>/share/<program>/Strings.ini beside <prefix>/bin), if any.
std::filesystem::path StringsFilePath();

// Reads every caption, hint and message of the window from `strings` (the built-in English text
// where the file has none), one key after another in the window's fixed order, and puts each
// caption and hint on its control; returns the two range messages.
RangeMessages TranslateCaptions(QWidget& window, const IniFile& strings);

// The status bar's property that holds the text of a found count, "%1" standing for the count.
inline constexpr const char* kFoundCountProperty = "foundCountText";
// The status bar's property that holds the text of a check's count: "%1" errors, "%2" notices.
inline constexpr const char* kCheckCountProperty = "checkCountText";

// The Exit caption: blanks added on both sides until it is 25 characters or longer.
QString PaddedExitCaption(QString text);

}  // namespace ej::app

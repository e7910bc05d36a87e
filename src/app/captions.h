// The window's captions, hints and two messages, from Strings.ini beside the executable. Every
// text has a built-in English default, so the window runs without the file.
#pragma once

#include <QString>
#include <filesystem>

namespace ej {
class IniFile;
}

namespace ej::app {

class MainWindow;

// Strings.ini in the executable's folder.
std::filesystem::path StringsFilePath();

// The 50 reads of the caption tables, in their order, each put where the table says.
void TranslateCaptions(MainWindow& window, const IniFile& strings);

// The Exit caption: blanks added on both sides until it is 25 characters or longer.
QString PaddedExitCaption(QString text);

}  // namespace ej::app

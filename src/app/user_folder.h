// Where the program keeps its own files: the per-user local application-data folder and, in it,
// a folder named after the program (the executable's name without its extension).
#pragma once

#include <QString>
#include <filesystem>

namespace ej::app {

// The per-user folder, or empty when there is none (the program's folder is then relative).
QString LocalAppDataFolder();
// Tests point the per-user folder elsewhere; an empty text restores the real one.
void SetLocalAppDataFolderForTests(const QString& folder);

// The executable's file name without its extension ("ejview").
QString ProgramBaseName();

// The per-user folder + base name, created with every folder above it that is missing (a
// failure is left to the later read or write to find).
std::filesystem::path ProgramDataFolder();

}  // namespace ej::app

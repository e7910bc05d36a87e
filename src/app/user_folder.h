// Where the program keeps its own files: the per-user local application-data folder and, in it,
// a folder named after the program (the executable's name without its extension).
#pragma once

#include <QString>
#include <filesystem>

namespace ej::app {

// The per-user folder, or empty when there is none (the program's folder is then relative).
QString LocalAppDataFolder();

// The executable's file name without its extension ("ejview").
QString ProgramBaseName();

// <per-user folder>/<base name>: the folder of the settings file and the log.
std::filesystem::path ProgramDataFolder(const QString& perUserFolder = LocalAppDataFolder());

// Makes the folder and every folder above it that is missing: on a fresh account not even the
// per-user folder exists. A failure is left to the later read or write to find.
void MakeFolder(const std::filesystem::path& folder);

}  // namespace ej::app

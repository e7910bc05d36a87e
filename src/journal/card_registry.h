// Card folders of the report folder: the folder-name rule, the card history and its medium
// status, and the scan that groups card folders into registers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "journal/card.h"

namespace ej {

// The base (the folder name without its last extension) must be three letters A to Z and
// eight digits; on success `ecrId` is the base with a blank before the digits.
bool ParseEcrFolderName(std::string_view base, std::string& ecrId);

// The centred medium status ("NOŚNIK OTWARTY" when the last "DO RAPORTU:" line of the history
// ends in a dash, else "NOŚNIK ZAMKNIĘTY") and the centred dash rule.
std::vector<std::string> MediumStatus(std::string_view history);

// A card of the folder at `path`, with the lines of its Historia.dat and the medium status when
// the file exists. Only a regular file is a history: a folder or a pipe of that name is not.
// Throws JournalError when the history cannot be read.
std::unique_ptr<TSDCard> LoadCard(std::string cardNumber, const std::filesystem::path& path);

// Throws JournalError "No such report folder: PATH" or "Not a folder: PATH" (for an empty path
// "No report folder chosen") unless the report folder is a folder that exists.
void CheckReportFolder(const std::filesystem::path& folder);

// What a report folder without a register is told: it names the folder and how card folders
// are named.
std::string NoRegisterMessage(const std::filesystem::path& folder);

// Appends a register for every new register ID of the report folder and its cards to
// `registry`, in listing order. Throws JournalError when a history cannot be read; what was
// appended before stays.
void ScanReportFolder(const std::filesystem::path& folder,
                      std::vector<std::unique_ptr<TECR>>& registry);

}  // namespace ej

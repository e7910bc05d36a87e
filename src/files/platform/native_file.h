// What differs between systems in writing a file that lasts: opening it under its Unicode name,
// and getting its bytes and its name onto the disk.
#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

namespace ej {

// fopen of the file for reading, or for writing from empty ("rb", "wb"); null and errno set when
// it cannot be opened.
std::FILE* OpenNativeFile(const std::filesystem::path& path, bool write);

// Asks the system to start writing the file's data to the disk now, so that a later flush has
// little left to wait for; nothing where there is no such request.
void StartWriteback(std::FILE* file);

// Waits until the data of the (closed) files, all on one file system, are on the disk. The path of
// one that cannot be flushed, errno set; empty when all are.
std::filesystem::path FlushToDisk(const std::vector<std::filesystem::path>& files);

// Puts the entries of the folder's file system (files renamed into the folder) on the disk;
// nothing where the file system keeps them in its own journal.
void FlushNames(const std::filesystem::path& folder);

}  // namespace ej

// The authoring tool's operations on folders: packing a folder into an archive, unpacking
// entries into a folder, and packing numbered script files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archive_file.h"

enum class Compression { Auto, None, Lzss, Spb };

// The entries for every file under `dir`, in name order; nothing (with `error`) when a name
// cannot be written in Shift-JIS or two names differ only in letter case.
std::optional<std::vector<PackedEntry>> PackFolder(const std::string& dir, Compression compression,
                                                   std::string& error);
// One entry of a file: `auto` picks LZSS where it is smaller than the file, and SPB for a BMP
// picture where it is smaller still and extracts back to the identical file.
PackedEntry PackFile(std::string name, std::string content, Compression compression);

// Writes the entries (all when `names` is empty) under `dir`; false (with `error`) for a
// requested name that is missing, an entry that does not decode, or a name that would leave
// the folder.
bool ExtractEntries(const LoadedArchive& archive, const std::vector<std::string>& names,
                    const std::string& dir, std::string& error);

// The packed script: the numbered text files 0.txt … 99.txt (or 00.txt … 09.txt) of `dir`,
// each as the engine reads text followed by a line feed, with every byte XORed with the key of
// the output's name ("vesktext.zat", else "vesktext.dat").
std::optional<std::string> PackScript(const std::string& dir, const std::string& outName,
                                      std::string& error);

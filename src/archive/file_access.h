// The file access layer: every data file (pictures, sounds, movies, plug-in data) is asked for
// by its script name. A loose file in the game folder wins; otherwise the name is looked up in
// the engine's own archives (while the archive switch is on), then through the `arc` list of
// unarchivers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Engine;

// Script-given names lead only into the game folder: a name that is absolute or leads out of it
// (through "..", or a symbolic link that points out) stops the game with an error naming the
// running command and the name. Every command that takes a file or folder name asks here first.
void RequireNameInGameFolder(Engine& engine, std::string_view sjisName);

// The file's bytes, or nothing when it exists neither loose nor in an archive. Archive entries
// are decoded in memory, with no temporary file.
std::optional<std::string> ReadDataFile(Engine& engine, std::string_view sjisName);

// True when the file exists loose or (with the archive switch on) in the engine's own archives.
bool DataFileExists(Engine& engine, std::string_view sjisName);

// True when ReadDataFile finds the file: loose, in the engine's own archives or through the
// `arc` list. Only indexes are read; nothing is extracted.
bool DataFileAvailable(Engine& engine, std::string_view sjisName);

// For callers that need a path: writes the archived file `name` (a data file name as the
// script gave it, not found loose) into the engine temporary directory. True: `name` now holds
// the on-disk path of the complete temporary file, which the caller deletes after use. False:
// found nowhere; "/" in `name` may have become "\".
bool FetchArchivedFile(Engine& engine, std::string& name);

// The base name of the temporary file for a requested name (the text after its last "\" or
// "/"); nothing when that would not name a file inside the temporary directory ("", ".", ".."
// or a NUL byte), in which case the request counts as not found.
std::optional<std::string> TemporaryBaseName(std::string_view name);

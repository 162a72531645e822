// Files that outlive a run: global variables, settings, read history, file and label logs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Engine;
struct NameLog;

// Writes every persistent file that exists for this game; a file that cannot be written keeps
// its previous content, and the first such failure of the process is shown to the player.
void WritePersistentFiles(Engine& engine);

// Game start: the global variables from "gloval.sav", or 0 and empty when there is none. A file
// of the wrong length is reported and set aside as "gloval.sav.bad"; the variables start empty.
void LoadGlobalVariables(Engine& engine);
// The content of "gloval.sav" for the current variables, and reading it back (entries past the
// end become 0 and empty); false when the content is not exactly the entries of the boundary.
std::string GlobalVariablesFile(const Engine& engine);
bool ReadGlobalVariablesFile(Engine& engine, std::string_view content);

// The player's settings file "envdata": its content, the save directory it names (read early in
// start-up) and applying all of it (after the window exists).
std::string EnvironmentFile(const Engine& engine);
std::string SaveDirectoryOfEnvironment(std::string_view content);
void ApplyEnvironmentFile(Engine& engine, std::string_view content);
// Start-up: the save directory from envdata; every game start, after the define block, the
// rest of it.
void ReadSaveDirectorySetting(Engine& engine);
void ApplyEnvironment(Engine& engine);

// "kidoku.dat": the read history's bytes; reading fills at most the history's size.
void LoadReadHistory(Engine& engine);
void ReadHistoryFile(std::vector<uint8_t>& history, std::string_view content);

// "Veskflog.dat" and "Veskllog.dat": the count, then each entry quoted and scrambled.
std::string NameLogFile(const NameLog& log);
// Adds the entries of a log file; false when it is damaged (what was read before stays).
bool ReadNameLogFile(NameLog& log, std::string_view content);
// Game start, after the define block: the logs switched on are read back.
void LoadNameLogs(Engine& engine);

// Start-up, once the window exists: the data folder when the game folder is read-only and the
// save directory from envdata.
void ReadSaveStartupFiles(Engine& engine);

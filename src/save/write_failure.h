// Telling the player that a file of the game could not be written (a full disk, a file size
// limit, a folder that turned read-only); the previous file is then still in place.
#pragma once

#include <string>

struct Engine;

// A warning naming the file, on stderr and in a message box.
void ReportWriteFailure(Engine& engine, const std::string& file);
// The same for the files written without the player asking (at waits and at exit): only the
// first failure of the process is shown, so a full disk does not ask at every wait.
void ReportPersistentWriteFailure(Engine& engine, const std::string& file);

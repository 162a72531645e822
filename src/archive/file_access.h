// The file access layer: every data file (pictures, sounds, plug-in data) is asked for by its
// script name. A loose file in the game folder wins; otherwise it comes from the archives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Engine;

// The file's bytes, or nothing when it exists neither loose nor in an archive.
std::optional<std::string> ReadDataFile(Engine& engine, std::string_view sjisName);

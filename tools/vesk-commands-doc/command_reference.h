// The reference of the script's commands: entries read from docs/command-entries.txt, checked
// against the registered command table and written out as Markdown.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/command_table.h"

struct CommandEntry {
  std::string name;
  std::string syntax;
  std::string meaning;
};

struct CommandEntryGroup {
  std::string subsystem;  // a source folder: "graphics", "sound" …
  std::string title;
  std::vector<CommandEntry> entries;
};

struct CommandReference {
  std::vector<CommandEntryGroup> groups;
  std::vector<std::string> errors;  // "line N: …" for each line that is not understood
};

// Reads the entries file's text: "== subsystem | title" opens a group, "name | syntax | meaning"
// is an entry, "#" lines and blank lines are skipped.
CommandReference ParseCommandReference(std::string_view text);

// The registered commands that have no entry, as "subsystem: name".
std::vector<std::string> MissingEntries(const CommandReference& reference,
                                        std::span<const CommandGroup> registered);

// The Markdown page: a registered command is listed under the subsystem that registers it, the
// others where the file puts them, marked as not available yet.
std::string RenderCommandReference(const CommandReference& reference,
                                   std::span<const CommandGroup> registered);

// The game check: the script loaded as GameInit loads it, the label table built, then the
// static check with the data files looked up loose and in the folder's archives.
#include "shell/game_check.h"

#include "archive/archive_lookup.h"
#include "platform/files.h"
#include "script/labels.h"
#include "script/loader.h"
#include "script/script_check.h"
#include "shell/engine.h"
#include "shell/exit.h"
#include "shell/script_location.h"

namespace {

std::string ScriptFileName(const ScriptState& script, int file) {
  return script.plainText ? std::to_string(file) + ".txt" : "vesktext.dat";
}

}  // namespace

int CheckGame(Engine& engine, std::ostream& out) {
  try {
    LoadScript(engine);
    BuildLabelTable(engine);
  } catch (const FatalError& error) {
    out << error.caption << ": " << error.text << "\n";
    return 1;
  }
  const auto exists = [&engine](std::string_view name) {
    return FileExists(name) || FindArchiveEntry(engine, name).has_value();
  };
  const std::vector<CheckFinding> findings = CheckScript(engine, exists);
  for (const CheckFinding& finding : findings) {
    const ScriptLocation where = LocateInScript(engine.script, finding.position);
    out << ScriptFileName(engine.script, where.file) << ":" << where.line << ": " << finding.message
        << "\n";
  }
  if (findings.empty()) out << "no problems found\n";
  return findings.empty() ? 0 : 1;
}

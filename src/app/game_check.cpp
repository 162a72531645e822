// The game check: the script loaded as GameInit loads it, the label table built, then the
// static check with the data files looked up loose and in the folder's archives, and the
// pictures among them decoded.
#include "app/game_check.h"

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "graphics/bmp_decode.h"
#include "graphics/image_decode.h"
#include "graphics/spb.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/picture_decoder.h"
#include "script/labels.h"
#include "script/loader.h"
#include "script/script_check.h"
#include "script/script_location.h"
#include "script/script_state.h"

namespace {

std::string ScriptFileName(const ScriptState& script, int file) {
  return script.plainText ? std::to_string(file) + ".txt" : "vesktext.dat";
}

// Whether the bytes decode as the picture their extension names; other files are not looked
// into.
bool PictureDecodes(std::string_view name, std::string_view bytes) {
  const std::string extension = FileExtension(name);
  if (extension == "bmp") return DecodeBmp(bytes).has_value();
  if (extension == "spb") return SpbDecode(bytes).has_value();
  if (extension == "jpg" || extension == "jpeg" || extension == "gif" || extension == "png")
    return DecodePicture(bytes, kMaxPicturePixels).has_value();
  return true;
}

// A file in no archive the engine reads itself may lie in a plug-in's archive; the check runs
// no plug-in to look.
std::string ProblemWithDataFile(Engine& engine, std::string_view name, bool pluginArchives) {
  const std::string quoted = "\"" + SjisToUtf8(name) + "\"";
  std::optional<std::string> bytes = ReadWholeFile(name);
  if (!bytes) {
    const std::optional<ArchiveEntry> entry = FindArchiveEntry(engine, name);
    if (!entry) return pluginArchives ? "" : "file not found: " + quoted;
    if (entry->type == kEntrySpb) return "";  // decoded straight from the archive
    try {
      bytes = ReadDataFile(engine, name);
    } catch (const FatalError&) {
      bytes.reset();
    }
    if (!bytes) return "file cannot be read from its archive: " + quoted;
  }
  if (!PictureDecodes(name, *bytes)) return "picture cannot be decoded: " + quoted;
  return "";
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
  engine.archive.enabled = true;  // the check looks into the archives whether or not `vpk` asks
  const std::vector<CheckFinding> findings =
      CheckScript(engine, [&engine](std::string_view name, bool pluginArchives) {
        return ProblemWithDataFile(engine, name, pluginArchives);
      });
  for (const CheckFinding& finding : findings) {
    const ScriptLocation where = LocateInScript(engine.script, finding.position);
    out << ScriptFileName(engine.script, where.file) << ":" << where.line << ": " << finding.message
        << "\n";
  }
  if (findings.empty()) out << "no problems found\n";
  return findings.empty() ? 0 : 1;
}

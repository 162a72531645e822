#include "archive/file_access.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "archive/archive_lookup.h"
#include "archive/archive_state.h"
#include "archive/flat_archive.h"
#include "archive/lzss.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script/script_state.h"

namespace {

// Unarchiver plug-in procedures; both return 0 on success.
using GetFileInfoProc = int32_t (*)(const char* archive, int32_t start, const char* name,
                                    uint32_t flags, void* info);
using GetFileProc = int32_t (*)(const char* archive, int32_t position, const char* destination,
                                uint32_t flags, void* progress, int32_t userData);
constexpr uint32_t kIgnoreCase = 128;
constexpr size_t kFileInfoSize = 1024;
constexpr size_t kEntryPositionOffset = 8;
constexpr std::string_view kEngineUnarchiver = "veskunarc.dll";

// Working byte by byte is enough here: "/" is 0x2F, below the range of Shift-JIS trail bytes, so
// no two-byte character is altered.
std::string WithBackslashes(std::string_view name) {
  std::string working(name);
  for (char& c : working)
    if (c == '/') c = '\\';
  return working;
}

// The text after the last "\" or "/"; a Shift-JIS trail byte equal to "\" is not a separator.
std::string_view AfterLastSeparator(std::string_view name) {
  // For the bytes 95 5C 2E 62 6D 70, 95 is a lead byte and the 5C after it is skipped, so the
  // whole name is returned. A lead byte at the very end has no trail byte and is handled as a
  // single byte.
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (IsSjisLeadByte(static_cast<uint8_t>(name[i])) && i + 1 < name.size()) {
      ++i;
      continue;
    }
    if (name[i] == '\\' || name[i] == '/') start = i + 1;
  }
  return name.substr(start);
}

std::string TemporaryDirectory(const Engine& engine) {
  return engine.kernel.tempDir ? engine.kernel.tempDir->Path() : std::string();
}

// Empty when the engine has no temporary directory, so that nothing is written elsewhere.
std::string TemporaryPath(const Engine& engine, std::string_view baseName) {
  const std::string directory = TemporaryDirectory(engine);
  // The base name is appended with no separator, so the directory path has to end in one.
  return directory.empty() ? directory : directory + SjisToUtf8(baseName);
}

[[noreturn]] void CannotOpen(Engine& engine, std::string_view working) {
  ErrorBox(engine, "エラー", SjisToUtf8(working) + "が開けませんでした。");
}

[[noreturn]] void Refused(Engine& engine, std::string_view name, std::string_view reason) {
  ErrorBox(engine, "エラー", SjisToUtf8(name) + "が開けませんでした: " + std::string(reason));
}

// The decoded bytes of an entry of the engine's archives, as the temporary file would hold
// them: stored entries copied, LZSS decoded in full, other types empty. SPB entries are
// pictures only the image loader reads.
std::string ReadEntryContent(Engine& engine, const ArchiveEntry& entry, std::string_view working) {
  if (entry.type == kEntrySpb) CannotOpen(engine, working);
  if (entry.type != kEntryStored && entry.type != kEntryLzss) return {};
  const uint32_t length = entry.type == kEntryStored ? entry.unpackedLength : entry.packedLength;
  // A length may claim more than the archive holds: only what is there is read.
  std::optional<std::string> bytes =
      ReadFileRange(entry.archivePath, entry.FilePosition(),
                    std::min<uint64_t>(length, kMaxContentFileBytes + 1));
  if (!bytes) CannotOpen(engine, working);
  if (bytes->size() > kMaxContentFileBytes) Refused(engine, working, TooLargeReason());
  if (entry.type == kEntryStored) return std::move(*bytes);
  std::string decoded = LzssDecode(*bytes, kMaxContentFileBytes + 1, entry.unpackedLength);
  if (decoded.size() > kMaxContentFileBytes) Refused(engine, working, TooLargeReason());
  return decoded;
}

// Writes the entry into the temporary file, streaming: entries can be far larger than the
// pictures that are read into memory.
void ExtractEntry(Engine& engine, const ArchiveEntry& entry, std::string_view working,
                  const std::string& path) {
  if (entry.type == kEntrySpb) CannotOpen(engine, working);
  FileStream in = OpenFileAt(entry.archivePath, FileMode::Read);
  FileStream out = in ? OpenFileAt(path, FileMode::Write) : nullptr;
  if (!out) CannotOpen(engine, working);
  bool ok = std::fseek(in.get(), static_cast<long>(entry.FilePosition()), SEEK_SET) == 0;
  if (ok && entry.type == kEntryStored)
    ok = CopyFileBytes(in.get(), entry.unpackedLength, out.get());
  if (ok && entry.type == kEntryLzss)
    ok = LzssDecodeToFile(in.get(), entry.packedLength, out.get());
  in.reset();
  ok = CloseFile(out) && ok;
  if (!ok) CannotOpen(engine, working);
}

bool WriteTemporaryFile(const std::string& path, std::string_view bytes) {
  FileStream out = OpenFileAt(path, FileMode::Write);
  const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size();
  return CloseFile(out) && written;
}

// An unarchiver plug-in writes the entry into the temporary directory under the entry's own
// base name; that file's path, or nothing.
// The entry's position as an unarchiver plug-in reports it; nothing when it has no such entry.
std::optional<uint32_t> UnarchiverEntryPosition(Engine& engine, const std::string& archivePath,
                                                const std::string& library,
                                                const std::string& working) {
  auto getFileInfo = reinterpret_cast<GetFileInfoProc>(
      engine.kernel.hooks.plugins.procedure(engine, library, "GetFileInfo"));
  if (!getFileInfo) return std::nullopt;
  alignas(8) uint8_t info[kFileInfoSize] = {};
  if (getFileInfo(archivePath.c_str(), 0, working.c_str(), kIgnoreCase, info) != 0)
    return std::nullopt;
  uint32_t position = 0;
  for (size_t i = 0; i < 4; ++i) position |= uint32_t{info[kEntryPositionOffset + i]} << (8 * i);
  if (position == 0) return std::nullopt;
  return position;
}

std::optional<std::string> FetchFromUnarchiver(Engine& engine, const std::string& archive,
                                               const std::string& library,
                                               const std::string& working,
                                               std::string_view baseName) {
  const std::string archivePath = ResolveExisting(archive).value_or(archive);
  const std::optional<uint32_t> position =
      UnarchiverEntryPosition(engine, archivePath, library, working);
  if (!position) return std::nullopt;
  auto getFile = reinterpret_cast<GetFileProc>(
      engine.kernel.hooks.plugins.procedure(engine, library, "GetFile"));
  const std::string directory = TemporaryDirectory(engine);
  if (!getFile || directory.empty() ||
      getFile(archivePath.c_str(), static_cast<int32_t>(*position), directory.c_str(), 0, nullptr,
              0) != 0)
    return std::nullopt;
  const std::string path = TemporaryPath(engine, baseName);
  return ResolveExisting(path).value_or(path);
}

// The `arc` list, in order. A "veskunarc.dll" line is a flat archive the engine reads itself.
// Returns the bytes (flat archives) or the temporary path (other unarchivers) of the first hit.
struct PluginHit {
  // At most one of the two is set, and neither means that no line had the name. An empty string in
  // bytes is still a hit.
  std::optional<std::string> bytes;
  std::optional<std::string> path;
};

// An `arc` line split at its first "|"; nothing for a line without one.
struct PluginLine {
  std::string archive, library;
  bool engineReadsIt;  // the flat archive layout the engine reads itself
};

std::optional<PluginLine> SplitPluginLine(const std::string& line) {
  const size_t bar = line.find('|');
  if (bar == std::string::npos) return std::nullopt;
  PluginLine split{line.substr(0, bar), line.substr(bar + 1), false};
  split.engineReadsIt = AfterLastSeparator(split.library) == kEngineUnarchiver;
  return split;
}

bool FoundThroughPlugins(Engine& engine, const std::string& working) {
  for (const std::string& text : engine.archive.game.pluginList) {
    const std::optional<PluginLine> line = SplitPluginLine(text);
    if (!line) continue;
    if (line->engineReadsIt ? FlatArchiveHasEntry(engine, line->archive, working)
                            : UnarchiverEntryPosition(
                                  engine, ResolveExisting(line->archive).value_or(line->archive),
                                  line->library, working)
                                  .has_value())
      return true;
  }
  return false;
}

PluginHit FindThroughPlugins(Engine& engine, const std::string& working,
                             std::string_view baseName) {
  for (const std::string& text : engine.archive.game.pluginList) {
    const std::optional<PluginLine> line = SplitPluginLine(text);
    if (!line) continue;
    if (line->engineReadsIt) {
      if (auto bytes = ReadFlatArchiveEntry(engine, line->archive, working)) return {bytes, {}};
      continue;
    }
    if (auto path = FetchFromUnarchiver(engine, line->archive, line->library, working, baseName))
      return {{}, path};
  }
  return {};
}

}  // namespace

std::optional<std::string> TemporaryBaseName(std::string_view name) {
  const std::string_view base = AfterLastSeparator(name);
  if (base.empty() || base == "." || base == ".." || base.find('\0') != std::string_view::npos)
    return std::nullopt;
  return std::string(base);
}

void RequireNameInGameFolder(Engine& engine, std::string_view sjisName) {
  // An empty name names no file: its user finds nothing.
  if (sjisName.empty() || StaysInGameFolder(sjisName)) return;
  ErrorBox(engine, "エラー",
           SjisToUtf8(engine.script.runningCommand) + ": \"" + SjisToUtf8(sjisName) +
               "\"はゲームのフォルダの外を指しているので使えません。");
}

std::optional<std::string> ReadDataFile(Engine& engine, std::string_view sjisName) {
  // A name that ends in a folder ("..", "cg\\") names no file.
  const std::string working = WithBackslashes(sjisName);
  const std::optional<std::string> baseName = TemporaryBaseName(working);
  if (!baseName) return std::nullopt;
  RequireNameInGameFolder(engine, sjisName);
  if (const std::string problem = ContentFileProblem(sjisName); !problem.empty())
    Refused(engine, sjisName, problem);
  if (auto loose = ReadWholeFile(sjisName)) return loose;
  if (engine.archive.enabled) {
    if (auto entry = FindArchiveEntry(engine, working))
      return ReadEntryContent(engine, *entry, working);
  }
  PluginHit hit = FindThroughPlugins(engine, working, *baseName);
  if (hit.bytes || !hit.path) return hit.bytes;
  std::optional<std::string> bytes = ReadWholeFile(*hit.path);
  RemoveFileAt(*hit.path);
  return bytes;
}

bool DataFileExists(Engine& engine, std::string_view sjisName) {
  RequireNameInGameFolder(engine, sjisName);
  if (FileExists(sjisName)) return true;
  const std::string working = WithBackslashes(sjisName);
  return engine.archive.enabled && TemporaryBaseName(working) &&
         FindArchiveEntry(engine, working).has_value();
}

bool DataFileAvailable(Engine& engine, std::string_view sjisName) {
  return DataFileExists(engine, sjisName) ||
         (TemporaryBaseName(sjisName) && FoundThroughPlugins(engine, WithBackslashes(sjisName)));
}

bool FetchArchivedFile(Engine& engine, std::string& name) {
  name = WithBackslashes(name);
  const std::optional<std::string> baseName = TemporaryBaseName(name);
  if (!baseName) return false;
  if (engine.archive.enabled) {
    if (auto entry = FindArchiveEntry(engine, name)) {
      const std::string path = TemporaryPath(engine, *baseName);
      ExtractEntry(engine, *entry, name, path);
      // ExtractEntry returns only once the file is complete, so name never receives the path of a
      // partial one. Without a temporary directory the path is empty, and opening it ends in
      // CannotOpen.
      name = path;
      return true;
    }
  }
  PluginHit hit = FindThroughPlugins(engine, name, *baseName);
  if (hit.bytes) {
    // This file's name is lowered, unlike that of an entry from the engine's archives, so callers
    // must use the path handed back and not build it themselves.
    const std::string path = TemporaryPath(engine, AsciiLower(*baseName));
    if (!WriteTemporaryFile(path, *hit.bytes)) return false;
    hit.path = path;
  }
  if (!hit.path) return false;
  name = *hit.path;
  return true;
}

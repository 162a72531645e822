// The plug-in library cache and the ABI check made when a library is first loaded.
#include "plugin/plugin_library.h"

#include <optional>
#include <string>

#include "archive/file_access.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log_line.h"
#include "plugin/abi_stamp.h"
#include "plugin/plugin_state.h"

namespace {

// Any letter case counts, so "A.DLL" passes as well. The length test comes first because `size() -
// 4` would wrap around for a shorter path and make `substr` throw.
bool EndsWithDll(std::string_view path) {
  if (path.size() < 4) return false;
  return AsciiLower(path.substr(path.size() - 4)) == ".dll";
}

// The ABI stamp read from the library file matches the engine's; otherwise says why the library
// is refused. The file is read, not loaded: loading would run its constructors.
bool AbiMatches(const std::string& file, std::string_view path) {
  const std::optional<std::string> bytes = ReadWholeFile(file);
  const std::optional<int32_t> stamp = bytes ? ReadAbiStamp(*bytes) : std::nullopt;
  if (stamp && *stamp == VESK_PLUGIN_ABI_VERSION) return true;
  LogLine("plug-in " + SjisToUtf8(path) + ": " +
          (stamp ? "built for plug-in ABI version " + std::to_string(*stamp)
                 : std::string("no VeskPluginAbiVersion stamp")) +
          ", this engine needs version " + std::to_string(VESK_PLUGIN_ABI_VERSION) +
          "; the library is not used");
  return false;
}

// Libraries are loaded from the game folder only.
std::unique_ptr<DynamicLibrary> LoadLibraryFile(Engine& engine, std::string_view path) {
  RequireNameInGameFolder(engine, path);
  std::optional<std::string> file = ResolveExisting(path);
  if (!file && EndsWithDll(path)) {
    const std::string shared = std::string(path.substr(0, path.size() - 4)) + ".so";
    RequireNameInGameFolder(engine, shared);
    file = ResolveExisting(shared);
  }
  if (!file || !AbiMatches(*file, path)) return nullptr;
  return DynamicLibrary::Open(*file);
}

void* Lookup(const PluginLibrarySlot& slot, std::string_view procName) {
  return slot.library ? slot.library->Symbol(std::string(procName)) : nullptr;
}

}  // namespace

void* GetPluginProc(Engine& engine, std::string_view libraryPath, std::string_view procName) {
  PluginLibraries& libraries = engine.plugin.libraries;
  for (int i = 0; i < libraries.count; ++i) {
    if (libraries.slots[i].path == libraryPath) return Lookup(libraries.slots[i], procName);
  }
  if (libraries.count == kPluginLibraryCapacity) return nullptr;
  PluginLibrarySlot& slot = libraries.slots[libraries.count++];
  slot.path = libraryPath;
  slot.library = LoadLibraryFile(engine, libraryPath);
  return Lookup(slot, procName);
}

// Only the first "/" splits: "a.dll/x/y" gives "a.dll" and "x/y".
LibraryAndArgument SplitLibraryText(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return {std::string(text), ""};
  return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

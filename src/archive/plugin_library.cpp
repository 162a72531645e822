/*
 * Finds a procedure by library path and name, loading a library when its path is first asked for
 * and keeping it in one of a fixed number of engine slots. GetPluginProc searches the slots before
 * it takes a new one, and Lookup yields null for a slot without a library.
 */
#include "archive/plugin_library.h"

#include <optional>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/engine.h"

namespace {

bool EndsWithDll(std::string_view path) {
  if (path.size() < 4) return false;
  return AsciiLower(path.substr(path.size() - 4)) == ".dll";
}

std::unique_ptr<DynamicLibrary> LoadLibraryFile(std::string_view path) {
  std::optional<std::string> file = ResolveExisting(path);
  // Only a path not found as written gets the second try: "x.dll" then becomes "x.so".
  if (!file && EndsWithDll(path))
    file = ResolveExisting(std::string(path.substr(0, path.size() - 4)) + ".so");
  return file ? DynamicLibrary::Open(*file) : nullptr;
}

void* Lookup(const PluginLibrarySlot& slot, std::string_view procName) {
  return slot.library ? slot.library->Symbol(std::string(procName)) : nullptr;
}

}  // namespace

void* GetPluginProc(Engine& engine, std::string_view libraryPath, std::string_view procName) {
  ArchiveState& archive = engine.archive;
  for (int i = 0; i < archive.pluginLibraryCount; ++i) {
    if (archive.pluginLibraries[i].path == libraryPath)
      return Lookup(archive.pluginLibraries[i], procName);
  }
  if (archive.pluginLibraryCount == kPluginLibraryCapacity) return nullptr;
  // The slot is taken before loading, so a failed load stays recorded and later calls for that
  // path return null without trying again.
  PluginLibrarySlot& slot = archive.pluginLibraries[archive.pluginLibraryCount++];
  slot.path = libraryPath;
  slot.library = LoadLibraryFile(libraryPath);
  return Lookup(slot, procName);
}

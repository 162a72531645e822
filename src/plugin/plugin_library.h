// The library cache shared by every plug-in kind (image loaders, unarchivers, effect libraries,
// sound converters, layer and one-shot plug-ins): a library is loaded on first use and stays
// loaded until the engine ends. 256 slots; the path text is the key, exactly as given.
//
// Scripts name Windows libraries ("name.dll"). The library is looked for under that name first
// (through the file-name resolver: either separator, any letter case), then, for a name ending
// in ".dll", as "name.so" in the same folder. A library whose ABI stamp is missing or differs
// from the engine's is refused with a message naming it, as if it could not be loaded.
#pragma once

#include <string>
#include <string_view>

struct Engine;

// The procedure's address in the library, or null when the library cannot be loaded, lacks
// the procedure, or all 256 slots hold other libraries.
void* GetPluginProc(Engine& engine, std::string_view libraryPath, std::string_view procName);

// A "library/argument" text split at its first "/" (no "/": all library, empty argument).
struct LibraryAndArgument {
  std::string library;
  std::string argument;
};
LibraryAndArgument SplitLibraryText(std::string_view text);

// Finding the remembered command of the statement at the cursor. The cache is indexed by the
// statement's position; an entry holds for the script generation and the mode it was made in.
#pragma once

#include "kernel/engine.h"
#include "script/script_state.h"

inline CachedCommand& CommandSlotAt(ScriptState& script) {
  return script.commandCache[static_cast<size_t>(script.cursor) & (kCommandCacheSize - 1)];
}

inline bool Remembered(const ScriptState& script, const CachedCommand& cached, bool defineMode) {
  return cached.offset == script.cursor && cached.generation == script.commandCacheGeneration &&
         cached.defineMode == defineMode;
}

// The compiled form of the remembered command at the cursor, or null. Inline: runs of compiled
// statements look it up before each one.
inline const StatementForm* CompiledStatementAt(ScriptState& script, bool defineMode) {
  const CachedCommand& cached = CommandSlotAt(script);
  return Remembered(script, cached, defineMode) && cached.form.run ? &cached.form : nullptr;
}

// Finding the remembered command of the statement at the cursor. The cache is indexed by the
// statement's position; an entry holds for the script generation and the mode it was made in.
#pragma once

#include "kernel/engine.h"
#include "script/script_state.h"

inline CachedCommand& CommandSlotAt(ScriptState& script) {
  return script.commandCache[static_cast<size_t>(script.cursor) & (kCommandCacheSize - 1)];
}

inline bool Remembered(const ScriptState& script, const CachedCommand& cached, int cursor,
                       bool defineMode) {
  return cached.offset == cursor && cached.generation == script.commandCacheGeneration &&
         cached.defineMode == defineMode;
}

// The compiled form of the remembered command at `cursor`, or null. Inline: runs of compiled
// statements look it up before each one.
inline const StatementForm* CompiledStatementAt(const ScriptState& script, int cursor,
                                                bool defineMode) {
  const CachedCommand& cached =
      script.commandCache[static_cast<size_t>(cursor) & (kCommandCacheSize - 1)];
  return Remembered(script, cached, cursor, defineMode) && cached.form.run ? &cached.form : nullptr;
}
inline const StatementForm* CompiledStatementAt(const ScriptState& script, bool defineMode) {
  return CompiledStatementAt(script, script.cursor, defineMode);
}

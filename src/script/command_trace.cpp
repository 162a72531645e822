/*
 * Builds the debug window's trace text from the cursor's script location, the command word and the
 * whole current line, then hands it to ReplaceTrace. The script state is only read, so the cursor
 * stays where it was.
 */
#include "script/command_trace.h"

#include <string>

#include "kernel/debug.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "script/script_location.h"
#include "script/script_state.h"

void TraceCommand(Engine& engine, std::string_view word) {
  if (!engine.kernel.debug.windowOpen) return;
  const ScriptState& script = engine.script;
  const ScriptLocation where = LocateInScript(script, script.cursor);
  // The current line starts after the last line feed before the cursor.
  size_t from = 0;
  // Searching from cursor - 1 keeps a line feed under the cursor as part of the line it ends.
  if (script.cursor > 0) {
    const size_t lineFeed = script.buffer.rfind('\n', script.cursor - 1);
    if (lineFeed != std::string::npos) from = lineFeed + 1;
  }
  size_t to = script.buffer.find('\n', script.cursor);
  to = to == std::string::npos ? script.buffer.size() : to + 1;

  std::string text = std::to_string(where.file) + ".txt line:" + std::to_string(where.line) + " " +
                     Utf8ToSjis("命令:") + std::string(word) + "\r\n> ";
  text.append(script.buffer, from, to - from);
  ReplaceTrace(engine, text);
}

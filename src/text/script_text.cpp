/*
 * Appends the wait characters that `linepage` and `linepage2` ask for to a finished line, then
 * types it with OutputText.
 */
#include "text/script_text.h"

#include <string>

#include "kernel/engine.h"
#include "text/output.h"
#include "text/page.h"
#include "text/text_state.h"

void ShowScriptText(Engine& engine, ScriptText& line) {
  if (line.lineEnded) {
    const TextGameSettings& text = engine.text.game;
    std::string end;
    if (text.linePage) end += '\\';
    if (text.linePage2)
      end +=
          CurrentTextLine(engine) >= TextWindowLineCount(engine) - text.linePage2Lines ? '\\' : '@';
    line.text += end;
    // The added waits come from where the line ended.
    if (!line.origins.empty())
      line.origins.insert(line.origins.end() - 1, end.size(), line.origins.back());
  }
  OutputText(engine, line.text, line.origins);
}

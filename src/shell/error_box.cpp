#include "shell/error_box.h"

#include <cstdio>
#include <iostream>

#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/engine.h"
#include "shell/exit.h"
#include "shell/script_location.h"
#include "sound/sound_lifetime.h"

std::string ErrorBoxText(const Engine& engine, std::string_view message) {
  const ScriptState& script = engine.script;
  const int cursor = std::min<int>(script.cursor, static_cast<int>(script.buffer.size()));
  const ScriptLocation where = LocateInScript(script, cursor);

  std::string text(message);
  text += "\n\n";
  const std::string plainName = std::to_string(where.file) + ".txt";
  const bool plainNameExists = FileExists(plainName);
  text += (plainNameExists ? "" : "0") + plainName + " line:" + std::to_string(where.line) + "\n";

  // The excerpt: from the third-last line feed up to the cursor, each line marked "|", the
  // current one ">".
  std::string excerpt;
  for (int p = where.lineFeeds[2]; p < cursor; ++p) {
    excerpt += script.buffer[p];
    if (script.buffer[p] == '\n') excerpt += p == where.lineFeeds[0] ? '>' : '|';
  }
  return text + SjisToUtf8(excerpt);
}

[[noreturn]] void ErrorBox(Engine& engine, std::string_view caption, std::string_view message) {
  // A new copy of the engine may start while the box is open.
  if (engine.shell.instanceLock) engine.shell.instanceLock->Release();
  // The error save into slot 999 belongs here; it comes with the save subsystem. The layer
  // plug-ins are finalised by the destroy handling every way out passes through.
  const std::string text = ErrorBoxText(engine, message);
  std::cerr << caption << ": " << text << std::endl;
  engine.platform.ShowMessageBox(std::string(caption), text, MessageBoxStyle::Ok,
                                 MessageBoxIcon::Error);
  StopSoundForExit(engine);
  throw FatalError{std::string(caption), text};
}

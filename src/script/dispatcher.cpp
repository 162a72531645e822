// The dispatcher: user commands (`defsub`) first, then the command table, then the voice
// shorthands.
#include "platform/encoding.h"
#include "script/command_table.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "shell/debug.h"
#include "shell/engine.h"
#include "shell/error_box.h"
#include "shell/lifetime.h"
#include "sound/voice.h"

namespace {

bool StartsWith(std::string_view word, std::string_view prefix) {
  return word.substr(0, prefix.size()) == prefix;
}

void VoiceShorthandOrUnknown(Engine& engine, std::string_view word) {
  struct Shorthand {
    std::string_view prefix;
    VoiceShorthand kind;
    std::string_view extension;
  };
  static constexpr Shorthand kShorthands[] = {{"v", VoiceShorthand::Voice, ".wav"},
                                              {"dv", VoiceShorthand::EffectVoice, ".wav"},
                                              {"mv", VoiceShorthand::MusicVoice, ".mp3"}};
  for (const Shorthand& shorthand : kShorthands) {
    if (!StartsWith(word, shorthand.prefix)) continue;
    const std::string file = "voice\\" + std::string(word.substr(shorthand.prefix.size())) +
                             std::string(shorthand.extension);
    PlayVoiceShorthand(engine, shorthand.kind, file);
    return;
  }
  ErrorBox(engine, kSyntaxErrorCaption, "不正な命令\"" + SjisToUtf8(word) + "\"です。");
}

}  // namespace

void Dispatch(Engine& engine, std::string_view word, bool defineMode) {
  if (engine.shell.requests.pendingRestart) {
    RestartFromStart(engine);
    return;
  }
  if (engine.shell.debug.windowOpen) TraceCommand(engine, word);
  ScriptState& script = engine.script;
  if (!word.empty() && word[0] == '_') {
    word.remove_prefix(1);
  } else if (!script.userCommandIndex.empty() && script.userCommandIndex.count(std::string(word))) {
    PushReturn(engine, script.cursor, "defsub文のせいでスタックが溢れました。");
    JumpToLabel(engine, word);
    return;
  }
  if (const CommandRow* row = FindCommand(word, defineMode)) {
    row->handler(engine);
    return;
  }
  VoiceShorthandOrUnknown(engine, word);
}

#include "script/lexer.h"

#include "shell/engine.h"
#include "shell/error_box.h"

namespace {

char At(const Engine& engine) {
  return engine.script.buffer.c_str()[engine.script.cursor];
}

}  // namespace

char SkipSpaces(Engine& engine) {
  while (IsBlank(At(engine))) ++engine.script.cursor;
  return At(engine);
}

char ReadToken(Engine& engine, std::string& word) {
  SkipSpaces(engine);
  word.clear();
  for (;;) {
    char c = At(engine);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool letter = (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(c >= '0' && c <= '9' && !word.empty())) break;
    if (word.size() == 254) {
      word += c;
      ErrorBox(engine, "命令エラー", "長すぎるトークンです:" + word);
    }
    word += c;
    ++engine.script.cursor;
  }
  return SkipSpaces(engine);
}

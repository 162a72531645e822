// User commands and their parameters, the text-line tag, the hook labels, the pending text
// action, and the commands that end or reset the game.
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/exit.h"
#include "platform/encoding.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/script_commands.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

// Going through c_str() makes a cursor at the end of the buffer read as NUL, which is what stops
// the loop in TagText.
char At(const Engine& engine) {
  return engine.script.buffer.c_str()[engine.script.cursor];
}

// The return position on top of the call stack: where the caller's arguments (getparam) or the
// text line's tag (gettag) are read.
int& CallerPosition(Engine& engine, std::string_view command) {
  // The result is a reference into this vector, so nothing may push or pop a call while a handler
  // holds it. Moving it moves the place where the caller resumes.
  std::vector<int>& stack = engine.script.run.callStack;
  if (stack.empty() || stack.back() <= 0)
    ErrorBox(engine, "スタックエラー",
             std::string(command) + "を呼び出したサブルーチンがありません。");
  return stack.back();
}

// Reads at `position` instead of the cursor, leaving `position` after what was read.
template <typename Read>
void ReadAt(Engine& engine, int& position, Read read) {
  int& cursor = engine.script.cursor;
  // The handler's own place is kept here because every reader works on the one shared cursor; it
  // is put back once `position` has taken the new value.
  const int own = cursor;
  cursor = position;
  read();
  position = cursor;
  cursor = own;
}

void DefSub(Engine& engine) {
  std::string name;
  ReadToken(engine, name);
  // A leading underscore selects the built-in command even where a user command has the same name,
  // as the script check also reads it.
  if (!name.empty() && name[0] == '_')
    ErrorBox(engine, kErrorCaption, "defsubサブルーチンの一文字目に_は使えません。");
  // The index takes its copy first, since the move into the list below gives the name away.
  engine.script.game.userCommandIndex.insert(name);
  ForgetDispatchedCommands(engine);
  engine.script.game.userCommands.push_back(std::move(name));
}

enum class ParamKind { Str, Num, NumVarNumber, StrVarNumber };

// Walks two lists in step: the variables at the cursor and the caller's arguments at its return
// position. With `getparam %1,$2` and the arguments `5,"a"`, %1 becomes 5 and $2 becomes "a", and
// the return position ends after the last argument read.
void GetParam(Engine& engine) {
  constexpr std::string_view kMalformed = "getparam指定が間違っています。";
  int& caller = CallerPosition(engine, "getparam");
  ScriptState& script = engine.script;
  for (;;) {
    ParamKind kind;
    const char c = SkipSpaces(engine);
    if (c == '$' || c == '%') {
      kind = c == '$' ? ParamKind::Str : ParamKind::Num;
    } else if ((c == 'i' || c == 's') && script.buffer.c_str()[script.cursor + 1] == '%') {
      kind = c == 'i' ? ParamKind::NumVarNumber : ParamKind::StrVarNumber;
      // Steps over the i or s, so that the increment below passes the sign for all four kinds.
      ++script.cursor;
    } else {
      ErrorBox(engine, kErrorCaption, kMalformed);
    }
    ++script.cursor;
    const int number = ReadVarIndex(engine);
    ReadAt(engine, caller, [&] {
      switch (kind) {
        case ParamKind::Str: {
          std::string text;
          // A label argument is stored as text with its star in front, so it still reads as a
          // label.
          if (SkipSpaces(engine) == '*') {
            ReadLabel(engine, text);
            SetStrVar(engine, number, "*" + text);
          } else {
            ReadString(engine, text);
            SetStrVar(engine, number, text);
          }
          break;
        }
        case ParamKind::Num:
          SetNumVar(engine, number, ReadNumber(engine));
          break;
        case ParamKind::NumVarNumber:
        case ParamKind::StrVarNumber: {
          const bool numeric = kind == ParamKind::NumVarNumber;
          if (SkipSpaces(engine) != (numeric ? '%' : '$'))
            ErrorBox(engine, kErrorCaption,
                     numeric ? "数字変数があるべきところで数字変数がありません"
                             : "文字変数があるべきところで文字変数がありません");
          ++engine.script.cursor;
          // Stores the number of the variable the caller named, not its value: `i%3` given `%7`
          // sets %3 to 7. The s form also stores into a number variable.
          SetNumVar(engine, number, ReadVarIndex(engine));
          break;
        }
      }
    });
    if (SkipSpaces(engine) != ',') break;
    ExpectComma(engine);
    // The caller must have a comma wherever getparam has one.
    ReadAt(engine, caller, [&] { ExpectComma(engine); });
  }
}

// Copies a tag field up to "/", "]" or NUL, keeping Shift-JIS pairs whole.
std::string TagText(Engine& engine) {
  std::string text;
  SkipSpaces(engine);
  for (char c = At(engine); c != '/' && c != ']' && c != '\0'; c = At(engine)) {
    text += c;
    ++engine.script.cursor;
    // The second byte of a pair can have the value of "]", so it is copied without being compared.
    // The NUL test keeps the cursor from passing the end of the buffer.
    if (IsSjisLeadByte(static_cast<uint8_t>(c)) && At(engine) != '\0') {
      text += At(engine);
      ++engine.script.cursor;
    }
  }
  return text;
}

// With `gettag $1,%2` before `[abc/12]`, $1 becomes "abc" and %2 becomes 12. The return position
// moves past the tag, so its text is not met again on return.
void GetTag(Engine& engine) {
  int& tag = CallerPosition(engine, "gettag");
  ScriptState& script = engine.script;
  bool inTag = script.buffer.c_str()[tag] == '[';
  if (inTag) ++tag;
  for (;;) {
    const char c = SkipSpaces(engine);
    if (c != '$' && c != '%') ErrorBox(engine, kErrorCaption, "gettag指定が間違っています。");
    ++script.cursor;
    const int number = ReadVarIndex(engine);
    // Without a tag, or once "]" has been passed, the remaining variables are still set, to "" or
    // 0, so none keeps an old value.
    if (!inTag) {
      if (c == '$')
        SetStrVar(engine, number, "");
      else
        SetNumVar(engine, number, 0);
    } else {
      ReadAt(engine, tag, [&] {
        if (c == '$')
          SetStrVar(engine, number, TagText(engine));
        else
          SetNumVar(engine, number, ReadVarIndex(engine));
        const char separator = SkipSpaces(engine);
        if (separator == '/' || separator == ']') {
          ++engine.script.cursor;
          SkipSpaces(engine);
          inTag = separator != ']';
        }
      });
    }
    if (SkipSpaces(engine) != ',') break;
    ExpectComma(engine);
  }
  while (script.buffer.c_str()[tag] == ']') ++tag;
}

// The member pointer is a template argument, so each hook gets a plain function that fits the
// table.
template <HookLabel ScriptGameState::*kHook>
void SetHook(Engine& engine) {
  HookLabel& hook = engine.script.game.*kHook;
  ReadLabel(engine, hook.label);
  hook.enabled = true;
}

// Leaving by an exception unwinds the handlers' callers, which a direct exit would not.
void End(Engine&) {
  throw ProcessExit{0};
}

// Sound stops at once, while the reset itself is only requested through the flag.
void DefineReset(Engine& engine) {
  engine.script.hooks.stopSoundForReset(engine);
  engine.kernel.requests.fullReset = true;
}

constexpr CommandRow kRows[] = {
    {"defsub", true, DefSub, "a"},
    {"getparam", false, GetParam, "?"},
    {"gettag", false, GetTag, "?"},
    {"textgosub", true, SetHook<&ScriptGameState::textGosub>, "l"},
    {"pretextgosub", true, SetHook<&ScriptGameState::pretextGosub>, "l"},
    {"loadgosub", true, SetHook<&ScriptGameState::loadGosub>, "l"},
    {"zenkakko", true, [](Engine& e) { e.script.game.zenkakko = true; }, ""},
    {"end", false, End, ""},
    {"definereset", false, DefineReset, ""},
};

}  // namespace

std::span<const CommandRow> RoutineCommandRows() {
  return kRows;
}

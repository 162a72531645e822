// Control flow: the end of the define block, jumps, subroutines, counted loops and the
// conditions.
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/for_loop.h"
#include "script/labels.h"
#include "script/name_log.h"
#include "script/relation.h"
#include "script/script_commands.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

constexpr std::string_view kStackCaption = "スタックエラー";

// Reading through c_str() makes the position just past the text readable as '\0', which the scans
// below use as their end mark.
char At(const Engine& engine, int position) {
  return engine.script.buffer.c_str()[position];
}

std::string LabelOperand(Engine& engine) {
  std::string label;
  ReadLabel(engine, label);
  return label;
}

// An entry of zero or below on top is refused just like an empty stack, so a return position must
// be positive.
bool ReturnPositionOnTop(const Engine& engine) {
  return !engine.script.run.callStack.empty() && engine.script.run.callStack.back() > 0;
}

// Ends at the start of the next line, or stays on the closing '\0' so that the statement loop
// meets the end of the script.
void SkipRestOfLine(Engine& engine) {
  int& cursor = engine.script.cursor;
  while (At(engine, cursor) != '\n' && At(engine, cursor) != '\0') ++cursor;
  if (At(engine, cursor) == '\n') ++cursor;
}

void Game(Engine& engine) {
  // Only raises the flag; Execute tests it after the command and leaves the define run.
  engine.script.defineEnded = true;
}

void Goto(Engine& engine) {
  JumpToLabel(engine, LabelOperand(engine));
}

void Gosub(Engine& engine) {
  const std::string label = LabelOperand(engine);
  // The label is read first, so the pushed cursor lies behind the operand and the matching return
  // goes on with the rest of the line.
  PushReturn(engine, engine.script.cursor, "gosub文のせいでスタックが溢れました。");
  JumpToLabel(engine, label);
}

void Return(Engine& engine) {
  ScriptState& script = engine.script;
  // back() and pop_back() below need a filled stack, so the check has to come first.
  if (!ReturnPositionOnTop(engine))
    ErrorBox(engine, kStackCaption, "returnとgosub文が正しく対応していません。");
  script.cursor = script.run.callStack.back();
  script.run.callStack.pop_back();
  // With waitResume set, the return also gives the text hook a one-character wait mark: a
  // backslash for an interrupted page wait, otherwise "@". The flag is cleared before the hook
  // runs, so one return uses it up.
  if (script.run.waitResume) {
    script.run.waitResume = false;
    ScriptText wait{script.run.interruptedPageWait ? "\\" : "@"};
    script.hooks.showText(engine, wait);
  }
}

// Drops the top entry and leaves the cursor alone: the script goes on behind the command, and a
// later return uses the entry below.
void NoReturn(Engine& engine) {
  if (engine.script.run.callStack.empty())
    ErrorBox(engine, kStackCaption, "noreturnとgosub文が正しく対応していません。");
  engine.script.run.callStack.pop_back();
}

// The index counts from 0. Labels before the chosen one are read only to move the cursor past
// them: with index 2 and the list *a,*b,*c, *a and *b are passed and the jump goes to *c. A
// negative index passes none and takes the first label.
void TableGoto(Engine& engine) {
  const int32_t index = ReadNumber(engine);
  ExpectComma(engine);
  for (int32_t i = 0; i < index; ++i) {
    LabelOperand(engine);
    ExpectComma(engine);
  }
  JumpToLabel(engine, LabelOperand(engine));
}

void Skip(Engine& engine) {
  const int32_t lines = ReadNumber(engine);
  // The search moves a copy, and the script cursor is set only at the end, so an error still finds
  // it on the skip statement.
  int p = engine.script.cursor;
  const auto outside = [&engine] {
    ErrorBox(engine, kSyntaxErrorCaption, "SKIPがスクリプトの範囲を飛び出しました。");
  };
  // Each pass ends just behind a line feed: 1 gives the start of the next line, 2 the line after
  // that. A count of 0 takes neither branch and the script simply goes on.
  if (lines > 0) {
    for (int32_t i = 0; i < lines; ++i) {
      while (At(engine, p) != '\n') {
        if (At(engine, p) == '\0') outside();
        ++p;
      }
      ++p;
    }
  } else if (lines < 0) {
    // Back over 1 - lines line feeds, ending on the one before the target line.
    if (At(engine, p) == '\n') --p;
    // For -1 this is 2: the first pass finds the line feed ending the previous line, the second
    // the one in front of that line, where p stays and the statement loop passes it as a
    // separator. 64 bits are needed because negating the lowest 32-bit value would overflow.
    const int64_t feeds = 1 - int64_t{lines};
    for (int64_t i = 0; i < feeds; ++i) {
      if (i > 0) {
        if (p == 0) outside();
        --p;
      }
      while (At(engine, p) != '\n') {
        if (p == 0) outside();
        --p;
      }
    }
  }
  engine.script.cursor = p;
}

// Searches forward from behind the command and stops just after the first '~', or with an error at
// the end of the script.
void JumpF(Engine& engine) {
  int& cursor = engine.script.cursor;
  while (At(engine, cursor) != '~') {
    if (At(engine, cursor) == '\0')
      ErrorBox(engine, kErrorCaption, "jumpf命令が~を見つけられませんでした。");
    ++cursor;
  }
  ++cursor;
}

// Searches backward and also ends just after the '~', so the text between it and the command runs
// again. The byte at position 0 is still compared before the error is raised.
void JumpB(Engine& engine) {
  int& cursor = engine.script.cursor;
  while (At(engine, cursor) != '~') {
    if (cursor == 0) ErrorBox(engine, kErrorCaption, "jumpb命令が~を見つけられませんでした。");
    --cursor;
  }
  ++cursor;
}

void For(Engine& engine) {
  constexpr std::string_view kFormat =
      "for文の書式が違います。for %変数番号=数字 to 数字 (step 数字)です。";
  ScriptState& script = engine.script;
  // Room for the frame is tested before the loop variable is changed.
  if (!ForFrameFits(engine)) ErrorBox(engine, kStackCaption, "for文のせいでスタックが溢れました。");
  if (SkipSpaces(engine) != '%') ErrorBox(engine, kSyntaxErrorCaption, kFormat);
  ++script.cursor;
  const int number = ReadVarIndex(engine);
  if (SkipSpaces(engine) != '=') ErrorBox(engine, kSyntaxErrorCaption, kFormat);
  ++script.cursor;
  // The start value is stored before the end and the step are read, so expressions there that use
  // the loop variable see its new value.
  SetNumVar(engine, number, ReadNumber(engine));
  std::string word;
  ReadToken(engine, word);
  if (word != "to") ErrorBox(engine, kSyntaxErrorCaption, kFormat);
  const int32_t end = ReadNumber(engine);
  int32_t step = 1;
  // The step is optional and 1 by default. Only a following 's' makes the next word be read, so
  // whatever else follows is left for the statement loop.
  if (SkipSpaces(engine) == 's') {
    ReadToken(engine, word);
    if (word != "step") ErrorBox(engine, kSyntaxErrorCaption, kFormat);
    step = ReadNumber(engine);
  }
  EnterForLoop(engine, number, end, step);
}

void Next(Engine& engine) {
  if (!ForFrameOnTop(engine))
    ErrorBox(engine, kStackCaption, "next文とfor文が正しく対応していません。");
  StepForLoop(engine);
}

void Break(Engine& engine) {
  if (!ForFrameOnTop(engine))
    ErrorBox(engine, kStackCaption, "break文とfor文が正しく対応していません。");
  // With a label, the frame is removed here and the jump picks the place to go on; without one,
  // LeaveForLoop has to do both.
  if (SkipSpaces(engine) == '*') {
    const std::string label = LabelOperand(engine);
    PopForFrame(engine);
    JumpToLabel(engine, label);
    return;
  }
  LeaveForLoop(engine);
}

// One condition of `if`/`notif`: fchk, lchk or a comparison.
bool ReadCondition(Engine& engine) {
  constexpr std::string_view kMalformed = "if条件式が間違っています。";
  ScriptState& script = engine.script;
  // The first byte picks the kind of condition: 'f' and 'l' must spell out fchk or lchk, a quote
  // or '$' compares strings, and everything else compares numbers.
  const char first = SkipSpaces(engine);
  if (first == 'f' || first == 'l') {
    std::string word;
    ReadToken(engine, word);
    if (word != (first == 'f' ? "fchk" : "lchk")) ErrorBox(engine, kErrorCaption, kMalformed);
    if (script.defineMode)
      ErrorBox(engine, kErrorCaption,
               first == 'f' ? "fchk条件式は、定義ブロックでは使えません。"
                            : "lchk条件式は、定義ブロックでは使えません。");
    std::string name;
    if (first == 'f') {
      ReadString(engine, name);
      return LogContains(script.fileLog, name);
    }
    ReadLabel(engine, name);
    return LogContains(script.labelLog, name);
  }
  // The left side alone decides the type, and the right side is then read as the same type.
  const bool strings = first == '"' || first == '$';
  std::string leftText, rightText;
  int32_t left = 0, right = 0;
  if (strings)
    ReadString(engine, leftText);
  else
    left = ReadNumber(engine);
  SkipSpaces(engine);
  Relation relation;
  // ReadRelation works on the raw text and returns the length of the operator, 0 if there is none,
  // so the cursor has to be moved by hand.
  const int length = ReadRelation(script.buffer.c_str() + script.cursor, relation);
  if (length == 0) ErrorBox(engine, kErrorCaption, kMalformed);
  script.cursor += length;
  if (strings) {
    ReadString(engine, rightText);
    // compare gives a negative, zero or positive number, so "ab" against "b" counts as less.
    return RelationHolds(relation, leftText.compare(rightText));
  }
  right = ReadNumber(engine);
  return RelationHolds(relation, left, right);
}

// `if` runs the rest of the line when every condition holds, `notif` when none holds.
template <bool kRunWhen>
void Conditional(Engine& engine) {
  ScriptState& script = engine.script;
  for (;;) {
    const bool holds = ReadCondition(engine);
    // Without an '&' the list is over. When the condition came out as wanted, the cursor stays in
    // front of the rest of the line, which the statement loop then runs.
    if (SkipSpaces(engine) != '&') {
      if (holds != kRunWhen) SkipRestOfLine(engine);
      return;
    }
    ++script.cursor;
    // A single '&' and "&&" mean the same.
    if (At(engine, script.cursor) == '&') ++script.cursor;
    // The first condition that fails to match settles the result; those behind it are skipped
    // unread together with the line.
    if (holds != kRunWhen) {
      SkipRestOfLine(engine);
      return;
    }
  }
}

// In the last field 'l' stands for a label and 'n' for a number, braces for repetition and
// brackets for an optional operand; "?" marks handlers with a syntax of their own.
constexpr CommandRow kRows[] = {
    {"game", true, Game, ""},
    {"goto", false, Goto, "l"},
    {"gosub", false, Gosub, "l"},
    {"return", false, Return, ""},
    {"noreturn", false, NoReturn, ""},
    {"tablegoto", false, TableGoto, "n{l}"},
    {"skip", false, Skip, "n"},
    {"jumpf", false, JumpF, ""},
    {"jumpb", false, JumpB, ""},
    {"for", false, For, "?"},
    {"next", false, Next, ""},
    {"break", false, Break, "[l]"},
    {"if", false, Conditional<true>, "?"},
    {"notif", false, Conditional<false>, "?"},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const CommandRow> ControlCommandRows() {
  return kRows;
}

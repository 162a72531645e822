/*
 * Turns the script text at the cursor into numbers, words, strings and label names. A reader picks
 * the form from the first significant byte, then leaves the shared cursor on the next one, so
 * readers can be called one after another. ReadVarIndex and ReadString try the operand cache first
 * and store only forms that depend on the text alone; variables are looked up on every read.
 * Colours, AtoiValue and ReadDigits work on the text they are given instead of the cursor.
 * ErrorBox does not return, so code after a check relies on it having passed.
 */
#include "script/lexer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "kernel/debug.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/name_log.h"
#include "script/nesting.h"
#include "script/operand_cache.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

// Eighteen digits fit in a long long, so AtoiValue sees the exact number before it clamps.
constexpr size_t kMaxDigits = 18;
constexpr size_t kMaxLiteral = 510;
constexpr size_t kMaxWord = 254;

char At(const Engine& engine) {
  return engine.script.buffer.c_str()[engine.script.cursor];
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Reads decimal digits at `p` (at most 18); the value is what C atoi gives for them.
int32_t DecimalDigits(Engine& engine, const char*& p) {
  const char* start = p;
  while (IsDigit(*p)) {
    // Reached only when a nineteenth digit follows, which is why the message may quote kMaxDigits
    // + 1 bytes.
    if (static_cast<size_t>(p - start) == kMaxDigits)
      ErrorBox(engine, kSyntaxErrorCaption,
               "数字が長すぎます。:" + std::string(start, kMaxDigits + 1));
    ++p;
  }
  return AtoiValue(std::string_view(start, static_cast<size_t>(p - start)));
}

// Sets the cursor to `p` after skipping the blanks there.
void SetCursorAfterBlanks(ScriptState& script, const char* p) {
  while (IsBlank(*p)) ++p;
  script.cursor = static_cast<int>(p - script.buffer.c_str());
}

// A literal of ten or more digits.
[[gnu::noinline]] int32_t LongDecimalLiteral(Engine& engine) {
  ScriptState& script = engine.script;
  // DecimalLiteral has not moved the cursor, so the digits are read again from the first one.
  const char* p = script.buffer.c_str() + script.cursor;
  const int32_t value = DecimalDigits(engine, p);
  SetCursorAfterBlanks(script, p);
  return value;
}

// Up to nine digits (the common case) are converted here without a copy.
inline int32_t DecimalLiteral(Engine& engine) {
  ScriptState& script = engine.script;
  const char* p = script.buffer.c_str() + script.cursor;
  int32_t value = 0;
  for (int digits = 0; IsDigit(*p); ++digits, ++p) {
    // Nine digits give at most 999999999, which fits in 32 bits; a tenth could overflow, so the
    // clamping path takes over.
    if (digits == 9) return LongDecimalLiteral(engine);
    value = value * 10 + (*p - '0');
  }
  SetCursorAfterBlanks(script, p);
  return value;
}

// Takes UTF-8, as the message literals are; Shift-JIS names and values must be converted before
// they are joined to a line.
void Trace(Engine& engine, const std::string& line) {
  TraceAccess(engine, Utf8ToSjis(line));
}

int32_t NumericAlias(Engine& engine) {
  std::string name;
  ReadToken(engine, name);
  const auto& aliases = engine.script.game.numAliases;
  const auto it = aliases.index.find(name);
  if (it == aliases.index.end())
    ErrorBox(engine, kSyntaxErrorCaption, "数字がくるべきところに数字がありません。");
  const int32_t value = aliases.entries[it->second].second;
  if (engine.kernel.debug.windowOpen)
    Trace(engine, "エイリアス" + SjisToUtf8(name) + "へアクセス：値" + std::to_string(value));
  return value;
}

// "(file)" or "[label]" followed by two string operands: the first when the name is in the
// log, else the second.
char LogConditional(Engine& engine, std::string& out, bool fileForm) {
  ScriptState& script = engine.script;
  // While the guard lives, operandNesting is above zero, so the operands read below bypass the
  // operand cache.
  const NestingGuard nested(engine);
  ++script.cursor;
  std::string name;
  if (fileForm)
    ReadString(engine, name);
  else
    ReadLabel(engine, name);
  if (At(engine) != (fileForm ? ')' : ']'))
    ErrorBox(engine, kErrorCaption, "ファイル文字列指定は(\"ファイル名\")という形式です。");
  ++script.cursor;
  const bool seen = LogContains(fileForm ? script.fileLog : script.labelLog, name);
  std::string other;
  // Both operands are read whatever the log says, so that the cursor passes them both; the one not
  // chosen ends up in `other`.
  ReadString(engine, seen ? out : other);
  return ReadString(engine, seen ? other : out);
}

// A term that is not a plain literal: "%", "?", a sign or an alias, starting with `first`.
// Kept out of line, so that reading a literal stays short.
[[gnu::noinline]] int32_t ReadNonLiteralTerm(Engine& engine, char first, TermSource& source,
                                             int32_t& number) {
  ScriptState& script = engine.script;
  source = TermSource::Other;
  switch (first) {
    case '%': {
      ++script.cursor;
      const NestingGuard nested(engine);
      // Only a literal index makes the term depend on the text alone. "%5" is reported as NumVar
      // with number 5, but "%%5" stays Other, because its index changes with variable 5.
      const bool literalIndex = IsDigit(SkipSpaces(engine));
      number = ReadVarIndex(engine);
      SkipSpaces(engine);
      const int32_t value = GetNumVar(engine, number);
      if (engine.kernel.debug.windowOpen)
        Trace(engine,
              "数字変数%" + std::to_string(number) + "へアクセス：値" + std::to_string(value));
      if (literalIndex) source = TermSource::NumVar;
      return value;
    }
    case '?': {
      ++script.cursor;
      const NestingGuard nested(engine);
      const ArrayRef ref = ReadArrayRef(engine, ArrayRefMode::Element);
      const int32_t value = GetElement(engine, ref);
      if (engine.kernel.debug.windowOpen)
        Trace(engine,
              "配列変数?" + std::to_string(ref.number) + "へアクセス：値" + std::to_string(value));
      return value;
    }
    case '-':
      ++script.cursor;
      source = TermSource::Literal;
      // DecimalLiteral does not skip leading blanks, so a "-" with no digit right after it gives
      // 0.
      return static_cast<int32_t>(0u - static_cast<uint32_t>(DecimalLiteral(engine)));
    case '+':
      source = TermSource::Literal;
      return 0;  // an empty literal: the "+" stays unread
    default:
      return NumericAlias(engine);
  }
}

}  // namespace

// `number` is written only for a "%" term and means something to the caller only when `source`
// comes back as NumVar.
int32_t ReadTermUncached(Engine& engine, TermSource& source, int32_t& number) {
  const char first = SkipSpaces(engine);
  if (IsDigit(first)) {
    source = TermSource::Literal;
    return DecimalLiteral(engine);
  }
  return ReadNonLiteralTerm(engine, first, source, number);
}

int32_t ReadVarIndex(Engine& engine) {
  if (const CachedOperand* hit = FindCachedOperand(engine, OperandReader::Term))
    return CachedTermValue(engine, hit->source, hit->value);
  // Taken before any blanks are skipped, because a later lookup compares the slot with the cursor
  // as it stands on entry.
  const int offset = engine.script.cursor;
  TermSource source;
  int32_t number = 0;
  const int32_t value = ReadTermUncached(engine, source, number);
  if (source != TermSource::Other)
    if (CachedOperand* slot = OperandSlot(engine, OperandReader::Term, offset)) {
      // For "%5" holding 12 the slot keeps 5, not 12, so a later read sees the variable's value at
      // that time. A literal keeps its value.
      slot->source = source;
      slot->value = source == TermSource::NumVar ? number : value;
    }
  return value;
}

char SkipSpacesAndNewlines(Engine& engine) {
  const char* text = engine.script.buffer.c_str();
  int& cursor = engine.script.cursor;
  while (IsBlank(text[cursor]) || text[cursor] == '\n') ++cursor;
  return text[cursor];
}

void CommaMissing(Engine& engine) {
  ErrorBox(engine, kSyntaxErrorCaption, "コンマが必要なところにコンマが有りません。");
}

char ReadToken(Engine& engine, std::string& word) {
  SkipSpaces(engine);
  const char* text = engine.script.buffer.c_str();
  int& cursor = engine.script.cursor;
  const char* start = text + cursor;
  const char* p = start;
  // A digit or punctuation byte here leaves the word empty and the cursor in place, apart from
  // skipped blanks; callers see this as a name that is not found or as an empty label.
  if (IsWordStart(*p)) {
    ++p;
    while (IsWordStart(*p) || IsDigit(*p)) ++p;
  }
  const size_t length = static_cast<size_t>(p - start);
  // Cut to one byte over the limit, so that an overlong word is quoted in the error without
  // copying all of it.
  word.resize(std::min(length, kMaxWord + 1));
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = start[i];
    word[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (length > kMaxWord) ErrorBox(engine, "命令エラー", "長すぎるトークンです:" + SjisToUtf8(word));
  cursor += static_cast<int>(length);
  return SkipSpaces(engine);
}

char ReadString(Engine& engine, std::string& out) {
  ScriptState& script = engine.script;
  if (const CachedOperand* hit = FindCachedOperand(engine, OperandReader::String)) {
    // The slot holds a position in the buffer, not the text, so it is valid only while the buffer
    // is unchanged; the generation check in the lookup guards this.
    out.assign(script.buffer, static_cast<size_t>(hit->value), static_cast<size_t>(hit->length));
    return script.buffer.c_str()[script.cursor];
  }
  const int offset = script.cursor;
  switch (SkipSpaces(engine)) {
    case '"': {
      const char* start = script.buffer.c_str() + script.cursor + 1;
      const char* p = start;
      // The first quote ends the literal; there is no escape. Testing single bytes works for
      // Shift-JIS, whose second bytes start at 0x40, above both the quote and the line feed.
      while (*p != '"') {
        if (*p == '\n' || *p == '\0')
          ErrorBox(engine, kSyntaxErrorCaption, "文字列中に改行が有ります。");
        if (static_cast<size_t>(p - start) == kMaxLiteral)
          ErrorBox(engine, kSyntaxErrorCaption,
                   "文字列が長すぎます。:" + SjisToUtf8(std::string_view(start, kMaxLiteral + 1)));
        ++p;
      }
      out.assign(start, p);
      // The 2 counts both quotes: "abc" moves the cursor by 5.
      script.cursor += static_cast<int>(p - start) + 2;
      const char next = SkipSpaces(engine);
      // OperandSlot records the cursor as the operand's end, so the blanks must be skipped before
      // this call. For "abc" with its opening quote at 10, the slot gets start 11 and length 3.
      if (CachedOperand* slot = OperandSlot(engine, OperandReader::String, offset)) {
        slot->source = TermSource::StrLiteral;
        slot->value = static_cast<int32_t>(start - script.buffer.c_str());
        slot->length = static_cast<int32_t>(p - start);
      }
      return next;
    }
    case '$': {
      ++script.cursor;
      // With no NestingGuard here, an outermost index can be remembered as a term of its own,
      // while the string itself is fetched on each read.
      const int number = ReadVarIndex(engine);
      SkipSpaces(engine);
      out = GetStrVar(engine, number);
      if (engine.kernel.debug.windowOpen)
        Trace(engine,
              "文字列変数$" + std::to_string(number) + "へアクセス：値\"" + SjisToUtf8(out) + "\"");
      return SkipSpaces(engine);
    }
    case '(':
      return LogConditional(engine, out, true);
    case '[':
      return LogConditional(engine, out, false);
    default: {
      std::string name;
      ReadToken(engine, name);
      const auto& aliases = script.game.strAliases;
      const auto it = aliases.index.find(name);
      if (it == aliases.index.end())
        ErrorBox(engine, kSyntaxErrorCaption, "文字列が来るべきところに文字列がありません。");
      out = aliases.entries[it->second].second;
      return SkipSpaces(engine);
    }
  }
}

char ReadLabel(Engine& engine, std::string& name) {
  const char c = SkipSpaces(engine);
  if (c == '*') {
    ++engine.script.cursor;
    return ReadToken(engine, name);
  }
  // Aliases and the "(" and "[" conditionals are refused here, although ReadString would read
  // them.
  if (c != '"' && c != '$')
    ErrorBox(engine, kSyntaxErrorCaption, "ラベル名が来るべきところにラベル名が来ませんでした。");
  std::string text;
  const char next = ReadString(engine, text);
  if (text.empty() || text[0] != '*')
    ErrorBox(engine, "実行時エラー",
             "ラベル名を指定すべきところで文字列が代わりに指定されましたが、文字列の先頭が*で"
             "はありません。");
  // Drops the "*", so "*Start" gives "Start". Letter case is kept here, unlike in the "*name"
  // form, so lookups must fold it themselves.
  name.assign(text, 1);
  return next;
}

uint32_t ParseColour(Engine& engine, const char* hex) {
  uint32_t value = 0;
  for (int i = 0; i < 6; ++i) {
    const char c = hex[i];
    int digit;
    // A terminating zero is not a hexadecimal digit, so a text that is too short is reported
    // before anything past its end is read.
    if (IsDigit(c))
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      ErrorBox(engine, kSyntaxErrorCaption,
               "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定してください。");
    // Each digit shifts the earlier ones up by four bits: "ff8000" becomes 0xff8000, with red in
    // the top byte.
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

int32_t AtoiValue(std::string_view text) {
  // The view need not end in a zero byte, hence the copy for strtoll. Empty text gives 0, and
  // "3000000000" is clamped to 2147483647.
  const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// With no digit at `position` the result is 0 and the position does not move, so a caller can tell
// a missing number from a written 0.
int32_t ReadDigits(Engine& engine, const char*& position) {
  return DecimalDigits(engine, position);
}

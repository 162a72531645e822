// Assignment, arithmetic, random numbers, trigonometry, string handling, date and time, the
// alias definitions and the engine information commands.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/full_width.h"
#include "script/script_commands.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

// Applies to each alias table by itself, not to both together.
constexpr int kAliasCapacity = 10000;
constexpr int32_t kEngineVersion = 261;
constexpr double kRadiansPerDegree = 0.01745329277777778;  // pi taken as 3.1415927

// Returning the text by value also gives this the signature DefineAlias wants for reading a value.
std::string StringOperand(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  return text;
}

// "%v," for the commands whose wrong first operand is reported with `message`.
int NumTargetThenComma(Engine& engine, std::string_view message) {
  // The target is settled before the caller reads the operands behind the comma.
  const int number = ReadNumVarTarget(engine, message);
  ExpectComma(engine);
  return number;
}

int StrTargetThenComma(Engine& engine, std::string_view message) {
  const int number = ReadStrVarTarget(engine, message);
  ExpectComma(engine);
  return number;
}

// Keeps the low 32 bits, so results run round instead of overflowing: 2147483647 + 1 becomes
// -2147483648. Callers must compute in 64 bits first, since overflow in a signed 32-bit sum would
// be undefined.
int32_t Wrap(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// The C generator's next value, 0-32767.
int32_t NextRandom() {
  // The mask gives the same range on platforms whose rand() returns larger numbers.
  return std::rand() & 0x7fff;
}

void Mov(Engine& engine) {
  const VarRef target = ReadVarTarget(engine, kAcceptNum | kAcceptStr | kAcceptArray,
                                      "movの第一引数は数字／文字変数／配列です。");
  ExpectComma(engine);
  // The kind of the target decides how the operand is parsed, so it has to be known before the
  // value is read.
  if (target.kind == VarKind::Str) {
    SetStrVar(engine, target.number, StringOperand(engine));
    return;
  }
  StoreNumber(engine, target, ReadNumber(engine));
  ApplyIntLimits(engine);  // after an array element too: the pass covers every variable
}

// mov3 ... mov10: k expressions into k consecutive variables.
template <int K>
void MovK(Engine& engine) {
  // Each K has its own message, built on first use and kept, because the reader takes it by view.
  static const std::string message = "mov" + std::to_string(K) + "の第一引数は数字変数です。";
  const int first = ReadNumVarTarget(engine, message);
  for (int i = 0; i < K; ++i) {
    ExpectComma(engine);
    // Each value is stored before the next expression is read, so later ones see earlier results:
    // mov3 %0,5,%0,%1 copies the 5 on into %1 and %2.
    SetNumVar(engine, first + i, ReadNumber(engine));
  }
}

void Add(Engine& engine) {
  const VarRef target =
      ReadVarTarget(engine, kAcceptNum | kAcceptStr, "addの第一引数は数字／文字変数です。");
  ExpectComma(engine);
  // For a string variable, add means appending the text.
  if (target.kind == VarKind::Str) {
    AppendStrVar(engine, target.number, StringOperand(engine));
    return;
  }
  SetNumVar(engine, target.number,
            Wrap(int64_t{engine.script.numVars[target.number]} + ReadNumber(engine)));
}

// sub, mul, div, mod: %v := %v op n.
enum class Arithmetic { Sub, Mul, Div, Mod };

template <Arithmetic kOp>
void ArithmeticCommand(Engine& engine) {
  static constexpr std::string_view kMessages[] = {
      "subの第一引数は数字変数です。", "mulの第一引数は数字変数です。",
      "divの第一引数は数字変数です。", "modの第一引数は数字変数です。"};
  const int number = NumTargetThenComma(engine, kMessages[static_cast<int>(kOp)]);
  // In 64 bits no result can overflow: the largest product is 2 to the power of 62, and
  // -2147483648 divided by -1 gives 2147483648, which Wrap turns back into -2147483648.
  const int64_t left = engine.script.numVars[number];
  const int64_t right = ReadNumber(engine);
  int64_t result;
  switch (kOp) {
    case Arithmetic::Sub:
      result = left - right;
      break;
    case Arithmetic::Mul:
      result = left * right;
      break;
    case Arithmetic::Div:
      // Integer division by zero is undefined in C++, so the test must come before the operation;
      // the same holds for mod.
      if (right == 0) ErrorBox(engine, "０除算エラー", "０で除算しました。");
      // Rounds toward zero: -7 by 2 gives -3, and mod then gives -1, with the sign of the left
      // operand.
      result = left / right;
      break;
    case Arithmetic::Mod:
      if (right == 0) ErrorBox(engine, "０除算エラー", "０で剰余演算しました。");
      result = left % right;
      break;
  }
  SetNumVar(engine, number, Wrap(result));
}

// Serves inc with 1 and dec with -1; the sign also picks the message. Past either end of the
// 32-bit range the value wraps round.
template <int kDelta>
void Step(Engine& engine) {
  const int number = ReadNumVarTarget(
      engine, kDelta > 0 ? "incの引数は数字変数です。" : "decの引数は数字変数です。");
  SetNumVar(engine, number, Wrap(int64_t{engine.script.numVars[number]} + kDelta));
}

// Gives 0 to divisor - 1, so 6 yields 0-5. Since the generator stops at 32767, a larger divisor
// does not raise the result beyond that.
int32_t RandomBelow(Engine& engine, int32_t divisor) {
  if (divisor == 0) ErrorBox(engine, "０除算エラー", "０で剰余演算しました。");
  return NextRandom() % divisor;
}

void Rnd(Engine& engine) {
  const int number = NumTargetThenComma(engine, "rndの第一引数は数字変数です。");
  SetNumVar(engine, number, RandomBelow(engine, ReadNumber(engine)));
}

void Rnd2(Engine& engine) {
  const int number = NumTargetThenComma(engine, "rnd2の第一引数は数字変数です。");
  const int32_t low = ReadNumber(engine);
  ExpectComma(engine);
  const int32_t high = ReadNumber(engine);
  // Both ends belong to the range: 3 and 8 give a span of 6, a remainder of 0-5 and a result of
  // 3-8. A high end just one below the low end gives 0, which RandomBelow reports as a division by
  // zero.
  const int32_t span = Wrap(int64_t{high} - low + 1);
  SetNumVar(engine, number, Wrap(int64_t{low} + RandomBelow(engine, span)));
}

// x 1000, rounded half away from zero; values beyond 32 bits (tan near 90 degrees) are clamped.
int32_t Thousandths(double value) {
  const double scaled = value * 1000;
  // Moving half a unit away from zero and then cutting the fraction does the rounding: 707.1
  // becomes 707, and -0.6 becomes -1.
  const double rounded = scaled >= 0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
  // The clamp must come before the cast, because converting a double outside the range of the
  // integer type is undefined.
  return static_cast<int32_t>(std::clamp(rounded, double{INT32_MIN}, double{INT32_MAX}));
}

// The values index kMessages in TrigCommand, so both keep the same order.
enum class Trig { Sin, Cos, Tan };

template <Trig kFunction>
void TrigCommand(Engine& engine) {
  static constexpr std::string_view kMessages[] = {"sinの第一引数は数字変数です。",
                                                   "cosの第一引数は数字変数です。",
                                                   "tanの第一引数は数字変数です。"};
  const int number = NumTargetThenComma(engine, kMessages[static_cast<int>(kFunction)]);
  // The operand is an angle in whole degrees; sin of 30 comes out as 0.5 and is stored as 500.
  const double radians = ReadNumber(engine) * kRadiansPerDegree;
  const double value = kFunction == Trig::Sin   ? std::sin(radians)
                       : kFunction == Trig::Cos ? std::cos(radians)
                                                : std::tan(radians);
  SetNumVar(engine, number, Thousandths(value));
}

void Len(Engine& engine) {
  const int number = NumTargetThenComma(engine, "lenの第一引数は数字変数です。");
  // Counts bytes, so a two-byte Shift-JIS character adds 2.
  SetNumVar(engine, number, static_cast<int32_t>(StringOperand(engine).size()));
}

// A start beyond the end, a negative start or a negative count give the empty string.
void Mid(Engine& engine) {
  const int number = StrTargetThenComma(engine, "midの第一引数は文字変数です。");
  const std::string text = StringOperand(engine);
  ExpectComma(engine);
  const int32_t start = ReadNumber(engine);
  ExpectComma(engine);
  const int32_t count = ReadNumber(engine);
  // Tested only after all operands are read, so the cursor is behind the statement either way.
  // substr throws for a start beyond the end, which this check rules out.
  if (start < 0 || count < 0 || static_cast<size_t>(start) >= text.size()) {
    SetStrVar(engine, number, "");
    return;
  }
  // Start and count are in bytes, from 0. A count that reaches too far is cut at the end: start 4
  // and count 10 in "abcdef" give "ef".
  SetStrVar(engine, number, std::string_view(text).substr(start, count));
}

void Cmp(Engine& engine) {
  const int number = NumTargetThenComma(engine, "cmpの第一引数は数字変数です。");
  const std::string first = StringOperand(engine);
  ExpectComma(engine);
  const int order = first.compare(StringOperand(engine));
  // compare promises only the sign, so the result is brought down to -1, 0 or 1; "abc" against
  // "abd" stores -1.
  SetNumVar(engine, number, order == 0 ? 0 : order < 0 ? -1 : 1);
}

void Itoa(Engine& engine) {
  const int number = StrTargetThenComma(engine, "itoaの第一引数は文字変数です。");
  SetStrVar(engine, number, std::to_string(ReadNumber(engine)));
}

void Itoa2(Engine& engine) {
  const int number = StrTargetThenComma(engine, "itoa2の第一引数は文字変数です。");
  std::string text;
  // Same number as itoa, but written in full-width digits.
  AppendFullWidthNumber(text, ReadNumber(engine));
  SetStrVar(engine, number, text);
}

void Atoi(Engine& engine) {
  const int number = NumTargetThenComma(engine, "atoiの第一引数は数字変数です。");
  // Stored through SetNumVarUnlimited, as the numbers from split are, where the other commands
  // here use SetNumVar.
  SetNumVarUnlimited(engine, number, AtoiValue(StringOperand(engine)));
}

void Split(Engine& engine) {
  // Text and separator are copies, so a target may be the very variable the text came from.
  const std::string text = StringOperand(engine);
  ExpectComma(engine);
  const std::string separator = StringOperand(engine);
  // The size is in bytes, so a two-byte character is refused as a separator.
  if (separator.size() != 1) ErrorBox(engine, kErrorCaption, "splitの分割文字は一文字です");
  ExpectComma(engine);
  size_t pos = 0;
  // The targets drive the loop, not the fields. Splitting "10,abc" at the comma into %0 and $1
  // stores 10 and "abc"; surplus fields are ignored, and surplus targets get an empty field.
  for (;;) {
    const VarRef target = ReadVarTarget(
        engine, kAcceptNum | kAcceptStr,
        "splitに指定できるのは数字変数か文字変数です（配列は現在のところ不可）", kErrorCaption);
    std::string field;
    while (pos < text.size() && text[pos] != separator[0]) {
      field += text[pos];
      // The second byte of a Shift-JIS character is copied along with its lead byte, so it is not
      // taken for the separator even when it has the same value. A lead byte at the very end is
      // copied alone.
      if (IsSjisLeadByte(static_cast<uint8_t>(text[pos])) && pos + 1 < text.size())
        field += text[++pos];
      ++pos;
    }
    if (pos < text.size()) ++pos;  // the separator
    if (target.kind == VarKind::Str)
      SetStrVar(engine, target.number, field);
    else
      SetNumVarUnlimited(engine, target.number, AtoiValue(field));
    // SkipSpaces only looks at the comma; ExpectComma then moves past it to the next target.
    if (SkipSpaces(engine) != ',') return;
    ExpectComma(engine);
  }
}

// date and time: three targets whose numbers are expressions.
template <bool kDate>
void Clock(Engine& engine) {
  static const std::string name = kDate ? "date" : "time";
  static const std::string messages[] = {name + "の第一引数は数字変数です。",
                                         name + "の第ニ引数は数字変数です。",
                                         name + "の第三引数は数字変数です。"};
  // The clock is read once for all three values, so they belong to the same moment even if a
  // second passes meanwhile.
  const std::time_t now = std::time(nullptr);
  // localtime returns a pointer to shared storage that a later call may overwrite, hence the copy.
  const std::tm local = *std::localtime(&now);
  // tm_year counts from 1900, so 124 gives the two-digit year 24; tm_mon starts at 0 and needs the
  // 1 added.
  const int32_t values[] = {kDate ? local.tm_year % 100 : local.tm_hour,
                            kDate ? local.tm_mon + 1 : local.tm_min,
                            kDate ? local.tm_mday : local.tm_sec};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) ExpectComma(engine);
    SetNumVar(engine, ReadNumVarTargetByExpression(engine, messages[i]), values[i]);
  }
}

// Shared by both alias commands: entries holds names and values in order of definition, and index
// maps a name to its position there. The two must grow together.
template <typename Value>
void DefineAlias(Engine& engine, AliasTable<Value>& table, std::string_view kind,
                 Value (*readValue)(Engine&)) {
  if (static_cast<int>(table.entries.size()) >= kAliasCapacity)
    ErrorBox(engine, kErrorCaption, std::string(kind) + "エイリアスが多すぎます。");
  std::string name;
  ReadToken(engine, name);
  // A name can be defined once per table; the check comes before the value is read, and the name
  // is converted only for the message.
  if (table.index.count(name))
    ErrorBox(engine, kErrorCaption,
             std::string(kind) + "エイリアス" + SjisToUtf8(name) + "が二重定義されています。");
  ExpectComma(engine);
  Value value = readValue(engine);
  // The size before the append is the position of the new entry, and the next line moves the name
  // away, so the index has to be filled first.
  table.index.emplace(name, static_cast<int>(table.entries.size()));
  table.entries.emplace_back(std::move(name), std::move(value));
}

void NumAlias(Engine& engine) {
  DefineAlias<int32_t>(engine, engine.script.game.numAliases, "数字", ReadNumber);
}

void StrAlias(Engine& engine) {
  DefineAlias<std::string>(engine, engine.script.game.strAliases, "文字列", StringOperand);
}

void GetVersion(Engine& engine) {
  SetNumVar(engine, ReadNumVarTargetByExpression(engine, "getversionの第一引数は数字変数です。"),
            kEngineVersion);
}

void VersionStr(Engine& engine) {
  // The first line is held back until the second operand has been read, so both are replaced
  // together.
  std::string first = StringOperand(engine);
  ExpectComma(engine);
  engine.kernel.game.versionLine2 = StringOperand(engine);
  engine.kernel.game.versionLine1 = std::move(first);
}

void GetRet(Engine& engine) {
  const VarRef target = ReadVarTarget(engine, kAcceptNum | kAcceptStr | kAcceptArray,
                                      "getretの第一引数は数字／文字変数／配列です。");
  // Text and number results are kept apart; the kind of the target decides which of the two is
  // fetched.
  if (target.kind == VarKind::Str) {
    SetStrVar(engine, target.number, engine.script.returnText);
    return;
  }
  StoreNumber(engine, target, engine.script.returnValue);
}

// In the last field 'v' stands for a numeric variable, 't' for a string variable, 'x' for a target
// of either kind, 'n' for a number and 's' for a string. The number of n's in a mov3 to mov10 row
// must match the template argument.
constexpr CommandRow kRows[] = {
    {"mov", false, Mov, "xa"},
    {"mov3", false, MovK<3>, "vnnn"},
    {"mov4", false, MovK<4>, "vnnnn"},
    {"mov5", false, MovK<5>, "vnnnnn"},
    {"mov6", false, MovK<6>, "vnnnnnn"},
    {"mov7", false, MovK<7>, "vnnnnnnn"},
    {"mov8", false, MovK<8>, "vnnnnnnnn"},
    {"mov9", false, MovK<9>, "vnnnnnnnnn"},
    {"mov10", false, MovK<10>, "vnnnnnnnnnn"},
    {"add", false, Add, "xa"},
    {"sub", false, ArithmeticCommand<Arithmetic::Sub>, "vn"},
    {"mul", false, ArithmeticCommand<Arithmetic::Mul>, "vn"},
    {"div", false, ArithmeticCommand<Arithmetic::Div>, "vn"},
    {"mod", false, ArithmeticCommand<Arithmetic::Mod>, "vn"},
    {"inc", false, Step<1>, "v"},
    {"dec", false, Step<-1>, "v"},
    {"rnd", false, Rnd, "vn"},
    {"rnd2", false, Rnd2, "vnn"},
    {"sin", false, TrigCommand<Trig::Sin>, "vn"},
    {"cos", false, TrigCommand<Trig::Cos>, "vn"},
    {"tan", false, TrigCommand<Trig::Tan>, "vn"},
    {"len", false, Len, "vs"},
    {"mid", false, Mid, "tsnn"},
    {"cmp", false, Cmp, "vss"},
    {"itoa", false, Itoa, "tn"},
    {"itoa2", false, Itoa2, "tn"},
    {"atoi", false, Atoi, "vs"},
    {"split", false, Split, "ss{x}"},
    {"date", false, Clock<true>, "vvv"},
    {"time", false, Clock<false>, "vvv"},
    {"numalias", true, NumAlias, "an"},
    {"stralias", true, StrAlias, "as"},
    {"getversion", false, GetVersion, "v"},
    {"versionstr", true, VersionStr, "ss"},
    {"getret", false, GetRet, "x"},
};

}  // namespace

// Hands out a view of the constant table without copying it.
std::span<const CommandRow> DataCommandRows() {
  return kRows;
}

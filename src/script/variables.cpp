/*
 * Parses references to variables and arrays at the script cursor, and reads and writes what they
 * name. A target is parsed into a number or a VarRef, which LoadNumber and StoreNumber then use
 * without parsing again. Arrays must be declared before use: ReadArrayRef checks subscripts
 * against the declaration, and the element functions rely on that and check only that enough were
 * given. Errors go to ErrorBox, and the code after each call counts on it not returning.
 */
#include "script/variables.h"

#include <algorithm>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/script_state.h"

namespace {

constexpr int kArrayCapacity = 4096;
constexpr size_t kMaxDimensions = 20;
// 2^26 elements of four bytes each, so 256 MiB for one array.
constexpr int64_t kMaxElements = int64_t{1} << 26;

// The reference points into the `arrays` vector, so it must not be kept across DeclareArray, which
// may move the elements.
ArrayVar& FindArray(Engine& engine, int number) {
  const auto it = engine.script.game.arrayIndex.find(number);
  if (it == engine.script.game.arrayIndex.end())
    ErrorBox(engine, kErrorCaption, "未宣言の配列変数を使いました。");
  return engine.script.game.arrays[it->second];
}

// The element index of a full subscript list (already checked against the declaration).
int ElementIndex(Engine& engine, const ArrayVar& array, const std::vector<int32_t>& subscripts) {
  if (subscripts.size() < array.sizes.size())
    ErrorBox(engine, kErrorCaption, "配列の添字指定が間違っています。");
  // Each size is a highest subscript, so a dimension has size + 1 places. With sizes 2 and 3,
  // [1][2] gives 1 * 4 + 2 = 6.
  int index = 0;
  for (size_t d = 0; d < array.sizes.size(); ++d)
    index = index * (array.sizes[d] + 1) + subscripts[d];
  return index;
}

// The variable number after a "%" or "$", read as a term or as a whole expression.
int ReadNumberAfterSigil(Engine& engine, bool byExpression) {
  const int number = byExpression ? ReadNumber(engine) : ReadVarIndex(engine);
  SkipSpaces(engine);
  return CheckedVariableNumber(engine, number);
}

// "%" or "$" then the variable number.
int ReadTarget(Engine& engine, char sigil, bool byExpression, std::string_view message,
               std::string_view caption) {
  if (SkipSpaces(engine) != sigil) ErrorBox(engine, caption, message);
  ++engine.script.cursor;
  return ReadNumberAfterSigil(engine, byExpression);
}

// "?n[...]" after the "?". Kept out of line, so that the variable forms stay short.
[[gnu::noinline]] VarRef ReadElementTarget(Engine& engine) {
  ++engine.script.cursor;
  const ArrayRef ref = ReadArrayRef(engine, ArrayRefMode::Element);
  // Element mode has already refused undeclared arrays, so at() finds the number. The VarRef
  // carries the position in `arrays`, not the number written in the script.
  const int arrayIndex = engine.script.game.arrayIndex.at(ref.number);
  const ArrayVar& array = engine.script.game.arrays[arrayIndex];
  return {VarKind::ArrayElement, arrayIndex, ElementIndex(engine, array, ref.subscripts)};
}

}  // namespace

void VariableNumberOutOfRange(Engine& engine, int number) {
  ErrorBox(engine, kErrorCaption,
           "変数番号" + std::to_string(number) + "は範囲外です（0～4095）。");
}

// Returns the variable itself, not a copy: a later store to the same number changes what the
// caller sees.
const std::string& GetStrVar(Engine& engine, int number) {
  return engine.script.strVars[CheckedVariableNumber(engine, number)];
}

namespace {

void CheckStringLength(Engine& engine, size_t length) {
  if (length > kMaxStringLength)
    ErrorBox(engine, kErrorCaption,
             "文字列が長すぎます（" + std::to_string(length) + "バイト、上限" +
                 std::to_string(kMaxStringLength) + "バイト）。");
}

}  // namespace

void SetStrVar(Engine& engine, int number, std::string_view text) {
  std::string& target = engine.script.strVars[CheckedVariableNumber(engine, number)];
  // Checked before the assignment, so text that is too long leaves the old value in place.
  CheckStringLength(engine, text.size());
  target.assign(text);
}

void AppendStrVar(Engine& engine, int number, std::string_view text) {
  std::string& target = engine.script.strVars[CheckedVariableNumber(engine, number)];
  // The limit applies to the joined length, not to the added part.
  CheckStringLength(engine, target.size() + text.size());
  target.append(text);
}

// Only `limitedVars` is walked, so variables without a maximum keep their values. The minimum is
// applied last and wins over a smaller maximum: with limits 10 and 5, a 7 becomes 5, then 10.
void ClampLimitedVars(Engine& engine) {
  ScriptState& script = engine.script;
  for (const int i : script.game.limitedVars) {
    const IntLimit& limit = script.game.limits[i];
    int32_t& value = script.numVars[i];
    if (value > limit.maximum) value = limit.maximum;
    if (value < limit.minimum) value = limit.minimum;
  }
}

void SetIntLimit(Engine& engine, int number, int32_t minimum, int32_t maximum) {
  ScriptState& script = engine.script;
  // Called only for its range check, which must precede the indexing of `limits`.
  CheckedVariableNumber(engine, number);
  script.game.limits[number] = {minimum, maximum};
  auto& limited = script.game.limitedVars;
  // Keeps the list ascending and free of duplicates: 5 goes between 3 and 9, and a new limit for a
  // listed number changes only `limits`.
  const auto it = std::lower_bound(limited.begin(), limited.end(), number);
  const bool listed = it != limited.end() && *it == number;
  if (maximum == -1 && listed) limited.erase(it);
  if (maximum != -1 && !listed) limited.insert(it, number);
}

int ReadNumVarTarget(Engine& engine, std::string_view message, std::string_view caption) {
  return ReadTarget(engine, '%', false, message, caption);
}

int ReadStrVarTarget(Engine& engine, std::string_view message, std::string_view caption) {
  return ReadTarget(engine, '$', false, message, caption);
}

int ReadNumVarTargetByExpression(Engine& engine, std::string_view message,
                                 std::string_view caption) {
  return ReadTarget(engine, '%', true, message, caption);
}

int ReadStrVarTargetByExpression(Engine& engine, std::string_view message,
                                 std::string_view caption) {
  return ReadTarget(engine, '$', true, message, caption);
}

// `accept` is a mask of the allowed kinds; a sigil outside it gives the caller's message.
// ReadElementTarget steps over the "?" itself, so that branch returns before the shared cursor
// step.
VarRef ReadVarTarget(Engine& engine, unsigned accept, std::string_view message,
                     std::string_view caption) {
  const char c = SkipSpaces(engine);
  VarKind kind;
  if (c == '%' && (accept & kAcceptNum))
    kind = VarKind::Num;
  else if (c == '$' && (accept & kAcceptStr))
    kind = VarKind::Str;
  else if (c == '?' && (accept & kAcceptArray))
    return ReadElementTarget(engine);
  else
    ErrorBox(engine, caption, message);
  ++engine.script.cursor;
  return {kind, ReadNumberAfterSigil(engine, false), 0};
}

// The caller must rule out a Str reference, which would read the numeric variable of the same
// number.
int32_t LoadNumber(Engine& engine, const VarRef& ref) {
  if (ref.kind == VarKind::ArrayElement)
    return engine.script.game.arrays[ref.number].elements[ref.element];
  return engine.script.numVars[ref.number];
}

// Array elements are written directly, while plain variables go through SetNumVar.
void StoreNumber(Engine& engine, const VarRef& ref, int32_t value) {
  if (ref.kind == VarKind::ArrayElement)
    engine.script.game.arrays[ref.number].elements[ref.element] = value;
  else
    SetNumVar(engine, ref.number, value);
}

// Declaring takes the subscripts as sizes, Element needs one per dimension, and Row needs one
// fewer, leaving out the last.
ArrayRef ReadArrayRef(Engine& engine, ArrayRefMode mode) {
  ScriptState& script = engine.script;
  ArrayRef ref;
  ref.number = ReadVarIndex(engine);
  while (SkipSpaces(engine) == '[') {
    ++script.cursor;
    if (ref.subscripts.size() == kMaxDimensions)
      ErrorBox(engine, kErrorCaption, "配列の次元が多すぎます（20次元まで）。");
    ref.subscripts.push_back(ReadNumber(engine));
    if (SkipSpaces(engine) != ']')
      ErrorBox(engine, kErrorCaption, "配列変数指定が間違っています。");
    ++script.cursor;
  }
  // Runs for declarations too, so every declared size is at least 0 and every dimension has a
  // place.
  for (size_t d = 0; d < ref.subscripts.size(); ++d)
    if (ref.subscripts[d] < 0)
      ErrorBox(engine, kErrorCaption,
               "配列の添字が負の値です（第" + std::to_string(d + 1) + "次元 指定値" +
                   std::to_string(ref.subscripts[d]) + "）");
  // The array does not exist yet, so there is nothing to compare with.
  if (mode == ArrayRefMode::Declaring) return ref;

  const auto it = script.game.arrayIndex.find(ref.number);
  const size_t expected =
      it == script.game.arrayIndex.end() ? 0 : script.game.arrays[it->second].sizes.size();
  // The first test is needed as well: an undeclared array without subscripts would otherwise match
  // the expected count of 0.
  if (it == script.game.arrayIndex.end() ||
      ref.subscripts.size() + (mode == ArrayRefMode::Row ? 1 : 0) != expected)
    ErrorBox(engine, kErrorCaption, "配列の添字指定が間違っています。");
  const ArrayVar& array = script.game.arrays[it->second];
  for (size_t d = 0; d < ref.subscripts.size(); ++d)
    if (ref.subscripts[d] > array.sizes[d])
      ErrorBox(engine, kErrorCaption,
               "配列の添字が宣言された範囲を超えています（第" + std::to_string(d + 1) +
                   "次元 最大値" + std::to_string(array.sizes[d]) + " 指定値" +
                   std::to_string(ref.subscripts[d]) + "）");
  return ref;
}

void DeclareArray(Engine& engine, const ArrayRef& declaration) {
  ScriptState& script = engine.script;
  if (script.game.arrayIndex.count(declaration.number))
    ErrorBox(engine, kErrorCaption, "配列変数の二重宣言です。");
  if (static_cast<int>(script.game.arrays.size()) >= kArrayCapacity)
    ErrorBox(engine, kErrorCaption, "配列変数の宣言が多すぎます（4096個まで）。");
  // Testing after every factor keeps the product from overflowing: at most 2^26 times at most 2^31
  // is 2^57, which fits in 64 bits.
  int64_t count = 1;
  for (const int32_t size : declaration.subscripts) {
    count *= int64_t{size} + 1;
    if (count > kMaxElements) ErrorBox(engine, kErrorCaption, "配列変数が大きすぎます。");
  }
  ArrayVar array;
  array.number = declaration.number;
  array.sizes.assign(declaration.subscripts.begin(), declaration.subscripts.end());
  array.elements.assign(static_cast<size_t>(count), 0);
  // The size before push_back is the position the new array will get, so these two lines must keep
  // their order.
  script.game.arrayIndex.emplace(declaration.number, static_cast<int>(script.game.arrays.size()));
  script.game.arrays.push_back(std::move(array));
}

int32_t GetElement(Engine& engine, const ArrayRef& ref) {
  const ArrayVar& array = FindArray(engine, ref.number);
  return array.elements[ElementIndex(engine, array, ref.subscripts)];
}

void SetElement(Engine& engine, const ArrayRef& ref, int32_t value) {
  ArrayVar& array = FindArray(engine, ref.number);
  array.elements[ElementIndex(engine, array, ref.subscripts)] = value;
}

// `ref` comes from Row mode and `values` must fill exactly one row, as nothing here checks its
// length. With sizes 2 and 3, row [1] starts at element 4 and takes four values, up to element 7.
void SetRow(Engine& engine, const ArrayRef& ref, const std::vector<int32_t>& values) {
  ArrayVar& array = FindArray(engine, ref.number);
  std::vector<int32_t> subscripts = ref.subscripts;
  subscripts.push_back(0);
  const int first = ElementIndex(engine, array, subscripts);
  std::copy(values.begin(), values.end(), array.elements.begin() + first);
}

void ClearLocalVariables(Engine& engine) {
  ScriptState& script = engine.script;
  // The clamp keeps the fill inside the arrays for any boundary. With 200, variables 0 to 199 are
  // emptied here and 200 to 4095 by ClearGlobalVariables; neither touches the ?n arrays.
  const int boundary = std::clamp(script.globalBoundary, 0, kVariableCount);
  std::fill(script.numVars.begin(), script.numVars.begin() + boundary, 0);
  for (int i = 0; i < boundary; ++i) script.strVars[i].clear();
}

void ClearGlobalVariables(Engine& engine) {
  ScriptState& script = engine.script;
  const int boundary = std::clamp(script.globalBoundary, 0, kVariableCount);
  std::fill(script.numVars.begin() + boundary, script.numVars.end(), 0);
  for (int i = boundary; i < kVariableCount; ++i) script.strVars[i].clear();
}

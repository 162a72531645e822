// Numeric and string variables, arrays and value limits: access by number, and the readers for
// operands that name a variable to store into (the first operand of `mov`, `getwindowsize`, ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/engine.h"
#include "script/lexer.h"
#include "script/script_state.h"

// Reports a variable number outside 0-4095.
[[noreturn]] void VariableNumberOutOfRange(Engine& engine, int number);

inline int CheckedVariableNumber(Engine& engine, int number) {
  if (number < 0 || number >= kVariableCount) VariableNumberOutOfRange(engine, number);
  return number;
}

// Variable access by number; a number outside 0-4095 is reported as an error. The numeric ones
// are inline: nearly every command reads or stores one.
inline int32_t GetNumVar(Engine& engine, int number) {
  return engine.script.numVars[CheckedVariableNumber(engine, number)];
}

// The longest text a string variable holds: a script that doubles a string in a loop stops
// with an error instead of taking all the machine's memory.
inline constexpr size_t kMaxStringLength = size_t{16} << 20;

const std::string& GetStrVar(Engine& engine, int number);
// Both report a result longer than kMaxStringLength as an error.
void SetStrVar(Engine& engine, int number, std::string_view text);
void AppendStrVar(Engine& engine, int number, std::string_view text);

void ClampLimitedVars(Engine& engine);
// Clamps every NumVar that has a limit pair to it; most scripts set none.
inline void ApplyIntLimits(Engine& engine) {
  if (!engine.script.game.limitedVars.empty()) ClampLimitedVars(engine);
}
// Stores and then applies the limits, as every store into a numeric variable does.
inline void SetNumVar(Engine& engine, int number, int32_t value) {
  engine.script.numVars[CheckedVariableNumber(engine, number)] = value;
  ApplyIntLimits(engine);
}
// Stores without the limit pass, for the conversions that keep the value as it is (`atoi`, the
// numbers of `split`, `inputnum`); the next ordinary store clamps it with the rest.
inline void SetNumVarUnlimited(Engine& engine, int number, int32_t value) {
  engine.script.numVars[CheckedVariableNumber(engine, number)] = value;
}
void SetIntLimit(Engine& engine, int number, int32_t minimum, int32_t maximum);

// The operand "%n" as a variable number to store into. Without the "%", reports `message` with
// `caption`.
int ReadNumVarTarget(Engine& engine, std::string_view message,
                     std::string_view caption = kSyntaxErrorCaption);
// The same for "$n".
int ReadStrVarTarget(Engine& engine, std::string_view message,
                     std::string_view caption = kSyntaxErrorCaption);
// The forms whose variable number is a whole expression ("%" then an expression).
int ReadNumVarTargetByExpression(Engine& engine, std::string_view message,
                                 std::string_view caption = kSyntaxErrorCaption);
int ReadStrVarTargetByExpression(Engine& engine, std::string_view message,
                                 std::string_view caption = kSyntaxErrorCaption);

// A target that may be a numeric variable, a string variable or an array element.
enum class VarKind { Num, Str, ArrayElement };
struct VarRef {
  VarKind kind = VarKind::Num;
  int number = 0;   // variable number; for an element, the index of its array
  int element = 0;  // element index within the array
};
inline constexpr unsigned kAcceptNum = 1, kAcceptStr = 2, kAcceptArray = 4;
// Reads "%n", "$n" or "?n[...]" (those in `accept`); any other operand reports `message`.
VarRef ReadVarTarget(Engine& engine, unsigned accept, std::string_view message,
                     std::string_view caption = kSyntaxErrorCaption);
// Numeric value of a Num or ArrayElement target, and storing into one (a numeric variable keeps
// its limits).
int32_t LoadNumber(Engine& engine, const VarRef& ref);
void StoreNumber(Engine& engine, const VarRef& ref, int32_t value);

// Arrays. An array reference is the array number (a numeric term) and subscripts in brackets.
enum class ArrayRefMode { Declaring, Element, Row };
struct ArrayRef {
  int number = 0;
  std::vector<int32_t> subscripts;
};
// Reads the reference after "?"; in Element and Row modes checks it against the declaration.
ArrayRef ReadArrayRef(Engine& engine, ArrayRefMode mode);
void DeclareArray(Engine& engine, const ArrayRef& declaration);
int32_t GetElement(Engine& engine, const ArrayRef& ref);
void SetElement(Engine& engine, const ArrayRef& ref, int32_t value);
// Writes the last-dimension row selected by all but the last subscript.
void SetRow(Engine& engine, const ArrayRef& ref, const std::vector<int32_t>& values);

// Sets the local variables (below the global-variable boundary) to 0 and the empty string.
void ClearLocalVariables(Engine& engine);
// Sets the global variables to 0 and the empty string.
void ClearGlobalVariables(Engine& engine);

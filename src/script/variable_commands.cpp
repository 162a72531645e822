// Commands that declare variables and limits (define block), and the row assignment `movl`.
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/script_commands.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

// ReadArrayRef starts at the number, so the "?" is stepped over first. Each bracket gives a
// highest subscript: "dim ?0[2][3]" makes 3 * 4 = 12 elements.
void Dim(Engine& engine) {
  if (SkipSpaces(engine) != '?') ErrorBox(engine, kErrorCaption, "Dim文の第一引数は~数字です。");
  ++engine.script.cursor;
  DeclareArray(engine, ReadArrayRef(engine, ArrayRefMode::Declaring));
}

// A maximum of -1 removes the limit; SetIntLimit checks the variable number.
void IntLimit(Engine& engine) {
  const int number = ReadVarIndex(engine);
  ExpectComma(engine);
  const int32_t minimum = ReadNumber(engine);
  ExpectComma(engine);
  SetIntLimit(engine, number, minimum, ReadNumber(engine));
}

void Movl(Engine& engine) {
  if (SkipSpaces(engine) != '?') ErrorBox(engine, kErrorCaption, "movlの第一引数は?数字です。");
  ++engine.script.cursor;
  const ArrayRef row = ReadArrayRef(engine, ArrayRefMode::Row);
  const ArrayVar& array = engine.script.game.arrays[engine.script.game.arrayIndex.at(row.number)];
  // Row mode accepts only arrays with at least one dimension, so back() exists. After "dim
  // ?0[2][3]", "movl ?0[1]" needs 3 + 1 = 4 values.
  const int count = array.sizes.back() + 1;
  std::vector<int32_t> values;
  for (int j = 0; j < count; ++j) {
    ExpectComma(engine);
    values.push_back(ReadNumber(engine));
  }
  // Stored only after all are read, so values taken from this same row are its old ones.
  SetRow(engine, row, values);
}

constexpr CommandRow kRows[] = {
    {"dim", true, Dim, "n"},
    {"intlimit", true, IntLimit, "nnn"},
    {"globalon", true, [](Engine& e) { e.script.game.globalOn = true; }, ""},
    {"movl", false, Movl, "n{n}"},
};

}  // namespace

std::span<const CommandRow> VariableCommandRows() {
  return kRows;
}

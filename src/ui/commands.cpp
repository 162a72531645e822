// The ui subsystem's rows of the command table.
#include <vector>

#include "kernel/error_box.h"
#include "script/command_table.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "ui/ui_commands.h"

std::span<const CommandRow> UiCommands() {
  // Built once, on the first call. The returned span points into this vector, so it has to be
  // static and stay unchanged.
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all;
    for (auto family : {ButtonCommandRows(), SelectCommandRows(), RightClickCommandRows(),
                        MenuCommandRows(), InputCommandRows()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return rows;
}

// A `$` variable is read past but gives no target, so StoreResult then drops the value; a
// character other than these two is a syntax error.
std::optional<int> ReadResultTarget(Engine& engine, std::string_view message) {
  const char c = SkipSpaces(engine);
  if (c == '%') return ReadNumVarTarget(engine, message);
  if (c != '$') ErrorBox(engine, kSyntaxErrorCaption, message);
  ReadStrVarTarget(engine, message);
  return std::nullopt;
}

void StoreResult(Engine& engine, std::optional<int> variable, int value) {
  if (!variable) return;
  SetNumVar(engine, *variable, value);
  ApplyIntLimits(engine);
}

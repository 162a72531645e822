// Compiled forms of the statements that move the cursor: `goto` and `gosub` to a "*name"
// label, `return`, `jumpf`, `jumpb`, `skip` by a literal, and `if`/`notif` with one or two
// comparisons of simple operands. A jump's target depends on the script text alone, so it is
// taken from where the handler went the first time and kept with the form, in the same script
// generation as the other remembered statements.
#pragma once

#include <optional>
#include <string_view>

#include "script/statement_forms.h"

// The compiled form of the jump or condition `command` whose operands start at `operands`,
// called just after its handler ran; nothing when `command` is not one of them, a form without
// `run` when its operands have no simple shape.
std::optional<StatementForm> CompileJump(const Engine& engine, std::string_view command,
                                         int operands);

// Finding and filling the slots of the operand cache.
#include "script/operand_cache.h"

#include "kernel/engine.h"
#include "script/script_state.h"

namespace {

bool Cacheable(const Engine& engine) {
  return engine.script.operandNesting == 0 && !engine.kernel.debug.windowOpen &&
         engine.script.rememberStatements;
}

}  // namespace

const CachedOperand* FindCachedOperand(Engine& engine, OperandReader reader) {
  ScriptState& script = engine.script;
  // Positions 8192 apart share a slot, such as 100 and 8292, so the full offset is compared as
  // well.
  const CachedOperand& slot = script.operandCache[script.cursor & (kOperandCacheSize - 1)];
  if (slot.offset != script.cursor || slot.generation != script.commandCacheGeneration ||
      slot.reader != reader || !Cacheable(engine))
    return nullptr;
  script.cursor = slot.end;
  return &slot;
}

CachedOperand* OperandSlot(Engine& engine, OperandReader reader, int offset) {
  ScriptState& script = engine.script;
  if (!Cacheable(engine)) return nullptr;
  CachedOperand& slot = script.operandCache[offset & (kOperandCacheSize - 1)];
  slot.offset = offset;
  slot.end = script.cursor;
  // A changed generation makes all older slots miss without clearing them.
  slot.generation = script.commandCacheGeneration;
  slot.reader = reader;
  // The slot may have held an expression; its old steps must not pass for part of the new operand.
  slot.postfix.clear();
  return &slot;
}

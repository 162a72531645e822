/*
 * Tests, then sets, the script cursor's bit in the history, lowest bit first: offset 10 is bit 2
 * of byte 1.
 */
#include "save/read_history.h"

#include "kernel/engine.h"
#include "save/save_state.h"
#include "script/script_state.h"
#include "text/text_state.h"

void MarkReadHistory(Engine& engine) {
  std::vector<uint8_t>& bits = engine.save.readHistory;
  if (bits.empty()) return;
  const size_t offset = static_cast<size_t>(engine.script.cursor);
  const size_t byte = offset / 8;
  const uint8_t mask = static_cast<uint8_t>(1u << (offset % 8));
  const bool inside = byte < bits.size();
  // The test must come before the marking below; an offset past the history counts as unread.
  if (engine.text.choices.readSkip && (!inside || !(bits[byte] & mask)))
    engine.input.skipMode = false;
  if (inside) bits[byte] |= mask;
}

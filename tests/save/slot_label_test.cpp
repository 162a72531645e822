// The slot menu's labels: numbers and times in full-width forms, aligned past 9 slots.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/wall_clock.h"
#include "save/save_lifetime.h"
#include "save/save_state.h"
#include "save/slot_label.h"
#include "support/test_game.h"

namespace {

// 2026-03-05 07:09 on the headless platform's calendar.
int64_t LocalTime() {
  return *ParseCalendarTime("2026-03-05T07:09:00");
}

// The width of the number follows the slot count, not the slot: slot 3 of 12 is padded to two
// places, while slot 9 of 9 takes one. A slot without a time gets a row of dashes.
TEST(SlotLabel, NumbersAndTimesAreFullWidth) {
  TestEngine t;
  Engine& engine = *t.engine;
  ResetSaveForGame(engine);
  struct Case {
    int slotCount;
    int slot;
    bool saved;
    const char* label;
  } cases[] = {
      {9, 1, true, "しおり１　　３月　５日　７時０９分"},
      {9, 9, false, "しおり９　－－－－－－－－－－－－"},
      {12, 3, false, "しおり　３　－－－－－－－－－－－－"},
      {12, 12, true, "しおり１２　　３月　５日　７時０９分"},
  };
  for (const Case& c : cases) {
    engine.save.slotCount = c.slotCount;
    const std::optional<int64_t> time = c.saved ? std::optional(LocalTime()) : std::nullopt;
    EXPECT_EQ(SjisToUtf8(SlotMenuLabel(engine, c.slot, time)), c.label);
  }
  // The label of a chosen slot carries the padded number alone, without a time or dashes.
  engine.save.slotCount = 12;
  EXPECT_EQ(SjisToUtf8(ChosenSlotLabel(engine, 4)), "しおり　４");
}

}  // namespace

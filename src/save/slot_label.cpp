// Slot menu labels in full-width digits.
#include "save/slot_label.h"

#include <cstdio>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "save/save_paths.h"
#include "save/save_state.h"

namespace {

// ASCII digits and spaces in their full-width Shift-JIS forms ("０" is 0x82 0x4f).
std::string FullWidth(std::string_view ascii) {
  std::string out;
  // Shift-JIS text may pass through here: its second bytes start at 0x40, so they are never
  // mistaken for a digit or a space.
  for (const char c : ascii) {
    if (c >= '0' && c <= '9') {
      out += '\x82';
      // For example '7' becomes 0x82 0x56.
      out += static_cast<char>(0x4f + (c - '0'));
    } else if (c == ' ') {
      out += "\x81\x40";
    } else {
      out += c;
    }
  }
  return out;
}

std::string SlotNumber(const Engine& engine, int slot) {
  const bool twoPlaces = engine.save.slotCount > 9;
  // With 12 slots, slot 3 gets a leading space so that its label is as wide as that of slot 10.
  return FullWidth((twoPlaces && slot <= 9 ? " " : "") + std::to_string(slot));
}

}  // namespace

std::string ChosenSlotLabel(const Engine& engine, int slot) {
  return engine.save.slotPrefix + SlotNumber(engine, slot);
}

std::string SlotMenuLabel(const Engine& engine, int slot, std::optional<int64_t> savedAt) {
  std::string label = ChosenSlotLabel(engine, slot) + FullWidth(" ");
  if (!savedAt) return label + Utf8ToSjis("－－－－－－－－－－－－");
  const CalendarTime local = engine.platform.LocalTime(*savedAt);
  char text[64];
  // The padded fields keep the time at twelve characters whatever the date. The spaces of "%2d"
  // become full-width ones in FullWidth, so 5 takes as much room as 15.
  std::snprintf(text, sizeof text, "%2d%s%2d%s%2d%s%02d%s", local.month, Utf8ToSjis("月").c_str(),
                local.day, Utf8ToSjis("日").c_str(), local.hour, Utf8ToSjis("時").c_str(),
                local.minute, Utf8ToSjis("分").c_str());
  return label + FullWidth(text);
}

std::string SlotMenuLabel(const Engine& engine, int slot) {
  return SlotMenuLabel(engine, slot, FileModificationTime(SlotFile(engine, slot, ".dat")));
}

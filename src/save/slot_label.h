// The texts of the slot menu: one label per slot with its number and the time it was saved,
// and the short label of a chosen slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Engine;

// The slot's menu label (Shift-JIS): prefix, number in full-width digits (two places when the
// menu has more than 9 slots), then the local time of `savedAt` ("%2d月%2d日%2d時%02d分" in
// full-width forms), or a row of dashes for an empty slot.
std::string SlotMenuLabel(const Engine& engine, int slot, std::optional<int64_t> savedAt);
// The label of the slot read from its file's time.
std::string SlotMenuLabel(const Engine& engine, int slot);
// The chosen slot's label as the system menu reports it: the prefix and the number.
std::string ChosenSlotLabel(const Engine& engine, int slot);

// The label table and the call stack.
#pragma once

#include <string_view>

struct Engine;

inline constexpr int kLabelCapacity = 10000;
inline constexpr int kCallStackCapacity = 1000;

// Scans the script for labels (a "*" as the first non-blank item of a line).
void BuildLabelTable(Engine& engine);
// Moves the cursor to the label (any case); reports a missing label.
void JumpToLabel(Engine& engine, std::string_view name);

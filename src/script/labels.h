// The label table and the call stack.
#pragma once

#include <string_view>

struct Engine;

inline constexpr int kLabelCapacity = 10000;
inline constexpr int kCallStackCapacity = 1000;

// Scans the script for labels (a "*" as the first non-blank item of a line).
void BuildLabelTable(Engine& engine);
// Moves the cursor to the label (any case) and records it in the label log; reports a missing
// label.
void JumpToLabel(Engine& engine, std::string_view name);
// Records a label passed in the label log, which is kept only after `labellog`.
void NoteLabelPassed(Engine& engine, std::string_view name);
bool LabelExists(const Engine& engine, std::string_view name);

// Pushes a return position; `overflowMessage` is reported (caption "スタックエラー") when the
// stack already holds 1000 slots.
void PushReturn(Engine& engine, int position, std::string_view overflowMessage);

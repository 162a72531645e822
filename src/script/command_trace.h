// The debug window's command trace: the command about to run with its script line.
#pragma once

#include <string_view>

struct Engine;

// Shows the command about to run with its script line (debug window open only).
void TraceCommand(Engine& engine, std::string_view word);

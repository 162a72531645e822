// Debugging aids for script authors: the debug window with its command trace and step
// execution, and the trace log "debuglog.txt".
#pragma once

#include <string>
#include <string_view>

struct Engine;

void OpenDebugWindow(Engine& engine);
void CloseDebugWindow(Engine& engine);
// Replaces the trace with `text` (Shift-JIS), the command about to run, and logs it.
void ReplaceTrace(Engine& engine, const std::string& text);
// Appends one line to the trace: a variable access, a picture that failed to load (debug
// window open only). Shift-JIS.
void TraceAccess(Engine& engine, std::string_view line);
// After a command: with the debug window's step box checked, waits for an OK.
void StepExecutionPause(Engine& engine);

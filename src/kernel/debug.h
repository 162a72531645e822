// Debugging aids for script authors: the debug window with its command trace and step
// execution, and the trace log "debuglog.txt".
#pragma once

#include <string_view>

struct Engine;

void OpenDebugWindow(Engine& engine);
void CloseDebugWindow(Engine& engine);
// Shows the command about to run with its script line (debug window open only).
void TraceCommand(Engine& engine, std::string_view word);
// Appends one line to the trace: a variable access, a picture that failed to load (debug
// window open only). Shift-JIS.
void TraceAccess(Engine& engine, std::string_view line);
// After a command: with the debug window's step box checked, waits for an OK.
void StepExecutionPause(Engine& engine);
// Writes the display Surface as PNG (scripted input and --screenshot); the name is UTF-8.
void SaveScreenshot(Engine& engine, std::string_view utf8Name);

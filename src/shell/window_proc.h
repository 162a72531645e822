// The window procedure: records input for the interpreter, handles the menu commands, the
// timer tick, full-screen switching, close and paint.
#pragma once

struct Engine;
struct Message;

void WindowProc(Engine& engine, const Message& message);
// A menu command by identifier (also posted by the engine itself).
void HandleMenuCommand(Engine& engine, int id);
// The close button, Alt+F4 or the menu END: asks first unless switched off, then ends.
void HandleCloseRequest(Engine& engine);
// Ends the process as a confirmed close does (exit status 0), without asking.
[[noreturn]] void EndAsClosed(Engine& engine);

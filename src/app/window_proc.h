// The window procedure: records input for the interpreter, hands menu commands to their
// handler, and handles the timer tick, full-screen switching, close and paint.
#pragma once

struct Engine;
struct Message;

void WindowProc(Engine& engine, const Message& message);
// Desktop full screen and back to the window.
void SwitchToFullScreen(Engine& engine);
void SwitchToWindow(Engine& engine);
// A yes/no question box; true for yes.
bool AskYesNo(Engine& engine, const char* caption, const char* text);
// The close button, Alt+F4 or the menu END: asks first unless switched off, then ends.
void HandleCloseRequest(Engine& engine);
// Ends the process as a confirmed close does (exit status 0), without asking.
[[noreturn]] void EndAsClosed(Engine& engine);

// The window's requests: full screen and back, a yes/no question, and the close request.
#pragma once

struct Engine;

// Desktop full screen and back to the window.
void SwitchToFullScreen(Engine& engine);
void SwitchToWindow(Engine& engine);
// A yes/no question box; true for yes.
bool AskYesNo(Engine& engine, const char* caption, const char* text);
// The close button, Alt+F4 or the menu END: asks first unless switched off, then ends.
void HandleCloseRequest(Engine& engine);
// Ends the process as a confirmed close does (exit status 0), without asking.
[[noreturn]] void EndAsClosed(Engine& engine);

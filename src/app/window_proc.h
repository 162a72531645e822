// The window procedure: records input for the interpreter, hands menu commands to their
// handler, and handles the timer tick, full-screen switching, close and paint.
#pragma once

struct Engine;
struct Message;

void WindowProc(Engine& engine, const Message& message);

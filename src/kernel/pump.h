// Message pumping: every wait of the engine loops over these, one message at a time.
#pragma once

struct Engine;

// Sleeps 2 ms, then handles one message if there is one; returns whether one was handled.
bool PumpMessage(Engine& engine);
// The same without the sleep.
bool PumpMessageNoSleep(Engine& engine);
// Handles one message that is already waiting, without starting the next scripted event.
bool PumpPendingMessage(Engine& engine);
// The key (virtual-key code) is held and the window has the focus, or the controller holds it.
bool KeyDown(Engine& engine, int key);
// The skip key is held: Ctrl, or Ctrl and Alt together after `ctrlalt`.
bool SkipKeyDown(Engine& engine);

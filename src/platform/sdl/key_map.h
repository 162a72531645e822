// SDL key codes and the engine's virtual-key codes (the Windows numbering scripts see).
#pragma once

#include <cstdint>
#include <vector>

// The virtual-key code of an SDL key code (SDL_Keycode), 0 for keys the engine has no code for.
int VirtualKeyFromSdl(int32_t sdlKey);
// Every SDL key code that gives the virtual key (both Ctrl keys for Ctrl, and so on).
std::vector<int32_t> SdlKeysOf(int virtualKey);
// The character a key gives that text input does not report (Enter '\r', Escape, Tab, Space,
// Backspace), 0 for any other key.
int KeyCharacter(int virtualKey);

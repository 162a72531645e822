// The keys the game controller stands for, as the key state counts them: A is Enter, B is
// Escape, the D-pad is the arrow keys, the right trigger is Ctrl, the shoulders are Page Up and
// Page Down. The window procedure records the buttons held (ui/pad_input.cpp); the kernel's
// key state reads them here.
#pragma once

#include <cstdint>

#include "platform/pad.h"

struct InputState;

uint32_t PadBit(PadButton button);
// The key (a virtual-key code) a button stands for, 0 for the buttons with a use of their own.
int PadButtonKey(PadButton button);
// The controller holds down the key it stands for (a button or the stick's arrow).
bool PadHoldsKey(const InputState& input, int key);
bool PadHeld(const InputState& input, PadButton button);

// The game controller, translated into the keyboard and mouse input the engine already knows:
// A is Enter, B is Escape, the D-pad (and the left stick pushed past half-way) are the arrow
// keys, the right trigger is Ctrl, the shoulders are Page Up and Page Down, Y turns the wheel
// forward (the backlog); X, Back and Start have their own use (see pad_input.cpp). Both the
// real controller and the scripted one arrive here as PadDown, PadUp and PadStick messages.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/pad.h"

struct Engine;

void HandlePadMessage(Engine& engine, const Message& message);
// Moves the pointer by the left stick's deflection for the time since its last move, smoothly
// (a full push crosses 640 pixels in about a second). Used where nothing takes the focus.
void MovePointerWithStick(Engine& engine, uint32_t now);

// Moving the mouse pointer for the keyboard: the pointer jumps and the move is reported like a
// move of the player's, so every platform highlights what lies under it the same way.
#pragma once

#include "kernel/engine.h"

inline void MovePointerTo(Engine& engine, int x, int y) {
  engine.platform.WarpPointer(x, y);
  engine.platform.PostMessage(Message{MessageKind::MouseMove, x, y, 0, {}});
}

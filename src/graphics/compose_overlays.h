// The bars and numbers layer of the composed scene (drawn above every sprite).
#pragma once

#include "platform/screen_rect.h"

struct Engine;

// Draws the bars, then the numbers, over `area` of the scene.
void ComposeBarsAndNumbers(Engine& engine, const ScreenRect& area);

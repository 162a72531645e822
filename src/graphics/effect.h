// The effect engine: brings a rectangle of the scene onto the window, at once or through one of
// the built-in transitions, an effect library or a timed hold.
#pragma once

#include <string_view>

#include "graphics/effect_type.h"
#include "platform/screen_rect.h"

struct Engine;

// Presents `rect` of the scene (null: the whole screen) with effect `type` lasting `durationMs`;
// `image` is the rule image or effect library text. Empties the dirty rectangle.
void RunEffect(Engine& engine, EffectType type, int durationMs, std::string_view image,
               const ScreenRect* rect);
// Skip mode is on or the skip key is held.
bool EffectSkipping(Engine& engine);

// The effect operand at the script cursor: an effect number (an entry of the effect table), or
// a type followed by a duration and optionally an image. Composes and presents the dirty
// rectangle with it; 0 alone leaves everything as it is.
void RunEffectOperand(Engine& engine);

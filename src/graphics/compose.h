// The compositor: recomposes part of the scene from every layer, back to front: background,
// sprites behind the standing pictures, the standing pictures, the sprites in front, the colour
// filters, bars and numbers, and the text window. With `windowback` the text window lies under
// the sprites in front instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "graphics/effect_type.h"
#include "platform/screen_rect.h"

struct Engine;

// Recomposes `rect` of the scene, one pixel wider and taller (null: the whole screen).
void Compose(Engine& engine, const ScreenRect* rect);
// Takes the text window off the screen before a picture changes.
void HideTextWindowForPicture(Engine& engine);
// Composes the dirty rectangle and presents it with the effect (type, duration, image).
void PresentDirty(Engine& engine, EffectType type, int durationMs, std::string_view image);
// Composes the dirty rectangle and shows it at once.
void PresentNow(Engine& engine);
// Advances the cell animations that are due by one step each and shows what changed at once.
void AnimateSlots(Engine& engine);
// The engine time at which AnimateSlots will next step a cell, from `now`; nothing when no
// shown picture animates.
std::optional<uint32_t> NextCellChange(const Engine& engine, uint32_t now);

// Waiting for the player: the click wait with its animated cursor and timed waits. Both pump
// messages and end at once when a reset or the end of the game is requested.
#pragma once

#include <cstdint>

struct Engine;

// Waits for a click with the cursor of the current wait kind (0: no cursor). Returns at once in
// the skip mode or with the skip key, or when the auto mode or autoclick decides.
void WaitClick(Engine& engine);
// Waits `ms`; with `clickCancels` a left-button release, the skip key or the skip mode end it
// early. Enter (pressed and released) always ends it.
void WaitTime(Engine& engine, int ms, bool clickCancels);
// Drops waiting left-button releases and character messages.
void DiscardClickMessages(Engine& engine);
// The player's per-character delay in ms (the text speed, or the menu choice's value for -1).
int CharacterDelay(const Engine& engine);
// How long the auto mode lets the page stand, in ms: the auto time, or when it is negative, that
// many ms per character of the last text.
int64_t AutoModeDelay(const Engine& engine);

// The graphics subsystem's part of the game and run lifetimes.
#pragma once

struct Engine;

// Starts the define block's graphics settings afresh: effect definitions 2-255 undefined, no
// image plug-ins, the text window in front of the sprites, the default picture loading and the
// system menu drawn over every sprite.
void ResetGraphicsForGame(Engine& engine);
// A run starts on a black screen with empty sprite tables, the normal effect speed, no colour
// filter and no bars or numbers.
void ResetGraphicsForRun(Engine& engine);

// The sound subsystem's share of the window timer's 10 ms tick.
#pragma once

struct Engine;

// Releases finished one-shot channels 0-48, switches two-part music to its loop part, ducks
// the music for the voice and notices streams (music, MIDI, CD, wave) that have ended.
void SoundTimerTick(Engine& engine);

// The sound subsystem's share of the window timer's 10 ms tick.
#pragma once

struct Engine;

// Releases finished one-shot channels 0-48, switches two-part music to its loop part, ducks
// the music for the voice and notices streams (music, MIDI, CD, wave) that have ended.
void SoundTimerTick(Engine& engine);
// Whether a tick would find anything to do: a one-shot channel or a stream playing, the intro
// of two-part music, ducked music to bring back.
bool SoundTimerHasWork(const Engine& engine);

// Background music: media music (the mp3/bgm family), two-part music on channels 50 and 51,
// MIDI, and the music level with its voice ducking.
#pragma once

#include <string_view>

struct Engine;

// The music level: the media music, channels 50 and 51 and a movie's sound follow it.
void SetMusicAttenuation(Engine& engine, int attenuation);

void StartMusic(Engine& engine, std::string_view name, bool loop);
// With a fade-out time (and no media voice), the music fades out first; the script waits.
void StopMusic(Engine& engine);
// Media music still sounds; its end is noticed (logged, released) here.
bool IsMusicPlaying(Engine& engine);

void StartTwoPartMusic(Engine& engine, std::string_view intro, std::string_view loop);
void StopTwoPartMusic(Engine& engine);
// The intro has ended: the loop part (already sounding from the intro's last frame) takes over.
void SwitchTwoPartMusic(Engine& engine);

void StartMidi(Engine& engine, std::string_view name, bool loop);
void StopMidi(Engine& engine);

// One ducking round on the engine's clock: while the voice plays the music steps down by 2
// every 8 ms to half its setting, and back up when the voice has ended.
void DuckMusic(Engine& engine);

// Stops every music path; with `effects`, also looping channels and a looping wave sound.
void StopAllSound(Engine& engine, bool effects);

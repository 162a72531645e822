// CD audio without a drive: track n plays from cd/trackNN.ogg, .mp3, .flac or .wav in the game
// folder (NN two digits, the usual layout of ripped game CDs). The CD volume is the track's
// gain in mixer units 0..65535.
#pragma once

#include <string>

struct Engine;

// The CD drive chosen in the drive dialog (Shift-JIS); it picks nothing here.
std::string SelectedCdDrive(const Engine& engine);
// Track 0 stops; the track already playing is left alone.
void CdPlay(Engine& engine, int track, bool loop);
// Stops the current track, with the CD fade-out when one is set (the script waits).
void CdStop(Engine& engine);
bool IsCdPlaying(Engine& engine);
// The menu switched CD audio on (the current track starts) or off (it stops).
void CdSwitchChanged(Engine& engine);
int GetCdVolume(const Engine& engine);
void SetCdVolume(Engine& engine, int volume);

// State of the sound subsystem: what lasts a game, what lasts a run, what a save records, and
// the mixer with its output files, which live as long as the Engine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/audio_log.h"
#include "sound/audio_out.h"
#include "sound/mixer.h"
#include "sound/movie_state.h"

class Platform;

// The levels, as attenuations 0..100 (0 full volume, 100 silent).
struct SoundLevels {
  int voice = 0;
  int effect = 0;
  int musicCurrent = 0;  // ducked or faded value the music plays at now
  int musicSetting = 0;  // the level the music returns to after ducking
};

struct SoundGameState {
  SoundLevels levels;
  bool noDv = false;  // nodv: missing dwave files are skipped silently
  bool musicSliderDisabled = false;
  int bgmDownMode = 0;
  int musicFadeOutMs = 0;
  int musicFadeInMs = 0;
  int cdFadeOutMs = 0;
  int cdRestoreVolume = -1;
  std::string cdDrive;  // kept for the drive dialog; tracks come from the game folder
  std::vector<std::string> soundPressList;  // "library|extension", lower case
  bool waveDemo = false;                    // `mode_wave_demo`: sounds start in the skip mode too
};

// One of the 52 channels: a whole decoded sound.
struct SoundChannel {
  int attenuation = 0;
  bool loaded = false;
  bool looping = false;
  bool playing = false;
  std::string name;  // as the script gave it, for the audio log
  bool operator==(const SoundChannel&) const = default;
};

struct SoundRunState {
  std::array<SoundChannel, kEffectChannelCount> channels;
  bool musicPlaying = false;
  int musicApplied = 0;  // the attenuation the media music plays at
  int midiApplied = 0;   // the attenuation the MIDI music plays at
  bool mediaVoiceMode = false;
  bool fading = false;
  int twoPartState = 0;  // 0 none, 1 intro on channel 50, 2 loop part on channel 51
  bool midiPlaying = false;
  bool cdPlaying = false;
  int cdVolume = 65535;  // mixer units 0..65535, the CD track's gain
  bool wavePlaying = false;
  bool waveVoice = false;  // a "v" voice that a click may cut
  uint32_t lastDuckStep = 0;
  bool operator==(const SoundRunState&) const = default;
};

// What a save records and a load restarts.
struct SoundSaved {
  std::string musicName;  // the mp3/bgm family, as the script gave it
  bool musicLooping = false;
  int musicRestore = 0;
  std::string midiName;
  bool midiLooping = false;
  std::string waveName;
  bool waveLooping = false;
  std::string introName, loopName;  // two-part music
  int cdTrack = -1;
  bool cdLooping = false;
};

// Closes the platform's audio output before the mixer it pulls from goes away.
struct AudioDeviceLease {
  Platform* platform = nullptr;
  AudioDeviceLease() = default;
  AudioDeviceLease(const AudioDeviceLease&) = delete;
  AudioDeviceLease& operator=(const AudioDeviceLease&) = delete;
  ~AudioDeviceLease();
};

// The player's sound switches of the menu; they last the process (the settings file keeps them).
struct SoundSwitches {
  bool soundOn = true;
  bool cdOn = true;
};

struct SoundState {
  SoundSwitches switches;
  SoundGameState game;
  SoundRunState run;
  SoundSaved saved;
  MovieState movie;
  bool cdFadeOff = false;  // "config.txt": cdfadeoff; lasts the process
  AudioLog log;
  std::unique_ptr<AudioOut> out;
  Mixer mixer;
  AudioDeviceLease device;  // last, so the device closes first
};

// Media music and the music level.
#include "sound/music.h"

#include "archive/file_access.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "sound/channels.h"
#include "sound/fade.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

namespace {

// Also clears the saved name and loop flag, so the saved state no longer names this music.
void ReleaseMusic(Engine& engine) {
  engine.sound.run.musicPlaying = false;
  engine.sound.saved.musicLooping = false;
  StopTarget(engine, kMusicTarget);
  engine.sound.saved.musicName.clear();
}

// Blocks in RunFade until the fade is over, then releases the music. Attenuation counts downwards
// in loudness: 100 is the quiet end.
void FadeOutMusic(Engine& engine) {
  SoundLevels& levels = engine.sound.game.levels;
  // Kept because each fade step overwrites musicCurrent through SetMusicAttenuation.
  const int start = levels.musicCurrent;
  const int ms = EffectiveFadeTime(engine, engine.sound.game.musicFadeOutMs);
  LogAudio(engine, kMusicTarget, "fade to=100 ms=" + std::to_string(ms));
  engine.sound.run.fading = true;
  const bool whole =
      RunFade(engine, start, 100, ms, [&](int a) { SetMusicAttenuation(engine, a); });
  // Set whatever RunFade returned, so a fade that was cut short also ends at 100; only a whole one
  // is logged as having arrived there.
  SetMusicAttenuation(engine, 100);
  engine.sound.run.fading = false;
  if (whole) LogAudioVolume(engine, kMusicTarget, 100);
  ReleaseMusic(engine);
  // Comes after ReleaseMusic: musicPlaying is false by then, so the old level returns to the
  // setting and the other music paths without making the faded music loud again.
  SetMusicAttenuation(engine, start);
}

// A playing music target takes the level; each change outside a fade is logged.
void FollowMusicLevel(Engine& engine, int target, int& applied, int attenuation) {
  // The gain is set on every call, but the log gets a line only when the level changes outside a
  // fade. Going from 20 to 20 logs nothing, and a fade from 20 to 100 does not log each step.
  engine.sound.mixer.SetGain(target, GainOfAttenuation(attenuation));
  const bool changed = applied != attenuation;
  applied = attenuation;
  if (!engine.sound.run.fading && changed) LogAudioVolume(engine, target, attenuation);
}

}  // namespace

// Every music path follows the level: the two-part channels, a movie's sound, the media music
// and the MIDI music.
void SetMusicAttenuation(Engine& engine, int attenuation) {
  SoundState& sound = engine.sound;
  // In media voice mode the level passed in is not the music's own setting, so musicCurrent keeps
  // its value for later music.
  if (!sound.run.mediaVoiceMode) sound.game.levels.musicCurrent = attenuation;
  SetChannelVolume(engine, kIntroChannel, attenuation);
  SetChannelVolume(engine, kLoopChannel, attenuation);
  sound.mixer.SetGain(kMovieTarget, GainOfAttenuation(attenuation));
  if (sound.run.midiPlaying)
    FollowMusicLevel(engine, kMidiTarget, sound.run.midiApplied, attenuation);
  if (sound.run.musicPlaying)
    FollowMusicLevel(engine, kMusicTarget, sound.run.musicApplied, attenuation);
}

// Not a pure query: the first call after the target has ended clears musicPlaying and the saved
// name, and later calls return early.
bool IsMusicPlaying(Engine& engine) {
  SoundState& sound = engine.sound;
  if (!sound.run.musicPlaying) return false;
  if (!TargetEnded(engine, kMusicTarget)) return true;
  sound.run.musicPlaying = false;
  sound.saved.musicName.clear();
  return false;
}

// Stops the old music first, which may block for its fade-out, and with a fade-in blocks again
// until the new music has reached its level.
void StartMusic(Engine& engine, std::string_view name, bool loop) {
  StopMusic(engine);
  SoundState& sound = engine.sound;
  sound.saved.musicLooping = false;
  if (name.empty()) return;
  sound.saved.musicName = name;
  auto bytes = ReadDataFile(engine, name);
  if (!bytes) {
    if (engine.graphics.game.imageLoad.noLoadError) return;
    // ErrorBox must not return, since the bytes are dereferenced right below.
    ErrorBox(engine, "ロードエラー", "ファイル" + std::string(name) + "を開けません。");
  }
  auto source = OpenSoundSource(std::move(*bytes), loop);
  if (!source) return;  // a file the decoder cannot render is silent
  const int fadeIn = sound.game.musicFadeInMs;
  // Read before the fade, whose steps overwrite musicCurrent. The voice level applies only in
  // media voice mode without a fade-in; any fade-in time selects the music level.
  const int level = fadeIn                     ? sound.game.levels.musicCurrent
                    : sound.run.mediaVoiceMode ? sound.game.levels.voice
                                               : sound.game.levels.musicCurrent;
  // With a fade-in the source starts at 100, so it is not heard at full level before the first
  // step.
  StartTargetSource(engine, kMusicTarget, std::move(source), fadeIn ? 100 : level, loop, name);
  sound.run.musicPlaying = true;
  // Matches the level the target was started with, so without a fade-in the SetMusicAttenuation
  // call below finds no change and logs no second volume line.
  sound.run.musicApplied = fadeIn ? 100 : level;
  if (fadeIn) {
    const int ms = EffectiveFadeTime(engine, fadeIn);
    LogAudio(engine, kMusicTarget,
             "fade to=" + std::to_string(level) + " ms=" + std::to_string(ms));
    sound.run.fading = true;
    RunFade(engine, 100, level, ms, [&](int a) { SetMusicAttenuation(engine, a); });
    SetMusicAttenuation(engine, level);
    sound.run.fading = false;
    LogAudioVolume(engine, kMusicTarget, level);
  } else {
    SetMusicAttenuation(engine, level);
  }
  // Set only once the start has succeeded; the early returns above leave it false.
  sound.saved.musicLooping = loop;
}

void StopMusic(Engine& engine) {
  SoundState& sound = engine.sound;
  // Does nothing unless music is both named and marked as playing, so repeated calls are harmless
  // to the saved state.
  if (sound.saved.musicName.empty() || !sound.run.musicPlaying) return;
  if (sound.game.musicFadeOutMs && !sound.run.mediaVoiceMode)
    FadeOutMusic(engine);
  else
    ReleaseMusic(engine);
}

/*
 * Plays numbered CD tracks from data files on one mixer target. The saved track number is the
 * script's selection, with -1 for none, while the run state tells whether a source is playing. The
 * two can differ: with the CD switched off the selection stays, and switching it on starts that
 * track again.
 */
#include "sound/cd.h"

#include <algorithm>
#include <cstdio>

#include "archive/file_access.h"
#include "kernel/engine.h"
#include "kernel/wait_loop.h"
#include "platform/platform.h"
#include "sound/sound_file.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"

namespace {

constexpr int kMaxTrack = 99;
constexpr int kFullCdVolume = 65535;
constexpr const char* kTrackExtensions[] = {"ogg", "mp3", "flac", "wav"};

// Track 5 with "ogg" gives "cd\track05.ogg".
std::string TrackName(int track, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "cd\\track%02d.%s", track, extension);
  return name;
}

// The order of the extensions decides which file wins when a track has several.
std::optional<std::string> TrackBytes(Engine& engine, int track) {
  for (const char* extension : kTrackExtensions) {
    if (auto bytes = ReadDataFile(engine, TrackName(track, extension))) return bytes;
  }
  return std::nullopt;
}

// The highest track number with a file, as the disc's track count.
int TrackCount(Engine& engine) {
  // Counting down makes gaps harmless: files for tracks 1, 2 and 7 give 7.
  for (int track = kMaxTrack; track > 0; --track) {
    for (const char* extension : kTrackExtensions)
      if (DataFileAvailable(engine, TrackName(track, extension))) return track;
  }
  return 0;
}

// The pause after a fade: clicks already waiting are dropped, Enter ends it early.
void PauseAfterFade(Engine& engine) {
  engine.platform.RemovePending(MessageKind::LeftButtonUp);
  engine.platform.RemovePending(MessageKind::Character);
  WaitSpec spec;
  spec.deadline = engine.platform.Ticks() + 1000;
  spec.enterReleaseEnds = true;
  Wait(engine, spec);
}

float CdGain(int volume) {
  return static_cast<float>(std::clamp(volume, 0, kFullCdVolume)) / kFullCdVolume;
}

// Leaves the saved selection alone, so a track that cannot start stays selected.
void PlayCdTrack(Engine& engine, int track) {
  SoundRunState& run = engine.sound.run;
  if (!engine.sound.switches.cdOn) return;
  if (run.cdPlaying) StopTarget(engine, kCdTarget);
  run.cdPlaying = false;
  // A number past the last track plays the last one: 12 with 8 tracks becomes 8. Without track
  // files it becomes 0 and nothing plays.
  track = std::min(track, TrackCount(engine));
  auto bytes = track > 0 ? TrackBytes(engine, track) : std::nullopt;
  if (!bytes) return;
  auto source = OpenSoundSource(std::move(*bytes), engine.sound.saved.cdLooping);
  if (!source) return;
  StartTargetSource(engine, kCdTarget, std::move(source), 0, engine.sound.saved.cdLooping,
                    std::to_string(track));
  engine.sound.mixer.SetGain(kCdTarget, CdGain(run.cdVolume));
  run.cdPlaying = true;
}

void StopCd(Engine& engine) {
  if (engine.sound.run.cdPlaying) StopTarget(engine, kCdTarget);
  engine.sound.run.cdPlaying = false;
}

}  // namespace

std::string SelectedCdDrive(const Engine& engine) {
  return engine.sound.game.cdDrive;
}

// The end of a track is noticed here, when someone asks, and the flag is cleared then.
bool IsCdPlaying(Engine& engine) {
  if (!engine.sound.run.cdPlaying) return false;
  if (!TargetEnded(engine, kCdTarget)) return true;
  engine.sound.run.cdPlaying = false;
  return false;
}

void CdPlay(Engine& engine, int track, bool loop) {
  SoundSaved& saved = engine.sound.saved;
  if (track == 0) return CdStop(engine);
  // Asking for the track already playing does not restart it, even if `loop` differs.
  if (track == saved.cdTrack && IsCdPlaying(engine)) return;
  CdStop(engine);
  // Set after CdStop, which resets the selection to -1, and before PlayCdTrack, which reads the
  // loop flag.
  saved.cdTrack = track;
  saved.cdLooping = loop;
  PlayCdTrack(engine, track);
}

void CdStop(Engine& engine) {
  SoundSaved& saved = engine.sound.saved;
  if (saved.cdTrack == -1) return;
  const int ms = engine.sound.game.cdFadeOutMs;
  // Cleared before the fade, so that a further CdStop during its waits returns at once.
  saved.cdTrack = -1;
  if (ms <= 0 || engine.sound.cdFadeOff || !engine.sound.run.cdPlaying) return StopCd(engine);
  const int volume = GetCdVolume(engine);
  LogAudio(engine, kCdTarget, "fade to=100 ms=" + std::to_string(ms));
  // Each step ends at its own time from the start, so that the pauses do not add up; the wait
  // pauses 1 ms at a time so that a step of 1 ms is not stretched to the pause.
  const uint32_t start = engine.platform.Ticks();
  // A fade of 2000 ms takes 20 ms a step. Below 100 ms the step stays at 1 ms, so the fade lasts
  // about 99 ms.
  const uint32_t stepMs = static_cast<uint32_t>(std::max(ms / 100, 1));
  for (uint32_t step = 1; step <= 99; ++step) {
    // Only the mixer gain falls, not the stored volume: from 65535, step 1 gives 64879 and step 99
    // gives 655.
    engine.sound.mixer.SetGain(kCdTarget, CdGain(volume * static_cast<int>(100 - step) / 100));
    WaitSpec spec;
    spec.deadline = start + step * stepMs;
    spec.sleepMs = 1;
    Wait(engine, spec);
    // An exit request cuts the fade short, but the source is still stopped below.
    if (engine.kernel.requests.exit) break;
  }
  LogAudioVolume(engine, kCdTarget, 100);
  StopCd(engine);
  PauseAfterFade(engine);
  // Brings the mixer gain back up from the last fade step.
  SetCdVolume(engine, volume);
}

void CdSwitchChanged(Engine& engine) {
  SoundSaved& saved = engine.sound.saved;
  if (!engine.sound.switches.cdOn)
    StopCd(engine);
  else if (saved.cdTrack != -1 && !IsCdPlaying(engine))
    PlayCdTrack(engine, saved.cdTrack);
}

int GetCdVolume(const Engine& engine) {
  return engine.sound.run.cdVolume;
}

// Negative volumes become 0; one above 65535 is stored as given and capped in CdGain.
void SetCdVolume(Engine& engine, int volume) {
  engine.sound.run.cdVolume = std::max(volume, 0);
  engine.sound.mixer.SetGain(kCdTarget, CdGain(engine.sound.run.cdVolume));
}

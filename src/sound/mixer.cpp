/*
 * Keeps one voice per target and adds the running ones into a single stereo block. Load, Play,
 * Start and SetGain only change a voice's fields under the lock, and the next Mix acts on them.
 * Mix sends running voices through MixVoice, which gets samples from Produce, applies the gain and
 * deals with the end of the sound. Produce and MixVoice take no lock and rely on Mix holding it.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kRampFrames = 220;  // 5 ms
constexpr const char* kNamedTargets[] = {"music", "midi", "cd", "wave", "movie"};

}  // namespace

int TargetIndex(AudioTarget target) {
  if (target.kind == AudioTargetKind::Channel) return std::clamp(target.channel, 0, 51);
  // The other kinds follow the channels: kind 1 takes the first index after them, which TargetName
  // maps to the first entry of kNamedTargets.
  return kEffectChannelCount + static_cast<int>(target.kind) - 1;
}

std::string TargetName(int index) {
  if (index < kEffectChannelCount) return "ch" + std::to_string(index);
  return kNamedTargets[index - kEffectChannelCount];
}

float GainOfAttenuation(int attenuation) {
  if (attenuation >= 100) return 0;
  if (attenuation <= 0) return 1;  // chvol takes volumes above 100 unchecked
  // 40 gives 10^-0.5, about 0.316; 99 is still about 0.058, so the step to 100 drops to true
  // silence.
  return static_cast<float>(std::pow(10.0, -25.0 * attenuation / 2000.0));
}

void Mixer::Load(int target, SoundPcm pcm, float gain) {
  std::lock_guard lock(mutex_);
  Voice& voice = voices_[target];
  voice = Voice{};
  voice.pcm = std::move(pcm);
  voice.gain = voice.target = gain;
}

void Mixer::Play(int target, bool loop) {
  std::lock_guard lock(mutex_);
  Voice& voice = voices_[target];
  // Only a decoded sound waits for Play. The position is not rewound here; Load is what sets it to
  // zero.
  if (!voice.pcm) return;
  voice.loop = loop;
  voice.running = true;
  voice.finished = false;
}

void Mixer::Start(int target, std::unique_ptr<AudioSource> source, float gain) {
  std::lock_guard lock(mutex_);
  Voice& voice = voices_[target];
  voice = Voice{};
  voice.stream = std::move(source);
  voice.gain = voice.target = gain;
  voice.running = true;
}

void Mixer::Clear(int target) {
  // Declared outside the locked block so that the stream is destroyed after the lock is released
  // and its destructor cannot hold up the mixing thread.
  std::unique_ptr<AudioSource> old;
  {
    std::lock_guard lock(mutex_);
    old = std::move(voices_[target].stream);
    voices_[target] = Voice{};
  }
}

void Mixer::SetGain(int target, float gain) {
  std::lock_guard lock(mutex_);
  Voice& voice = voices_[target];
  voice.target = gain;
  // The ramp starts from the gain reached so far, so a new call in the middle of a ramp causes no
  // jump.
  voice.step = (gain - voice.gain) / kRampFrames;
  voice.rampLeft = kRampFrames;
}

void Mixer::ChainAfter(int from, int to) {
  std::lock_guard lock(mutex_);
  voices_[from].chainTo = to;
}

bool Mixer::Finished(int target) const {
  std::lock_guard lock(mutex_);
  return voices_[target].finished;
}

bool Mixer::Running(int target) const {
  std::lock_guard lock(mutex_);
  return voices_[target].running;
}

std::size_t Mixer::Produce(Voice& voice, float* out, std::size_t frames) {
  if (voice.stream) return voice.stream->Pull(out, frames);
  const std::vector<float>& pcm = *voice.pcm;
  const std::size_t total = pcm.size() / 2;
  std::size_t done = 0;
  while (done < frames) {
    if (voice.position >= total) {
      // An empty looping sound has to stop here, or the loop would copy zero frames for ever.
      if (!voice.loop || total == 0) break;
      voice.position = 0;
    }
    const std::size_t n = std::min(frames - done, total - voice.position);
    std::memcpy(out + 2 * done, pcm.data() + 2 * voice.position, n * 2 * sizeof(float));
    voice.position += n;
    done += n;
  }
  return done;
}

void Mixer::MixVoice(Voice& voice, float* out, std::size_t frames) {
  if (scratch_.size() < frames * 2) scratch_.resize(frames * 2);
  const std::size_t n = Produce(voice, scratch_.data(), frames);
  const float* in = scratch_.data();
  for (std::size_t i = 0; i < n; ++i) {
    out[2 * i] += in[2 * i] * voice.gain;
    out[2 * i + 1] += in[2 * i + 1] * voice.gain;
    // The first 219 frames of a ramp add the step and the last one assigns the target, so rounding
    // errors do not remain in the gain.
    if (voice.rampLeft > 0 && --voice.rampLeft > 0)
      voice.gain += voice.step;
    else
      voice.gain = voice.target;
  }
  // A short count marks the end, but a stream may also end exactly on the block's edge, so it is
  // asked as well.
  if (n < frames || (voice.stream && voice.stream->Ended())) {
    voice.running = false;
    voice.finished = true;
    if (voice.chainTo >= 0) {
      Voice& next = voices_[voice.chainTo];
      if (next.pcm) {
        next.loop = true;
        next.running = true;
        // If this voice wrote 200 of 512 frames, the chained one begins at frame 200; Mix reaches
        // it in this same pass when it comes later in the array.
        next.startOffset = n;
      }
      voice.chainTo = -1;
    }
  }
}

void Mixer::Mix(float* out, std::size_t frames) {
  std::lock_guard lock(mutex_);
  std::fill(out, out + frames * 2, 0.0f);
  for (Voice& voice : voices_) {
    if (!voice.running) continue;
    const std::size_t from = std::min(voice.startOffset, frames);
    voice.startOffset = 0;
    MixVoice(voice, out + 2 * from, frames - from);
  }
  for (std::size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

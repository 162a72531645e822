/*
 * Connects a movie's queue of decoded samples to the mixer. Starting wraps the queue in an audio
 * source and hands it to the movie target at the current music level; stopping addresses that same
 * target, so no handle to the source is kept.
 */
#include "sound/movie_sound.h"

#include "kernel/engine.h"
#include "sound/audio_source.h"
#include "sound/sound_state.h"

namespace {

constexpr AudioTarget kMovieSoundTarget{AudioTargetKind::Movie, 0};

// The mixer's view of the movie's sound queue, which the player keeps filling.
class MovieSoundSource : public AudioSource {
 public:
  // Shares ownership of the queue with the player, so it stays valid whichever of the two goes
  // first.
  explicit MovieSoundSource(std::shared_ptr<MovieAudio> audio) : audio_(std::move(audio)) {}
  std::size_t Pull(float* out, std::size_t frames) override { return audio_->Pull(out, frames); }
  bool Ended() const override { return audio_->Ended(); }

 private:
  std::shared_ptr<MovieAudio> audio_;
};

}  // namespace

void StartMovieSound(Engine& engine, MoviePlayer& player) {
  if (!player.audio) return;
  StartAudioSource(engine, kMovieSoundTarget, std::make_unique<MovieSoundSource>(player.audio),
                   engine.sound.game.levels.musicCurrent, player.name);
}

void StopMovieSound(Engine& engine) {
  StopAudioTarget(engine, kMovieSoundTarget);
}

#include "sound/movie_player.h"

#include <algorithm>
#include <cstring>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/log_line.h"

namespace {

// Sound is decoded this far ahead of the clock, so the mixer never runs dry between ticks.
constexpr int64_t kAudioLeadMs = 500;

// Drift between the engine clock and the sound the mixer has taken that is put right.
constexpr int64_t kMaxDriftMs = 60;

int64_t PassTime(Engine& engine, const MoviePlayer& player) {
  return static_cast<int32_t>(engine.platform.Ticks() - player.passStart);
}

// While the mixer takes the movie's sound, the pictures follow it: once the engine clock and the
// sound taken drift apart, the pass start moves so that they meet again. Sound that is not being
// taken (its target stopped, the queue run dry at its end or behind the decoder) gives no
// position to follow.
void FollowSound(Engine& engine, MoviePlayer& player) {
  if (!player.audio || player.audio->Queued() == 0) return;
  const int64_t pulled = player.audio->Pulled();
  if (pulled == player.soundSeen) return;
  player.soundSeen = pulled;
  const int64_t taken = pulled - player.passSoundStart;
  if (taken <= 0) return;
  const int64_t drift = PassTime(engine, player) - taken * 1000 / kMovieAudioRate;
  if (drift > kMaxDriftMs || drift < -kMaxDriftMs) player.passStart += static_cast<uint32_t>(drift);
}

void ReportDecodeError(const MoviePlayer& player) {
  const std::string& error = player.decoder->Error();
  if (!error.empty()) LogLine("vesk: movie " + SjisToUtf8(player.name) + ": " + error);
}

// Reads packets until a frame beyond `now` is queued and the sound runs ahead of it.
void DecodeAhead(MoviePlayer& player, int64_t now) {
  MovieDecoder& decoder = *player.decoder;
  while (!player.decoded) {
    const bool needPicture = decoder.HasVideo() && decoder.VideoEndTime() <= now;
    const bool needSound = decoder.HasAudio() && decoder.AudioDecodedTime() < now + kAudioLeadMs;
    if (!needPicture && !needSound) break;
    if (!decoder.ReadPacket()) {
      player.decoded = true;
      ReportDecodeError(player);
    }
  }
  if (!player.audio) return;
  std::vector<int16_t> samples;
  decoder.TakeAudio(samples);
  player.audio->Push(samples);
}

int64_t PassLength(const MovieDecoder& decoder) {
  return std::max(decoder.VideoEndTime(), decoder.AudioDecodedTime());
}

// Copies the rectangle (clipped) from one screen-sized Surface to another; true when that
// changed anything.
bool CopyRect(const Surface& from, Surface& to, MovieRect rect) {
  if (from.width != to.width || from.height != to.height) return false;
  const int x0 = std::max(rect.left, 0), x1 = std::min(rect.left + rect.width, to.width);
  const int y0 = std::max(rect.top, 0), y1 = std::min(rect.top + rect.height, to.height);
  bool changed = false;
  for (int y = y0; y < y1 && x0 < x1; ++y) {
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * 3;
    uint8_t* row = to.Row(y) + x0 * 3;
    const uint8_t* source = from.Row(y) + x0 * 3;
    if (std::memcmp(row, source, bytes) == 0) continue;
    std::memcpy(row, source, bytes);
    changed = true;
  }
  return changed;
}

// What the game drew into the movie's rectangle since the movie last drew there becomes the
// picture under the movie: pixels of the display that differ from the movie's last picture.
// Before the first frame the whole rectangle is the game's.
void TakeGameDrawing(const Engine& engine, MoviePlayer& player) {
  const Surface& display = engine.graphics.run.display;
  if (!player.pictureShown) {
    CopyRect(display, player.under, player.rect);
    return;
  }
  if (display.width != player.under.width || display.height != player.under.height) return;
  const MovieRect rect = player.rect;
  const int x0 = std::max(rect.left, 0), x1 = std::min(rect.left + rect.width, display.width);
  const int y0 = std::max(rect.top, 0), y1 = std::min(rect.top + rect.height, display.height);
  for (int y = y0; y < y1 && x0 < x1; ++y) {
    const uint8_t* drawn = display.Row(y);
    const uint8_t* movie = player.shown.Row(y);
    if (std::memcmp(drawn + x0 * 3, movie + x0 * 3, static_cast<std::size_t>(x1 - x0) * 3) == 0)
      continue;
    uint8_t* under = player.under.Row(y);
    for (int x = x0 * 3; x < x1 * 3; x += 3)
      if (std::memcmp(drawn + x, movie + x, 3) != 0) std::memcpy(under + x, drawn + x, 3);
  }
}

}  // namespace

std::unique_ptr<MoviePlayer> StartMoviePlayer(Engine& engine, std::unique_ptr<MovieDecoder> decoder,
                                              std::string name, MovieRect rect, bool loop) {
  auto player = std::make_unique<MoviePlayer>();
  if (decoder->HasAudio()) player->audio = std::make_shared<MovieAudio>();
  player->decoder = std::move(decoder);
  player->name = std::move(name);
  player->rect = rect;
  player->loop = loop;
  player->passStart = engine.platform.Ticks();
  player->under = engine.graphics.run.display;
  player->shown = engine.graphics.run.display;
  DecodeAhead(*player, 0);
  return player;
}

bool AdvanceMoviePlayer(Engine& engine, MoviePlayer& player) {
  if (player.ended) return false;
  MovieDecoder& decoder = *player.decoder;
  FollowSound(engine, player);
  const int64_t now = PassTime(engine, player);
  DecodeAhead(player, now);
  if (decoder.SkipToFrame(now)) {
    TakeGameDrawing(engine, player);
    decoder.DrawFrame(engine.graphics.run.display, player.rect);
    CopyRect(engine.graphics.run.display, player.shown, player.rect);
    player.pictureShown = true;
    engine.platform.Present(engine.graphics.run.display);
  }
  if (!player.decoded || decoder.QueuedFrames() > 0) return true;
  const int64_t length = PassLength(decoder);
  if (now < length) return true;
  // A pass that showed and played nothing is not repeated: a broken movie must not loop forever.
  if (player.loop && length > 0 && decoder.Rewind()) {
    player.passStart += static_cast<uint32_t>(length);
    if (player.audio) player.passSoundStart = player.audio->Pushed();
    player.decoded = false;
    DecodeAhead(player, PassTime(engine, player));
    return true;
  }
  if (player.audio) player.audio->Finish();
  player.ended = true;
  return false;
}

void KeepMoviePicture(Engine& engine, MoviePlayer& player) {
  if (!player.pictureShown) return;
  TakeGameDrawing(engine, player);
  if (CopyRect(player.shown, engine.graphics.run.display, player.rect))
    engine.platform.Present(engine.graphics.run.display);
}

void CloseMoviePlayer(Engine& engine, MoviePlayer& player) {
  if (player.audio) player.audio->Finish();
  TakeGameDrawing(engine, player);
  CopyRect(player.under, engine.graphics.run.display, player.rect);
  engine.platform.Present(engine.graphics.run.display);
}

#include "sound/movie.h"

#include "archive/file_access.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/wait_loop.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log_line.h"
#include "script/lexer.h"
#include "sound/movie_sound.h"
#include "sound/movie_state.h"
#include "sound/sound_state.h"

namespace {

struct OpenedMovie {
  std::unique_ptr<MovieDecoder> decoder;  // null when missing or not decodable
  bool missing = false;
};

// A loose file is read from disk, an archived one straight from memory (no temporary file). A
// missing movie is the load error unless noloaderror silences it; one that cannot be decoded is
// reported on stderr and the game goes on.
OpenedMovie OpenMovie(Engine& engine, const std::string& name) {
  OpenedMovie opened;
  std::string error;
  RequireNameInGameFolder(engine, name);
  if (const auto path = ResolveExisting(name)) {
    opened.decoder = MovieDecoder::OpenFile(*path, error);
  } else if (auto bytes = ReadDataFile(engine, name)) {
    opened.decoder = MovieDecoder::OpenMemory(std::move(*bytes), error);
  } else {
    if (!engine.graphics.game.imageLoad.noLoadError)
      ErrorBox(engine, "ロードエラー", "ファイル" + SjisToUtf8(name) + "を開けません。");
    opened.missing = true;
    return opened;
  }
  if (!opened.decoder) LogLine("vesk: movie " + SjisToUtf8(name) + ": " + error);
  return opened;
}

MovieRect FullScreen(const Engine& engine) {
  return {0, 0, engine.screen.width, engine.screen.height};
}

void Begin(Engine& engine, std::unique_ptr<MovieDecoder> decoder, const std::string& name,
           MovieRect rect, bool loop) {
  MovieState& movie = engine.sound.movie;
  movie.player = StartMoviePlayer(engine, std::move(decoder), name, rect, loop);
  StartMovieSound(engine, *movie.player);
}

void Teardown(Engine& engine) {
  MovieState& movie = engine.sound.movie;
  if (movie.player) {
    StopMovieSound(engine);
    CloseMoviePlayer(engine, *movie.player);
    movie.player.reset();
  }
  movie.active = false;
  movie.async = false;
}

// The blocking playback's wait: shows the movie until it ends, a click ends it (when allowed;
// the click stays recorded for the command to keep or clear), it is stopped with every sound,
// or a reset, restart or the end of the game is requested. The scene is not refreshed
// meanwhile: the movie covers it.
void WaitForMovie(Engine& engine, bool clickEnds) {
  const std::unique_ptr<MoviePlayer>& player = engine.sound.movie.player;
  bool ended = false;
  WaitSpec spec =
      WaitSpec::Until([&] { return ended || !player || (clickEnds && engine.input.leftClick); });
  spec.refresh = false;
  spec.eachPass = [&](uint32_t) { ended = !player || !AdvanceMoviePlayer(engine, *player); };
  Wait(engine, spec);
}

// Reads the options after the file of `movie`; returns the click switch.
bool ReadMovieOptions(Engine& engine) {
  MovieState& movie = engine.sound.movie;
  bool click = false;
  while (SkipSpaces(engine) == ',') {
    ExpectComma(engine);
    std::string word;
    ReadToken(engine, word);
    if (word == "position" || word == "pos") {
      int32_t* fields[] = {&movie.rect.left, &movie.rect.top, &movie.rect.width,
                           &movie.rect.height};
      for (int32_t* field : fields) {
        ExpectComma(engine);
        *field = ReadNumber(engine);
      }
    } else if (word == "click") {
      click = true;
    } else if (word == "loop") {
      movie.loop = true;
    } else if (word == "async") {
      movie.async = true;
    } else {
      ErrorBox(engine, kErrorCaption, "movie命令に与えるパラメータが間違っています。");
    }
  }
  return click;
}

}  // namespace

int PlayMciMovie(Engine& engine, const std::string& file, bool clickEnds) {
  OpenedMovie opened = OpenMovie(engine, file);
  if (!opened.decoder) return 1;
  ReleaseMovie(engine);
  const MovieRect rect =
      engine.screen.width == 640 ? MovieRect{0, 0, 640, 480} : MovieRect{0, 0, 800, 600};
  Begin(engine, std::move(opened.decoder), file, rect, false);
  WaitForMovie(engine, clickEnds);
  Teardown(engine);
  return 1;
}

int PlayGraphMovie(Engine& engine, const std::string& file, bool clickEnds) {
  OpenedMovie opened = OpenMovie(engine, file);
  if (!opened.decoder) return opened.missing ? 1 : 0;
  ReleaseMovie(engine);
  Begin(engine, std::move(opened.decoder), file, FullScreen(engine), false);
  engine.sound.movie.active = true;
  WaitForMovie(engine, clickEnds);
  Teardown(engine);
  return 1;
}

int PlayMovie(Engine& engine) {
  ReleaseMovie(engine);
  MovieState& movie = engine.sound.movie;
  movie.loop = false;
  movie.async = false;
  std::string file;
  ReadString(engine, file);
  movie.rect = FullScreen(engine);
  const bool click = ReadMovieOptions(engine);
  OpenedMovie opened = OpenMovie(engine, file);
  if (!opened.decoder) return opened.missing ? 1 : 0;
  Begin(engine, std::move(opened.decoder), file, movie.rect, movie.loop);
  movie.active = true;
  if (movie.async) return 1;
  WaitForMovie(engine, click);
  Teardown(engine);
  return 1;
}

int StopMovie(Engine& engine) {
  if (!engine.sound.movie.active) return 1;
  std::string word;
  ReadToken(engine, word);
  if (word != "stop") ErrorBox(engine, kErrorCaption, "movie命令への指定が間違っています。");
  Teardown(engine);
  return 1;
}

void ReleaseMovie(Engine& engine) {
  if (engine.sound.movie.player) Teardown(engine);
}

void StopMciMovie(Engine& engine) {
  if (!engine.sound.movie.active) ReleaseMovie(engine);
}

void MovieTimerTick(Engine& engine) {
  if (!MovieTimerHasWork(engine)) return;
  MoviePlayer& player = *engine.sound.movie.player;
  AdvanceMoviePlayer(engine, player);
  KeepMoviePicture(engine, player);
}

bool MovieTimerHasWork(const Engine& engine) {
  const MovieState& movie = engine.sound.movie;
  return movie.active && movie.async && movie.player;
}

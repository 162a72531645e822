/*
 * Plays a set of game files from start to end inside a scratch folder and gathers the final state
 * into one comparable value. Play writes the files out, redirects the runtime directory, opens the
 * audio log and attaches the watcher before the engine runs. Afterwards EndOf copies variables,
 * backlog and screen out of the live engine, and the log and the folder are read back from disk.
 * The watcher reads its log positions through the engine pointer, so those calls belong between
 * the opening and the closing of the log.
 */
#include "support/whole_play.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_check.h"
#include "app/lifetime.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "script/script_state.h"
#include "sound/audio_log.h"
#include "sound/sound_state.h"
#include "support/test_game.h"
#include "text/backlog.h"

namespace fs = std::filesystem;

namespace {

// The leading dot makes ReadGameFiles skip the log, so it comes back only in PlayEnd::audioLog.
constexpr const char* kAudioLog = ".play-audio.log";
constexpr uint32_t kTimeoutMs = 600000;

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The lock of the running game goes into the play's own folder, as the environment says.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::string& path) {
    mkdir(path.c_str(), 0700);
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) previous_ = old;
    setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
  }
  ~RuntimeFolder() {
    // An unset variable is unset again rather than left empty, since the two states differ to a
    // reader.
    if (previous_)
      setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }

 private:
  std::optional<std::string> previous_;
};

PlayEnd EndOf(const Engine& engine, int status) {
  PlayEnd end;
  end.status = status;
  // Only indices below the boundary are copied: with a boundary of 200, variables 0 to 199.
  const int locals = engine.script.globalBoundary;
  end.numbers.assign(engine.script.numVars.begin(), engine.script.numVars.begin() + locals);
  end.strings.assign(engine.script.strVars.begin(), engine.script.strVars.begin() + locals);
  // The arrays are flattened, so two arrays of 2 and 3 elements give five numbers with no mark
  // between them.
  for (const ArrayVar& array : engine.script.game.arrays)
    end.arrays.insert(end.arrays.end(), array.elements.begin(), array.elements.end());
  // Page 1 is the newest, so counting down to it yields the oldest page first.
  for (int page = BacklogCount(engine); page >= 1; --page)
    end.backlog.push_back(BacklogPage(engine, page));
  end.screen = engine.graphics.run.display.pixels;
  return end;
}

}  // namespace

GameFiles ReadGameFiles(const std::string& folder) {
  GameFiles files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The path is relative to the top folder, so the dot test sees only its first component:
    // ".runtime/x" is skipped, "se/.x" is kept.
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_regular_file() && name[0] != '.') files[name] = ReadFile(entry.path());
  }
  return files;
}

size_t PlayWatcher::AudioLogSize() const {
  return static_cast<size_t>(std::ftell(engine->sound.log.file.get()));
}

void PlayWatcher::RunStarts() {
  runStarts.push_back(AudioLogSize());
}

PlayEnd Play(const GameFiles& files, const std::vector<InputEvent>& events, PlayWatcher* watcher) {
  ScratchDir folder;  // the working directory while the game plays
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  // Declared after the scratch folder, so the environment is restored before that folder object is
  // destroyed.
  const RuntimeFolder runtime(folder.Path() + "/.runtime");
  HeadlessPlatform platform;
  platform.SetInput(InputFeeder(events));
  auto engine = std::make_unique<Engine>(platform);
  OpenAudioLog(*engine, folder.Path() + "/" + kAudioLog);
  engine->kernel.timeoutMs = kTimeoutMs;
  PlayWatcher fallback;
  if (!watcher) watcher = &fallback;
  watcher->engine = engine.get();
  engine->kernel.observer = watcher;
  const int status = RunEngine(*engine);
  PlayEnd end = EndOf(*engine, status);
  // The log is released before the read below, so that output still buffered in the stream reaches
  // the disk first.
  engine->sound.log.file.reset();
  end.audioLog = folder.Read(kAudioLog);
  end.files = ReadGameFiles(folder.Path());
  return end;
}

std::vector<std::string> AudioActions(const std::string& log, size_t from) {
  std::vector<std::string> actions;
  // substr throws when the start lies past the end; the clamp turns such a start into an empty
  // list.
  std::istringstream lines(log.substr(std::min(from, log.size())));
  // A line "120 play a" gives "play a". Without a space, find returns npos, npos + 1 wraps to 0
  // and the whole line is kept.
  for (std::string line; std::getline(lines, line);)
    actions.push_back(line.substr(line.find(' ') + 1));
  return actions;
}

std::vector<InputEvent> ReadInputFile(const std::string& path) {
  return ParseInputScript(ReadFile(path));
}

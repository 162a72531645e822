// Properties of whole plays, each checked on the bundled demo and on a long test game with
// their inputs: a save made at any wait and loaded into a fresh engine plays on to the same
// end; a RESET at any wait and a play from the start ends as a fresh start does; a game packed
// into an archive plays as its loose files do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "kernel/engine.h"
#include "platform/files.h"
#include "save/persistent.h"
#include "save/save_game.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "sound/sound_state.h"
#include "support/long_game.h"
#include "support/pack_tool.h"
#include "support/test_game.h"
#include "support/whole_play.h"
#include "ui/menu_table.h"

namespace {

struct Game {
  std::string name;
  GameFiles files;
  std::vector<InputEvent> input;
};

GameFiles DemoFiles() {
  return ReadGameFiles(VESK_DEMO_GAME);
}

std::vector<Game> Games() {
  return {
      {"demo", DemoFiles(), ReadInputFile(VESK_DEMO_INPUTS "/demo.input")},
      {"demo-title", DemoFiles(), ReadInputFile(VESK_DEMO_INPUTS "/demo-title.input")},
      {"long", LongGameFiles(), ParseInputScript(LongGameInput())},
  };
}

// The slot the property saves into, beyond the ones a game uses.
constexpr int kPropertySlot = 90;

// At most this many waits of a play are tried: the first of each kind, then evenly spread.
constexpr size_t kSampledWaits = 6;

std::vector<size_t> SampleWaits(const std::vector<PlayerWaitKind>& kinds) {
  std::vector<size_t> chosen;
  for (PlayerWaitKind kind :
       {PlayerWaitKind::Click, PlayerWaitKind::Buttons, PlayerWaitKind::Choice}) {
    auto first = std::find(kinds.begin(), kinds.end(), kind);
    if (first != kinds.end()) chosen.push_back(static_cast<size_t>(first - kinds.begin()));
  }
  const size_t spread = kSampledWaits - chosen.size();
  for (size_t i = 0; i < spread && i < kinds.size(); ++i)
    chosen.push_back(i * kinds.size() / std::min(spread, kinds.size()));
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  return chosen;
}

std::string KindName(PlayerWaitKind kind) {
  switch (kind) {
    case PlayerWaitKind::Click:
      return "click wait";
    case PlayerWaitKind::Buttons:
      return "button wait";
    case PlayerWaitKind::Choice:
      return "choice";
  }
  return "";
}

void ExpectSameEnd(const PlayEnd& expected, const PlayEnd& actual, const std::string& where) {
  EXPECT_EQ(actual.status, expected.status) << where;
  EXPECT_EQ(actual.numbers, expected.numbers) << where;
  EXPECT_EQ(actual.strings, expected.strings) << where;
  EXPECT_EQ(actual.arrays, expected.arrays) << where;
  EXPECT_EQ(actual.backlog, expected.backlog) << where;
  EXPECT_TRUE(actual.screen == expected.screen) << where << ": the final screens differ";
}

// The files a play added to the game folder or changed there (saves, settings, screenshots).
GameFiles WrittenFiles(const GameFiles& game, const GameFiles& now) {
  GameFiles written;
  for (const auto& [name, bytes] : now) {
    const auto original = game.find(name);
    if (original == game.end() || original->second != bytes) written[name] = bytes;
  }
  return written;
}

// The folder as a player who quits now leaves it: the persistent files written (settings,
// global variables, read history), with what the play wrote before.
GameFiles FilesOnQuitting(Engine& engine, const GameFiles& game) {
  WritePersistentFiles(engine);
  return WrittenFiles(game, ReadGameFiles("."));
}

// The auto and skip modes turn the pages without the player; an input file goes on from a
// wait where the player was asked.
bool PlayerAsked(const Engine& engine) {
  return !engine.input.autoMode && !engine.input.skipMode;
}

std::optional<std::string> TakeFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  RemoveFile(path);
  return bytes;
}

// The actions of the engine in an audio log from byte `from` on: the ends of sounds and the
// stops of sound channels aside, since a load restarts only the music and the looping sounds and a
// reset lets a short sound play on, so that a short sound playing at that moment ends in one play
// and not in the other.
std::vector<std::string> EngineAudioActions(const std::string& log, size_t from) {
  std::vector<std::string> actions = AudioActions(log, from);
  std::erase_if(actions, [](const std::string& action) {
    return action.ends_with(" end") || (action.starts_with("ch") && action.ends_with(" stop"));
  });
  return actions;
}

// Saves at every wait of a play and keeps, with each save, what it takes to go on from it:
// the folder's files at that moment, and the input and audio log positions of the page start
// the save resumes at.
class SaveAtEveryWait : public PlayWatcher {
 public:
  struct SavePoint {
    PlayerWaitKind kind;
    GameFiles files;  // the folder as a player quitting here would leave it, the save included
    size_t nextEvent = 0;
    size_t audioAt = 0;
  };

  explicit SaveAtEveryWait(const GameFiles& game) : game_(game) {}

  void SnapshotTaken() override {
    snapshotEvent_ = engine->platform.Input().Delivered();
    snapshotAudio_ = AudioLogSize();
  }

  void PlayerWaitBegins(PlayerWaitKind kind) override {
    // On a page without text yet the save resumes at the waiting command itself, after what
    // set it up (the buttons of a button wait): a player cannot save there.
    if (!PlayerAsked(*engine) || engine->save.pendingSnapshotCursor >= 0) return;
    SaveGame(*engine, kPropertySlot);
    SavePoint point{kind, FilesOnQuitting(*engine, game_), snapshotEvent_, snapshotAudio_};
    for (const char* extension : {".dat", ".ss"})
      if (auto bytes = TakeFile(SlotFile(*engine, kPropertySlot, extension)))
        point.files[SlotFile(*engine, kPropertySlot, extension)] = *bytes;
    points.push_back(std::move(point));
  }

  std::vector<SavePoint> points;

 private:
  const GameFiles& game_;
  size_t snapshotEvent_ = 0;
  size_t snapshotAudio_ = 0;
};

// Loads the property's save as the first run starts, as a player would from the title.
class LoadAtStart : public PlayWatcher {
 public:
  void RunStarts() override {
    PlayWatcher::RunStarts();
    if (loaded) return;
    LoadGame(*engine, kPropertySlot);
    loaded = true;
    audioAfterLoad = AudioLogSize();
  }

  bool loaded = false;
  size_t audioAfterLoad = 0;
};

class PlayProperties : public testing::TestWithParam<Game> {};

TEST_P(PlayProperties, ASaveAtAnyWaitLoadedIntoAFreshEngineEndsAsTheUninterruptedPlay) {
  const Game& game = GetParam();
  SaveAtEveryWait saver(game.files);
  const PlayEnd whole = Play(game.files, game.input, &saver);
  ASSERT_EQ(whole.status, 0) << game.name;
  std::vector<PlayerWaitKind> kinds;
  for (const auto& point : saver.points) kinds.push_back(point.kind);
  for (size_t at : SampleWaits(kinds)) {
    const SaveAtEveryWait::SavePoint& point = saver.points[at];
    GameFiles files = game.files;
    for (const auto& [name, bytes] : point.files) files[name] = bytes;
    LoadAtStart loader;
    const std::vector<InputEvent> rest(game.input.begin() + point.nextEvent, game.input.end());
    const PlayEnd resumed = Play(files, rest, &loader);
    const std::string where =
        game.name + ", saved at wait " + std::to_string(at) + " (" + KindName(point.kind) + ")";
    ExpectSameEnd(whole, resumed, where);
    EXPECT_EQ(EngineAudioActions(resumed.audioLog, loader.audioAfterLoad),
              EngineAudioActions(whole.audioLog, point.audioAt))
        << where;
  }
}

// The fade times of the music and the CD: the script sets them for the game, and a soft reset
// keeps them, so a fresh start to compare with starts with them.
struct KeptFades {
  int musicOut = 0, musicIn = 0, cdOut = 0;

  static KeptFades Of(const Engine& engine) {
    const SoundGameState& sound = engine.sound.game;
    return {sound.musicFadeOutMs, sound.musicFadeInMs, sound.cdFadeOutMs};
  }
  void ApplyTo(Engine& engine) const {
    SoundGameState& sound = engine.sound.game;
    sound.musicFadeOutMs = musicOut;
    sound.musicFadeInMs = musicIn;
    sound.cdFadeOutMs = cdOut;
  }
};

// A fresh start with the fade times a reset kept.
class StartWithFades : public PlayWatcher {
 public:
  explicit StartWithFades(const KeptFades& fades) : fades_(fades) {}
  void RunStarts() override {
    PlayWatcher::RunStarts();
    if (runStarts.size() == 1) fades_.ApplyTo(*engine);
  }

 private:
  KeptFades fades_;
};

// Notes the kind of every wait of a play at which the player is asked.
class WaitCounter : public PlayWatcher {
 public:
  void PlayerWaitBegins(PlayerWaitKind kind) override {
    if (PlayerAsked(*engine)) kinds.push_back(kind);
  }
  std::vector<PlayerWaitKind> kinds;
};

// Chooses RESET in the menu bar at one wait and answers yes; from there the whole input plays
// again. What a fresh start would find in the folder at that moment (the persistent files
// written, the saves made so far) is kept, for the fresh start to compare with.
class ResetAtWait : public PlayWatcher {
 public:
  ResetAtWait(const Game& game, size_t wait) : game_(game), wait_(wait) {}

  void PlayerWaitBegins(PlayerWaitKind) override {
    if (!PlayerAsked(*engine) || waits_++ != wait_) return;
    files = FilesOnQuitting(*engine, game_.files);
    keptFades = KeptFades::Of(*engine);
    std::vector<InputEvent> again = {InputEvent{.kind = InputEventKind::Answer, .text = "yes"}};
    again.insert(again.end(), game_.input.begin(), game_.input.end());
    engine->platform.SetInput(InputFeeder(again));
    engine->platform.PostMessage(Message{MessageKind::Command, 0, 0, menu::kReset, {}});
    reset = true;
  }

  bool reset = false;
  GameFiles files;
  KeptFades keptFades;

 private:
  const Game& game_;
  size_t wait_;
  size_t waits_ = 0;
};

TEST_P(PlayProperties, AResetAtAnyWaitThenAPlayFromTheStartEndsAsAFreshStart) {
  const Game& game = GetParam();
  WaitCounter counter;
  ASSERT_EQ(Play(game.files, game.input, &counter).status, 0) << game.name;
  for (size_t at : SampleWaits(counter.kinds)) {
    ResetAtWait resetter(game, at);
    const PlayEnd again = Play(game.files, game.input, &resetter);
    const std::string where = game.name + ", reset at wait " + std::to_string(at) + " (" +
                              KindName(counter.kinds[at]) + ")";
    ASSERT_TRUE(resetter.reset) << where;
    ASSERT_GE(resetter.runStarts.size(), 2u) << where;
    GameFiles files = game.files;
    for (const auto& [name, bytes] : resetter.files) files[name] = bytes;
    StartWithFades starter(resetter.keptFades);
    const PlayEnd fresh = Play(files, game.input, &starter);
    ExpectSameEnd(fresh, again, where);
    EXPECT_EQ(EngineAudioActions(again.audioLog, resetter.runStarts[1]),
              EngineAudioActions(fresh.audioLog, starter.runStarts[0]))
        << where;
  }
}

// The files of a game that stay loose in the folder: the scripts and the plug-ins.
bool StaysLoose(const std::string& name) {
  return name.ends_with(".txt") || name.ends_with(".so");
}

// The game with every other file packed into "arc.vpk" by vesk-pack, folders kept.
GameFiles Packed(const GameFiles& loose, const std::string& compression) {
  const ScratchDir work;
  GameFiles packed;
  for (const auto& [name, bytes] : loose)
    if (StaysLoose(name))
      packed[name] = bytes;
    else
      work.Write("assets/" + name, bytes);
  const ToolRun tool = RunPack(work, "create --compress " + compression + " arc.vpk assets");
  EXPECT_EQ(tool.status, 0) << tool.out;
  packed["arc.vpk"] = work.Read("arc.vpk");
  return packed;
}

// The demo as it was before packing: its pictures, sounds and movie loose in the folder.
GameFiles LooseDemoFiles() {
  GameFiles files = ReadGameFiles(VESK_DEMO_GAME "/../demo-assets");
  for (auto& [name, bytes] : DemoFiles())
    if (StaysLoose(name)) files[name] = bytes;
  return files;
}

// The screenshots the input asked for, by name.
GameFiles Screenshots(const PlayEnd& end) {
  GameFiles shots;
  for (const auto& [name, bytes] : end.files)
    if (name.ends_with(".png")) shots[name] = bytes;
  return shots;
}

TEST_P(PlayProperties, PackedIntoAnArchiveItPlaysAsItsLooseFilesDo) {
  const Game& game = GetParam();
  if (game.name == "demo-title") GTEST_SKIP() << "the demo's files are packed under its input";
  const GameFiles loose = game.name == "long" ? game.files : LooseDemoFiles();
  ASSERT_FALSE(loose.count("arc.vpk"));
  const PlayEnd expected = Play(loose, game.input);
  ASSERT_EQ(expected.status, 0) << game.name;
  // "none" is left out: an archived BMP stored as it is stops the game ("BMPが圧縮されていません").
  for (const char* compression : {"lzss", "spb", "auto"}) {
    const PlayEnd packed = Play(Packed(loose, compression), game.input);
    const std::string where = game.name + " packed with --compress " + compression;
    ExpectSameEnd(expected, packed, where);
    EXPECT_EQ(packed.audioLog, expected.audioLog) << where;
    EXPECT_TRUE(Screenshots(packed) == Screenshots(expected))
        << where << ": the screenshots differ";
  }
}

INSTANTIATE_TEST_SUITE_P(Games, PlayProperties, testing::ValuesIn(Games()),
                         [](const testing::TestParamInfo<Game>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace

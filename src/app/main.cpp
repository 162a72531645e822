// vesk: plays the visual novel in a game folder; without one, opens the launcher.
#include <algorithm>
#include <iostream>
#include <optional>

#include "app/command_line.h"
#include "app/game_check.h"
#include "app/game_list.h"
#include "app/lifetime.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/log_line.h"
#include "platform/os.h"
#include "platform/png.h"
#include "platform/sdl/launcher_window.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/stop_signals.h"
#include "script/loader.h"
#include "sound/audio_log.h"
#include "sound/sound_output.h"
#include "ui/self_voicing.h"

namespace {

int Usage(const std::string& message) {
  LogLine("vesk: " + message + "\n\n" + UsageText());
  return kExitUsage;
}

// A usage error whose message says all there is to fix, without the whole usage text.
int PreciseUsage(const std::string& message) {
  LogLine("vesk: " + message);
  return kExitUsage;
}

// A problem found before the game starts: on stderr and, with a window, in a box.
int RefuseGame(Platform& platform, bool windowed, const std::string& message) {
  LogLine("vesk: " + message);
  if (windowed)
    platform.ShowMessageBox("起動エラー", message, MessageBoxStyle::Ok, MessageBoxIcon::Error);
  return kExitUsage;
}

// The folder a command-line path stands for: a file inside a game folder (0.txt, arc.vpk,
// vesktext.dat, as a desktop entry passes it) stands for its folder.
std::string GameFolderOf(const std::string& path) {
  // The path is made absolute first so that a bare "0.txt" has a folder to cut back to.
  // "/games/a/0.txt" has its last slash at 8 and gives "/games/a"; "/0.txt" has it at 0, and the
  // minimum of 1 keeps "/".
  if (IsRegularFile(path)) {
    const std::string file = AbsolutePath(path);
    return file.substr(0, std::max<size_t>(file.find_last_of('/'), 1));
  }
  return path;
}

// Makes the game folder the working directory; why it cannot be, or empty.
std::string EnterGameFolder(const std::string& folder) {
  // FolderProblem is asked first because its message is more specific than the one for a failed
  // change of directory.
  std::string why = FolderProblem(folder);
  if (why.empty() && !ChangeDirectory(folder)) why = "cannot make it the working folder";
  return why;
}

// Without a game on the command line: the program's folder or the working folder when it
// holds a script; empty when neither does.
std::string DefaultGameFolder() {
  // The program's folder comes first, so a program placed beside a script plays it whatever folder
  // it was started from.
  for (const std::string& folder : {ExecutableDirectory(), CurrentDirectory()})
    if (HoldsScript(folder)) return folder;
  return {};
}

// HoldsScript goes along as the launcher's test for a game folder. Browsing starts at HOME, or at
// the working folder when that is unset. An empty result means that no game was chosen.
std::optional<std::string> ChooseFromLauncher() {
  std::vector<LauncherGame> games;
  for (const KnownGame& game : ReadGameList(GameListFile()))
    games.push_back({game.folder, game.title});
  const char* home = std::getenv("HOME");
  return RunLauncher(games, home ? home : CurrentDirectory(), HoldsScript);
}

// The list is read again right before it is written, so entries saved while this game ran are
// kept. The result of the write is ignored: failing to remember a game does not change the exit
// status.
void RememberPlayedGame(const std::string& folder, const std::string& title) {
  const std::string file = GameListFile();
  WriteGameList(file, WithGameFirst(ReadGameList(file), {folder, title}));
}

// The screen as PNG at exit; a path that cannot be written turns a success into a failure.
int WriteScreenshot(const std::string& path, const Surface& display, int status) {
  // An empty reason from FileWriteProblem means the path itself is fine, so the message blames the
  // screen instead. An earlier failure status is kept, since it says more than the missing
  // picture.
  if (WritePng(path, display)) return status;
  const std::string why = FileWriteProblem(path);
  LogLine("vesk: cannot write the screenshot " + path + ": " +
          (why.empty() ? "no screen to write" : why));
  return status == 0 ? kExitFatalError : status;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = ParseCommandLine(argc, argv);
  } catch (const UsageError& error) {
    return Usage(error.what());
  }
  if (line.help) {
    std::cout << UsageText();
    return 0;
  }
  if (line.version) {
    std::cout << "vesk " << VESK_VERSION << "\n";
    return 0;
  }

  // Read and parsed before EnterGameFolder changes the working directory, so a relative path
  // counts from where the program was started, and a bad script is refused before any window
  // opens.
  InputFeeder feeder;
  if (!line.inputFile.empty()) {
    const std::optional<std::string> text = ReadFileAt(line.inputFile);
    if (!text) return PreciseUsage("cannot read the input file " + line.inputFile);
    try {
      feeder = InputFeeder(ParseInputScript(*text));
    } catch (const InputScriptError& error) {
      return PreciseUsage(error.what());
    }
  }
  // Made absolute now for the same reason: after the change of directory, a relative "shot.png"
  // would land in the game folder. The tests below rely on an unset path staying empty.
  const std::string screenshot = AbsolutePath(line.screenshotFile);
  const std::string audioLog = AbsolutePath(line.audioLogFile);
  const std::string audioOut = AbsolutePath(line.audioOutFile);
  const std::string speechLog = AbsolutePath(line.speechLogFile);
  if (!screenshot.empty())
    if (const std::string why = FileWriteProblem(screenshot); !why.empty())
      return Usage("cannot write the screenshot " + screenshot + ": " + why);

  // The check returns before RunEngine, so it takes no instance lock, opens no window and writes
  // no persistent files.
  if (line.check) {
    const std::string gameDir =
        AbsolutePath(line.gameDir.empty() ? "." : GameFolderOf(line.gameDir));
    if (const std::string why = EnterGameFolder(gameDir); !why.empty()) {
      LogLine("vesk: cannot check the game folder " + gameDir + ": " + why);
      return kExitUsage;
    }
    // Declared before the engine so that it is destroyed after it, as the engine refers to it.
    HeadlessPlatform quiet;
    auto engine = std::make_unique<Engine>(quiet);
    return CheckGame(*engine, std::cout);
  }

  // Only runs that play a game get this far; help, version and the check have returned.
  InstallStopSignals();
  std::unique_ptr<Platform> platform;
  if (line.headless) {
    auto headless = std::make_unique<HeadlessPlatform>(&std::cout);
    // The clock start and the seed offset reach only the headless platform; a windowed run ignores
    // them.
    if (line.clockStart) headless->SetWallClockStart(*line.clockStart);
    if (line.seedOffset) headless->SetSeedOffset(*line.seedOffset);
    platform = std::move(headless);
  } else {
    std::string error;
    platform = CreateSdlPlatform(error);
    if (!platform) {
      LogLine("vesk: " + error + " (try --headless)");
      return kExitFatalError;
    }
  }
  platform->SetInput(std::move(feeder));
  const bool windowed = !line.headless;

  std::string gameDir = line.gameDir.empty() ? DefaultGameFolder() : GameFolderOf(line.gameDir);
  // A headless run never opens the launcher. It falls back to the working folder, and
  // EnterGameFolder then reports what is wrong with it.
  if (gameDir.empty() && windowed) {
    const std::optional<std::string> chosen = ChooseFromLauncher();
    // Leaving the launcher without a choice is a normal end, not an error.
    if (!chosen) return 0;
    gameDir = *chosen;
  }
  if (gameDir.empty()) gameDir = ".";
  // The absolute path is also what goes into the game list, which later runs read from other
  // working folders.
  gameDir = AbsolutePath(gameDir);
  if (const std::string why = EnterGameFolder(gameDir); !why.empty())
    return RefuseGame(*platform, windowed, "cannot play the game folder " + gameDir + ": " + why);

  if (!speechLog.empty() && !platform->OpenSpeechLog(speechLog))
    return Usage("cannot write the speech log " + speechLog);
  // The engine refers to the platform, which is declared earlier and so is destroyed later.
  auto engine = std::make_unique<Engine>(*platform);
  LoadSelfVoicing(*engine);
  // Applied after the load, so that the command line wins over the stored setting.
  if (line.selfVoicing) SetSelfVoicing(*engine, true);
  if (!audioLog.empty() && !OpenAudioLog(*engine, audioLog))
    return Usage("cannot write the audio log " + audioLog);
  if (!audioOut.empty() && !OpenAudioOut(*engine, audioOut))
    return Usage("cannot write the audio output " + audioOut);
  // The option is in megabytes and the limit in bytes: 256 << 20 is 268435456.
  if (line.pictureMemoryMb)
    engine->graphics.process.pictureMemory->limit = *line.pictureMemoryMb << 20;
  // A given timeout wins even when it is 0; only a missing one falls back to the headless default,
  // or to 0 with a window.
  engine->kernel.timeoutMs = line.timeoutMs.value_or(line.headless ? kHeadlessDefaultTimeoutMs : 0);
  // Explicit permission comes first and holds for headless runs too. Without it a headless run
  // refuses, as nobody is there to answer a question.
  engine->kernel.programs = line.allowPrograms ? ProgramPolicy::Allow
                            : line.headless    ? ProgramPolicy::Refuse
                                               : ProgramPolicy::Ask;
  // RunEngine turns fatal errors and exits into a status and does the shut-down itself, so the
  // steps below also run after a failed game.
  int status = RunEngine(*engine);
  if (status == kExitTimeout)
    LogLine("vesk: timed out after " + std::to_string(engine->kernel.timeoutMs) + " ms");
  // Done after the run because the title is known only then: GameInit sets a provisional one until
  // the script gives its caption.
  if (windowed && HoldsScript(gameDir)) RememberPlayedGame(gameDir, platform->Title());
  if (!screenshot.empty())
    status = WriteScreenshot(screenshot, engine->graphics.run.display, status);
  return status;
}

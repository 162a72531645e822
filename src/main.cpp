// vesk: plays the visual novel in a game folder.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/os.h"
#include "platform/png.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/command_line.h"
#include "shell/engine.h"
#include "shell/exit.h"
#include "shell/lifetime.h"
#include "sound/audio_log.h"
#include "sound/sound_output.h"

namespace {

// One of the four names is enough.
bool HoldsScript(const std::string& dir) {
  for (const char* name : {"0.txt", "00.txt", "vesktext.zat", "vesktext.dat"})
    if (std::filesystem::exists(dir + "/" + name)) return true;
  return false;
}

// Empty stays empty, because main reads an empty path as an output that was not asked for.
std::string Absolute(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

int Usage(const std::string& message) {
  std::cerr << "vesk: " << message << "\n\n" << UsageText();
  return kExitUsage;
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

  // Without an input file the feeder stays as constructed. The file is read before the directory
  // changes, so a relative name counts from the folder the program was started in.
  InputFeeder feeder;
  if (!line.inputFile.empty()) {
    std::ifstream file(line.inputFile, std::ios::binary);
    if (!file) return Usage("cannot read the input file " + line.inputFile);
    std::stringstream text;
    text << file.rdbuf();
    try {
      feeder = InputFeeder(ParseInputScript(text.str()));
    } catch (const InputScriptError& error) {
      return Usage(error.what());
    }
  }
  // The output paths are made absolute while the starting folder is still current; after
  // ChangeDirectory below, relative ones would land in the game folder.
  const std::string screenshot = Absolute(line.screenshotFile);
  const std::string audioLog = Absolute(line.audioLogFile);
  const std::string audioOut = Absolute(line.audioOutFile);

  std::string gameDir = line.gameDir;
  // With no folder given, the program's own folder is used if it holds a script, else the current
  // one.
  if (gameDir.empty()) gameDir = HoldsScript(ExecutableDirectory()) ? ExecutableDirectory() : ".";
  if (!ChangeDirectory(gameDir)) return Usage("cannot open the game folder " + gameDir);

  std::unique_ptr<Platform> platform;
  if (line.headless) {
    platform = std::make_unique<HeadlessPlatform>(&std::cout);
  } else {
    std::string error;
    platform = CreateSdlPlatform(error);
    if (!platform) {
      std::cerr << "vesk: " << error << " (try --headless)\n";
      return kExitFatalError;
    }
  }
  platform->SetInput(std::move(feeder));

  // Declared after the platform it refers to, so it is destroyed first.
  auto engine = std::make_unique<Engine>(*platform);
  if (!audioLog.empty() && !OpenAudioLog(*engine, audioLog))
    return Usage("cannot write the audio log " + audioLog);
  if (!audioOut.empty() && !OpenAudioOut(*engine, audioOut))
    return Usage("cannot write the audio output " + audioOut);
  // A timeout given on the command line wins, even 0; otherwise headless runs get the default and
  // windowed runs get 0.
  engine->shell.timeoutMs = line.timeoutMs.value_or(line.headless ? kHeadlessDefaultTimeoutMs : 0);
  const int status = RunEngine(*engine);
  // Taken after RunEngine returns, so the picture is the display as the run left it.
  if (!screenshot.empty()) WritePng(screenshot, engine->graphics.display);
  return status;
}

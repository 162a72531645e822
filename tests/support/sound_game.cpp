/*
 * Runs a script while the audio log and the mixed output are recorded to files in the game folder,
 * then reads those files back for the tests. Log, Actions and Output work from what is on disk, so
 * Run has to come first.
 */
#include "support/sound_game.h"

#include <sstream>

#include "platform/encoding.h"
#include "platform/input_script.h"
#include "platform/os.h"
#include "sound/audio_log.h"
#include "sound/sound_output.h"
#include "support/wav_bytes.h"

ScriptRun SoundGame::Run(const std::string& script, const std::string& input) {
  dir.Write("0.txt", Utf8ToSjis(script));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  if (!input.empty()) run.test->platform.SetInput(InputFeeder(ParseInputScript(input)));
  run.engine().kernel.tempDir = std::make_unique<PrivateTempDir>();
  run.engine().kernel.tempDir->Create();
  // Both recordings are opened before RunGame, so they are in place when the first script line
  // runs.
  OpenAudioLog(run.engine(), dir.Path() + "/audio.log");
  OpenAudioOut(run.engine(), dir.Path() + "/audio.wav");
  RunGame(run);
  return run;
}

std::vector<std::string> SoundGame::Log() const {
  std::vector<std::string> lines;
  std::istringstream in(dir.Read("audio.log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> SoundGame::Actions() const {
  std::vector<std::string> actions;
  // Drops everything up to the first space; a line without one stays whole, since npos + 1 is 0.
  for (const std::string& line : Log()) actions.push_back(line.substr(line.find(' ') + 1));
  return actions;
}

std::vector<int16_t> SoundGame::Output() const {
  return LeftSamples(dir.Read("audio.wav"));
}

int TimeOf(const std::vector<std::string>& log, const std::string& text) {
  for (const std::string& line : log)
    if (line.find(text, line.find(' ')) != std::string::npos) return std::stoi(line);
  return -1;
}

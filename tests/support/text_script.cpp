/*
 * Runs text scripts on a fresh engine with the synthetic font. RunText makes a folder and calls
 * RunTextIn, which writes the script and leaves the playing to PlayText.
 */
#include "support/text_script.h"

#include "support/text_fixture.h"
#include "text/text_state.h"

ScriptRun RunText(const std::string& define, const std::string& body, const std::string& input) {
  auto dir = std::make_unique<ScratchDir>();
  ScriptRun run = RunTextIn(*dir, define, body, input);
  run.dir = std::move(dir);
  return run;
}

ScriptRun RunTextIn(const ScratchDir& dir, const std::string& define, const std::string& body,
                    const std::string& input) {
  dir.Write("0.txt", Sjis("*define\n" + define + "\ngame\n*start\n" + body + "\nend\n"));
  // PlayText is given no folder and plays from the working directory, so `dir` must be the current
  // one.
  return PlayText(input);
}

ScriptRun PlayText(const std::string& input, const std::function<void(Engine&)>& atStart) {
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  // The font and the input go in before RunGame, which returns only once the run is over.
  run.engine().text.fonts = std::make_shared<TestFont>();
  if (!input.empty()) run.test->platform.SetInput(InputFeeder(ParseInputScript(input)));
  RunGame(run, atStart);
  return run;
}

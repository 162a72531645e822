// Runs a script with scripted player input over the headless platform.
#pragma once

#include <string>

#include "platform/encoding.h"
#include "platform/input_script.h"
#include "support/script_runner.h"

inline ScriptRun RunWithInput(const std::string& script, const std::string& input) {
  ScriptRun run;
  run.dir = std::make_unique<ScratchDir>();
  run.dir->Write("0.txt", Utf8ToSjis(script));
  run.test = std::make_unique<TestEngine>();
  run.test->platform.SetInput(InputFeeder(ParseInputScript(input)));
  RunGame(run);
  return run;
}

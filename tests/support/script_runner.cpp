/*
 * Plays a script in-process and leaves the outcome in a ScriptRun: the engine with its variables,
 * and the error or exit status that ended the run. RunScript makes a folder and calls RunScriptIn,
 * which writes the script and passes a fresh engine to RunGame. The run must own its engine before
 * RunGame is called.
 */
#include "support/script_runner.h"

#include "app/lifetime.h"
#include "platform/encoding.h"
#include "script/executor.h"
#include "script/script_state.h"

void RunGame(ScriptRun& run, const std::function<void(Engine&)>& atStart) {
  Engine& engine = run.engine();
  // An error and a normal exit both arrive as exceptions; catching them here lets the test go on
  // and inspect the engine.
  try {
    GameInit(engine);
    RestartFromStart(engine);
    if (atStart) atStart(engine);
    Execute(engine, false);
  } catch (const FatalError& error) {
    run.error = error;
  } catch (const ProcessExit& exit) {
    run.exitStatus = exit.status;
  }
}

std::string GameScript(const std::string& define, const std::string& body) {
  return "*define\n" + define + "\ngame\n*start\n" + body + "\nend\n";
}

ScriptRun RunScriptIn(const ScratchDir& dir, const std::string& script) {
  dir.Write("0.txt", Utf8ToSjis(script));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  RunGame(run);
  return run;
}

ScriptRun RunScript(const std::string& script) {
  auto dir = std::make_unique<ScratchDir>();
  ScriptRun run = RunScriptIn(*dir, script);
  // The run takes over the folder, which would otherwise be deleted on return.
  run.dir = std::move(dir);
  return run;
}

int32_t ScriptRun::Num(int number) const {
  return engine().script.numVars.at(number);
}

std::string ScriptRun::Str(int number) const {
  return SjisToUtf8(engine().script.strVars.at(number));
}

std::string ScriptRun::ErrorMessage() const {
  if (!error) return "";
  // Without a blank line find gives npos, and substr keeps the whole text.
  return error->text.substr(0, error->text.find("\n\n"));
}

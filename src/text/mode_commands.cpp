// Commands of the text modes: speeds, skip and auto modes, autoclick, click strings, line-end
// waits and click sounds.
#include "kernel/engine.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "text/text_commands.h"
#include "text/text_state.h"

namespace {

// For operands after the first, which have a comma before them.
int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

void ClickstrCommand(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  ReadString(engine, game.clickStrings);
  game.clickLines = NextNumber(engine);
}

void LinepageCommand(Engine& engine) {
  engine.text.game.linePage = true;
}

void Linepage2Command(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  game.linePage2 = true;
  // One number sets both fields, so it also replaces the line count given by clickstr; whichever
  // command runs later wins.
  game.linePage2Lines = game.clickLines = ReadNumber(engine);
}

void ClickskippageCommand(Engine& engine) {
  // With this set, a click during typing skips on to the page end instead of just finishing the
  // text up to the next wait.
  engine.text.game.clickSkipPage = true;
}

void ClickvoiceCommand(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  ReadString(engine, game.clickVoiceAt);
  ExpectComma(engine);
  ReadString(engine, game.clickVoicePage);
}

void TextspeedCommand(Engine& engine) {
  engine.text.window.textSpeed = ReadNumber(engine);
}

void TextspeeddefaultCommand(Engine& engine) {
  const TextGameSettings& game = engine.text.game;
  // The same choice as "!sd" inside a text. With -1, the typing code relies on CharacterDelay to
  // tell whether text appears at once.
  engine.text.window.textSpeed = game.sliderInUse ? game.speedValues[0] : -1;
}

void DefaultspeedCommand(Engine& engine) {
  auto& speeds = engine.text.game.speedValues;
  speeds[0] = ReadNumber(engine);
  speeds[1] = NextNumber(engine);
  speeds[2] = NextNumber(engine);
}

void SettextspeedCommand(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  game.sliderMin = ReadNumber(engine);
  game.sliderMax = NextNumber(engine);
}

void AutomodeCommand(Engine& engine) {
  engine.text.game.autoEnabled = true;
}

void AutomodeTimeCommand(Engine& engine) {
  engine.text.game.autoTime = ReadNumber(engine);
}

void AutomodeTime2Command(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  game.autoSliderMin = ReadNumber(engine);
  // The time itself is the middle operand, between the slider's limits: 1000, 2000, 3000 sets the
  // time to 2000. It shares its field with automode_time.
  game.autoTime = NextNumber(engine);
  game.autoSliderMax = NextNumber(engine);
}

void AutoclickCommand(Engine& engine) {
  const int ms = ReadNumber(engine);
  engine.text.wait.autoclickMs = ms;
  // Page mode makes typing pass over click waits, so a nonzero time turns it off. Zero leaves page
  // mode as it is.
  if (ms != 0) engine.text.choices.pageMode = false;
}

void SkipoffCommand(Engine& engine) {
  engine.input.skipMode = engine.input.autoMode = false;
}

void IsskipCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "isskipの引数は数字変数です。");
  const InputState& input = engine.input;
  // Auto mode is tested first, so the result is 2 even if both flags are set.
  SetNumVar(engine, variable, input.autoMode ? 2 : input.skipMode ? 1 : 0);
}

void KidokumodeCommand(Engine& engine) {
  engine.text.choices.readSkip = ReadNumber(engine) != 0;
}

// The last column spells the operands in reading order: n a number, s a string, v a variable. It
// must match what the handler reads.
const CommandRow kRows[] = {
    {"clickstr", true, ClickstrCommand, "sn"},
    {"linepage", true, LinepageCommand, ""},
    {"linepage2", true, Linepage2Command, "n"},
    {"clickskippage", true, ClickskippageCommand, ""},
    {"clickvoice", true, ClickvoiceCommand, "ss"},
    {"textspeed", false, TextspeedCommand, "n"},
    {"textspeeddefault", false, TextspeeddefaultCommand, ""},
    {"defaultspeed", true, DefaultspeedCommand, "nnn"},
    {"settextspeed", true, SettextspeedCommand, "nn"},
    {"automode", true, AutomodeCommand, ""},
    {"automode_time", false, AutomodeTimeCommand, "n"},
    {"automode_time2", false, AutomodeTime2Command, "nnn"},
    {"autoclick", false, AutoclickCommand, "n"},
    {"skipoff", false, SkipoffCommand, ""},
    {"isskip", false, IsskipCommand, "v"},
    {"kidokumode", false, KidokumodeCommand, "n"},
};

}  // namespace

std::span<const CommandRow> ModeCommandRows() {
  // The table has static storage, so the returned span stays valid.
  return kRows;
}

// Commands of the text modes: speeds, skip and auto modes, autoclick, click strings, line-end
// waits and click sounds.
#include "script/lexer.h"
#include "script/variables.h"
#include "shell/engine.h"
#include "text/text_commands.h"

namespace {

int NextNumber(Engine& engine) {
  ExpectComma(engine);
  return ReadNumber(engine);
}

void ClickstrCommand(Engine& engine) {
  WaitSettings& wait = engine.text.wait;
  ReadString(engine, wait.clickStrings);
  wait.clickLines = NextNumber(engine);
}

void LinepageCommand(Engine& engine) {
  engine.text.linePage = true;
}

void Linepage2Command(Engine& engine) {
  TextState& text = engine.text;
  text.linePage2 = true;
  text.linePage2Lines = text.wait.clickLines = ReadNumber(engine);
}

void ClickskippageCommand(Engine& engine) {
  engine.text.wait.clickSkipPage = true;
}

void ClickvoiceCommand(Engine& engine) {
  WaitSettings& wait = engine.text.wait;
  ReadString(engine, wait.clickVoiceAt);
  ExpectComma(engine);
  ReadString(engine, wait.clickVoicePage);
}

void TextspeedCommand(Engine& engine) {
  engine.text.window.textSpeed = ReadNumber(engine);
}

void TextspeeddefaultCommand(Engine& engine) {
  const WaitSettings& wait = engine.text.wait;
  engine.text.window.textSpeed = wait.sliderInUse ? wait.speedValues[0] : -1;
}

void DefaultspeedCommand(Engine& engine) {
  auto& speeds = engine.text.wait.speedValues;
  speeds[0] = ReadNumber(engine);
  speeds[1] = NextNumber(engine);
  speeds[2] = NextNumber(engine);
}

void SettextspeedCommand(Engine& engine) {
  WaitSettings& wait = engine.text.wait;
  wait.sliderMin = ReadNumber(engine);
  wait.sliderMax = NextNumber(engine);
}

void AutomodeCommand(Engine& engine) {
  engine.text.wait.autoEnabled = true;
}

void AutomodeTimeCommand(Engine& engine) {
  engine.text.wait.autoTime = ReadNumber(engine);
}

void AutomodeTime2Command(Engine& engine) {
  WaitSettings& wait = engine.text.wait;
  wait.autoSliderMin = ReadNumber(engine);
  wait.autoTime = NextNumber(engine);
  wait.autoSliderMax = NextNumber(engine);
}

void AutoclickCommand(Engine& engine) {
  const int ms = ReadNumber(engine);
  engine.text.wait.autoclickMs = ms;
  if (ms != 0) engine.shell.menu.pageMode = false;
}

void SkipoffCommand(Engine& engine) {
  engine.input.skipMode = engine.input.autoMode = false;
}

void IsskipCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "isskipの引数は数字変数です。");
  const InputState& input = engine.input;
  SetNumVar(engine, variable, input.autoMode ? 2 : input.skipMode ? 1 : 0);
}

void KidokumodeCommand(Engine& engine) {
  engine.shell.menu.readSkip = ReadNumber(engine) != 0;
}

// Read text is known from here on: the history gets one bit per script byte (the saved
// history file is merged in by the persistent files at game start).
void KidokuskipCommand(Engine& engine) {
  engine.save.readHistory.assign((engine.script.buffer.size() + 7) / 8, 0);
}

void ModeWaveDemoCommand(Engine& engine) {
  engine.text.wait.waveDemo = true;
}

const CommandRow kRows[] = {
    {"clickstr", true, ClickstrCommand},
    {"linepage", true, LinepageCommand},
    {"linepage2", true, Linepage2Command},
    {"clickskippage", true, ClickskippageCommand},
    {"clickvoice", true, ClickvoiceCommand},
    {"textspeed", false, TextspeedCommand},
    {"textspeeddefault", false, TextspeeddefaultCommand},
    {"defaultspeed", true, DefaultspeedCommand},
    {"settextspeed", true, SettextspeedCommand},
    {"automode", true, AutomodeCommand},
    {"automode_time", false, AutomodeTimeCommand},
    {"automode_time2", false, AutomodeTime2Command},
    {"autoclick", false, AutoclickCommand},
    {"skipoff", false, SkipoffCommand},
    {"isskip", false, IsskipCommand},
    {"kidokumode", false, KidokumodeCommand},
    {"kidokuskip", true, KidokuskipCommand},
    {"mode_wave_demo", true, ModeWaveDemoCommand},
};

}  // namespace

std::span<const CommandRow> ModeCommandRows() {
  return kRows;
}

// Commands that reach outside the script: the registry stand-in, starting programs, the window
// title and message boxes.
#include "kernel/engine.h"
#include "kernel/exit.h"
#include "kernel/wait_loop.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/os.h"
#include "platform/process.h"
#include "script/ini_file.h"
#include "script/labels.h"
#include "script/program_consent.h"
#include "script/script_commands.h"
#include "script/script_state.h"
#include "script/variables.h"

namespace {

constexpr int kContinueMessage = 1034;  // a started program lets the script continue
constexpr int kCloseMessage = 1044;     // a started program closes the engine
constexpr const char* kRegistryFile = "registry.ini";

std::string StringOperand(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  return text;
}

// Reads the variable before the label, as the script writes them; it gets 1 when the label exists,
// otherwise 0.
void LabelExist(Engine& engine) {
  const int number =
      ReadNumVarTarget(engine, "labelexistの第一引数は数字変数です。", kErrorCaption);
  ExpectComma(engine);
  std::string label;
  ReadLabel(engine, label);
  SetNumVar(engine, number, LabelExists(engine, label) ? 1 : 0);
}

// The registry stand-in: registry.ini in the configuration directory, one section per subkey,
// written in UTF-8.
void GetReg(Engine& engine) {
  // The variable number is a whole expression here: "$1+2" names $3.
  const int number = ReadStrVarTargetByExpression(engine, "getregの第一引数は文字変数です。");
  ExpectComma(engine);
  const std::string subkey = StringOperand(engine);
  ExpectComma(engine);
  const std::string value = StringOperand(engine);
  // The path is passed in Shift-JIS, while the content and the keys looked up in it are UTF-8. A
  // missing file or value leaves `data` empty, so the variable is emptied, not kept.
  const std::optional<std::string> content =
      ReadWholeFile(Utf8ToSjis(ConfigDirectory() + "/" + kRegistryFile));
  std::string data;
  if (content)
    data = Utf8ToSjis(IniValue(*content, SjisToUtf8(subkey), SjisToUtf8(value)).value_or(""));
  // At most 255 bytes are stored, counted in Shift-JIS after the conversion.
  SetStrVar(engine, number, data.substr(0, 255));
}

void Shell(Engine& engine) {
  const std::string target = SjisToUtf8(StringOperand(engine));
  if (ProgramAllowed(engine, "shell", target)) OpenWithDefaultHandler(target);
}

// Waits until the started program ends or posts 1034 (continue), or posts 1044 (close the
// engine). Once it has ended, what it posted before is still taken, then the wait ends.
void WaitForStartedProgram(Engine& engine, NotifySocket& socket, int pid) {
  InputState& input = engine.input;
  // Cleared first, or a 1034 left by an earlier program would end this wait at once.
  input.lastUserMessage = 0;
  bool ended = false, drained = false;
  WaitSpec spec;
  spec.playerWait = true;
  spec.until = [&] {
    if (input.lastUserMessage == kCloseMessage) throw ProcessExit{0};
    return input.lastUserMessage == kContinueMessage || drained;
  };
  spec.eachPass = [&](uint32_t) {
    // Takes at most one number per pass. A program may post 1044 and exit before it is received:
    // `ended` can then already be true, later passes still take the 1044, and only a pass that
    // finds nothing left sets `drained`.
    if (const std::optional<int> number = socket.Receive(ended ? 0 : 10))
      input.lastUserMessage = *number;
    else if (ended)
      drained = true;
    else
      ended = ProgramHasEnded(pid);
  };
  Wait(engine, spec);
}

// With a wait operand of 0 the script goes on as soon as the program has started; any other number
// leads to WaitForStartedProgram.
void WinExec(Engine& engine) {
  const std::string commandLine = SjisToUtf8(StringOperand(engine));
  ExpectComma(engine);
  const int32_t wait = ReadNumber(engine);
  engine.script.hooks.stopSoundForProgram(engine);
  const std::vector<std::string> argv = SplitCommandLine(commandLine);
  // The empty test comes first because argv[0] does not exist in an empty list.
  if (argv.empty() || !ProgramAllowed(engine, "winexec", argv[0])) return;
  ScriptState& script = engine.script;
  // One socket is shared by all started programs; the script state holds it, so it outlives this
  // call.
  if (!script.notifySocket) script.notifySocket = std::make_shared<NotifySocket>();
  NotifySocket& socket = *script.notifySocket;
  std::vector<std::string> environment;
  // Tells the program where to post; the variable is left out when the socket does not open.
  if (socket.Open())
    environment.push_back(std::string(kNotifyEnvironmentVariable) + "=" + socket.Path());
  const std::optional<int> pid = StartProgram(argv, environment);
  if (!pid || wait == 0) return;
  WaitForStartedProgram(engine, socket, *pid);
}

void Caption(Engine& engine) {
  engine.platform.SetTitle(SjisToUtf8(StringOperand(engine)));
}

void MinimizeWindow(Engine& engine) {
  engine.platform.Minimize();
}

// Text first, then caption, as the script gives them; the window timer pauses meanwhile.
MessageBoxAnswer MessageBox(Engine& engine, MessageBoxStyle style) {
  // Both operands are read before the timer stops; the platform call takes them the other way
  // round, caption first.
  const std::string text = StringOperand(engine);
  ExpectComma(engine);
  const std::string caption = StringOperand(engine);
  engine.platform.StopTimer();
  const MessageBoxAnswer answer = engine.platform.ShowMessageBox(
      SjisToUtf8(caption), SjisToUtf8(text), style, MessageBoxIcon::None);
  engine.platform.StartTimer(10);
  return answer;
}

void MesBox(Engine& engine) {
  MessageBox(engine, MessageBoxStyle::Ok);
}

// The style picks both the error message and the buttons. Yes or OK stores 1, every other answer
// 0.
template <MessageBoxStyle kStyle>
void QuestionBox(Engine& engine) {
  const bool yesNo = kStyle == MessageBoxStyle::YesNo;
  const int number = ReadNumVarTarget(
      engine, yesNo ? "yesnoboxの引数は数字変数です。" : "okcancelboxの引数は数字変数です。");
  ExpectComma(engine);
  const MessageBoxAnswer answer = MessageBox(engine, kStyle);
  const bool accepted = answer == MessageBoxAnswer::Yes || answer == MessageBoxAnswer::Ok;
  SetNumVar(engine, number, accepted ? 1 : 0);
}

// The last column lists the operands in the order the handler reads them: v a numeric variable, t
// a string variable, l a label, s a string, n a number. Change it together with the handler.
constexpr CommandRow kRows[] = {
    {"labelexist", false, LabelExist, "vl"},
    {"getreg", false, GetReg, "tss"},
    {"shell", false, Shell, "s"},
    {"winexec", false, WinExec, "sn"},
    {"caption", false, Caption, "s"},
    {"minimizewindow", false, MinimizeWindow, ""},
    {"mesbox", false, MesBox, "ss"},
    {"yesnobox", false, QuestionBox<MessageBoxStyle::YesNo>, "vss"},
    {"okcancelbox", false, QuestionBox<MessageBoxStyle::OkCancel>, "vss"},
};

}  // namespace

std::span<const CommandRow> SystemCommandRows() {
  return kRows;
}

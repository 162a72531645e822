// The text-input commands inputstr, input and inputnum: they fill the input request from their
// operands, run the input dialog and store its answer.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "ui/input_dialog.h"
#include "ui/ui_commands.h"

namespace {

// A text operand as the dialog holds it: at most 255 bytes, never half a character.
std::string ReadDialogText(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  size_t keep = 0;
  while (keep < text.size()) {
    const size_t step = IsSjisLeadByte(static_cast<uint8_t>(text[keep])) ? 2 : 1;
    if (keep + step > 255) break;
    keep += step;
  }
  text.resize(std::min(keep, text.size()));
  return text;
}

// The four optional sizes after the operands.
void ReadSizes(Engine& engine, InputRequest& request) {
  request.sized = SkipSpaces(engine) == ',';
  if (!request.sized) return;
  for (int* size :
       {&request.dialogWidth, &request.dialogHeight, &request.fieldWidth, &request.fieldHeight}) {
    ExpectComma(engine);
    *size = ReadNumber(engine);
  }
}

void ReadLimits(Engine& engine, InputRequest& request) {
  ExpectComma(engine);
  request.maxLength = ReadNumber(engine);
  ExpectComma(engine);
  request.fullWidth = ReadNumber(engine) != 0;
  // No entry passes both the empty and the length check: the dialog could never close.
  if (request.maxLength == 0)
    ErrorBox(engine, kSyntaxErrorCaption, "入力できる文字数が0です。1以上を指定してください。");
}

void ReadTextRequest(Engine& engine, bool withDefault) {
  InputRequest& request = engine.ui.input;
  ExpectComma(engine);
  request.prompt = ReadDialogText(engine);
  request.defaultText.clear();
  if (withDefault) {
    ExpectComma(engine);
    request.defaultText = ReadDialogText(engine);
  }
  ReadLimits(engine, request);
  ReadSizes(engine, request);
}

// inputstr and input: the text of the accepted entry goes into the string variable.
void RunTextCommand(Engine& engine, std::string_view message, bool withDefault) {
  const int v = ReadStrVarTarget(engine, message);
  ReadTextRequest(engine, withDefault);
  engine.ui.input.prompt = RunInputDialog(engine);
  SetStrVar(engine, v, engine.ui.input.prompt);
}

void InputnumCommand(Engine& engine) {
  const int v = ReadNumVarTarget(engine, "inputnumの第一引数は数字変数です。");
  InputRequest& request = engine.ui.input;
  ExpectComma(engine);
  request.prompt = ReadDialogText(engine);
  request.defaultText.clear();
  request.maxLength = -1;
  request.fullWidth = false;
  ReadSizes(engine, request);
  request.prompt = RunInputDialog(engine);
  SetNumVarUnlimited(engine, v, AtoiValue(request.prompt));
}

const CommandRow kRows[] = {
    {"inputstr", false,
     [](Engine& e) { RunTextCommand(e, "inputstrの第一引数は文字変数です。", false); },
     "tsnn[nnnn]"},
    {"input", false, [](Engine& e) { RunTextCommand(e, "inputの第一引数は文字変数です。", true); },
     "tssnn[nnnn]"},
    {"inputnum", false, InputnumCommand, "vs[nnnn]"},
};

}  // namespace

std::span<const CommandRow> InputCommandRows() {
  return kRows;
}

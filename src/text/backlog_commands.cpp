// The backlog's commands: recording, committing and flushing pages, the viewer's settings from the
// define block, and reading the recorded pages back.
#include "graphics/colour_operand.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/command_table.h"
#include "script/lexer.h"
#include "script/variables.h"
#include "text/backlog.h"
#include "text/text_commands.h"
#include "text/text_state.h"

namespace {

// Accepts the colour either written directly as #rrggbb or as a string operand with the same
// content.
void LookbackcolorCommand(Engine& engine) {
  static constexpr const char* kMessage = "lookbackcolorのパラメータは#rrggbbの色指定です。";
  if (SkipSpaces(engine) == '#') {
    engine.text.game.lookback.colour = ReadBareColour(engine);
    return;
  }
  std::string colour;
  ReadString(engine, colour);
  // An empty string must not get past this check, because the next line steps over the first
  // character.
  if (colour.empty() || colour[0] != '#') ErrorBox(engine, "エラー", kMessage);
  engine.text.game.lookback.colour = ParseColour(engine, colour.c_str() + 1);
}

void LookbackbuttonCommand(Engine& engine) {
  LookbackSettings& lookback = engine.text.game.lookback;
  for (size_t i = 0; i < lookback.buttonSpecs.size(); ++i) {
    // Commas stand only between the names, so none is expected before the first. The number of
    // names read follows the size of buttonSpecs, which the "ssss" in the table has to match.
    if (i > 0) ExpectComma(engine);
    ReadString(engine, lookback.buttonSpecs[i]);
  }
  // From now on LoadLookbackButtons no longer skips files that do not exist, so a missing picture
  // named by the script gets reported.
  lookback.buttonSpecsGiven = true;
}

int ReadSpriteNumber(Engine& engine) {
  const int n = ReadNumber(engine);
  // Valid numbers run from 0 to kSpriteCount - 1.
  if (n < 0 || n >= kSpriteCount)
    ErrorBox(engine, "エラー", "lookbackspのスプライト番号が範囲外です。");
  return n;
}

void LookbackspCommand(Engine& engine) {
  LookbackSettings& lookback = engine.text.game.lookback;
  // The script gives the sprite for up first, then the one for down, and each is checked as it is
  // read.
  lookback.upSprite = ReadSpriteNumber(engine);
  ExpectComma(engine);
  lookback.downSprite = ReadSpriteNumber(engine);
}

void GetlogCommand(Engine& engine) {
  const int variable = ReadStrVarTarget(engine, "gettextの引数は文字変数です。");
  ExpectComma(engine);
  const int number = ReadNumber(engine);
  // The number needs no check here because BacklogPage accepts any value: 0 or less reads the page
  // still being typed, and one that is too large reads the oldest page.
  SetStrVar(engine, variable, BacklogPage(engine, number));
}

void CheckpageCommand(Engine& engine) {
  const int variable = ReadNumVarTarget(engine, "checkpageの第一引数は数字変数です。");
  ExpectComma(engine);
  const int number = ReadNumber(engine);
  // With 3 committed pages, 3 gives 1 and 4 gives 0. Zero and negative numbers also give 1,
  // matching BacklogPage, which answers them with the current page.
  SetNumVar(engine, variable, number <= BacklogCount(engine) ? 1 : 0);
}

// The on and off rows only switch recording: text already in the page record stays, but CommitPage
// ignores it until recording is on again. The capacity is stored as read, and AppendBacklogPage
// applies it when the next page arrives. The four sprite rows share one handler and differ in its
// two flags, visible and ownSize.
const CommandRow kRows[] = {
    {"lookbackon", false, [](Engine& e) { e.text.page.recording = true; }, ""},
    {"lookbackoff", false, [](Engine& e) { e.text.page.recording = false; }, ""},
    {"textcommit", false, CommitPage, ""},
    {"lookbackflush", false, FlushBacklog, ""},
    {"maxkaisoupage", true, [](Engine& e) { e.text.game.lookback.capacity = ReadNumber(e); }, "n"},
    {"lookbackbutton", true, LookbackbuttonCommand, "ssss"},
    {"lookbackcolor", true, LookbackcolorCommand, "c"},
    {"lookbacksp", true, LookbackspCommand, "nn"},
    {"lookbackvoice", true, [](Engine& e) { ReadString(e, e.text.game.lookback.pageSound); }, "s"},
    {"getlog", false, GetlogCommand, "tn"},
    {"checkpage", false, CheckpageCommand, "vn"},
    {"logsp", false, [](Engine& e) { LogSpriteCommand(e, true, false); }, "nsnn[{c}]"},
    {"logsph", false, [](Engine& e) { LogSpriteCommand(e, false, false); }, "nsnn[{c}]"},
    {"logsp2", false, [](Engine& e) { LogSpriteCommand(e, true, true); }, "nsnnnnnn[{c}]"},
    {"logsph2", false, [](Engine& e) { LogSpriteCommand(e, false, true); }, "nsnnnnnn[{c}]"},
};

}  // namespace

// The span refers to the static table, so callers may keep it without copying the rows.
std::span<const CommandRow> BacklogCommandRows() {
  return kRows;
}

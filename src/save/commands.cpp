// The save subsystem's rows of the command table: saving and loading slots, the slot files'
// comments and times, the screenshot files, the slot menu's settings, the save directory and the
// label log.
#include <algorithm>
#include <string>

#include "archive/file_access.h"
#include "graphics/graphics_state.h"
#include "graphics/picture_files.h"
#include "graphics/sprite_slot.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "save/persistent.h"
#include "save/save_commands.h"
#include "save/save_game.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/variables.h"
#include "text/text_state.h"

namespace {

void Savegame(Engine& engine) {
  SaveGame(engine, ReadNumber(engine));
}

// The slot and the comment are both read from the script before `SaveGame` runs.
void Savegame2(Engine& engine) {
  const int slot = ReadNumber(engine);
  ExpectComma(engine);
  std::string comment;
  ReadString(engine, comment);
  SaveGame(engine, slot, comment);
}

// The waits that were interrupted by the load see the flag and end.
void Loadgame(Engine& engine) {
  LoadGame(engine, ReadNumber(engine));
  engine.text.gameLoaded = true;
}

// Only the file's existence is asked, so a damaged slot file also gives 1.
void Savefileexist(Engine& engine) {
  const int target =
      ReadNumVarTarget(engine, "savefileexistの第一引数は数字変数です。", kErrorCaption);
  ExpectComma(engine);
  const int slot = ReadNumber(engine);
  SetNumVar(engine, target, FileExists(SlotFile(engine, slot, ".dat")) ? 1 : 0);
}

// The text between the last two double quotes of a file ending in "*"; empty otherwise.
std::string SaveComment(std::string_view bytes) {
  // The shortest accepted ending is two quotes and the "*", three bytes, which gives an empty
  // comment. It also guarantees that `close` is at least 1 for the search below.
  if (bytes.size() < 3 || bytes.back() != '*') return {};
  const size_t close = bytes.size() - 2;
  if (bytes[close] != '"') return {};
  // The search starts one byte before the closing quote so that it cannot find that quote itself.
  // For the seven bytes ab"hi"* `close` is 5 and `open` is 2, which gives the two bytes "hi".
  const size_t open = bytes.rfind('"', close - 1);
  return open == std::string_view::npos ? std::string()
                                        : std::string(bytes.substr(open + 1, close - open - 1));
}

// The return value is 1 only when the slot file cannot be read. A file without a comment gives 0
// and an empty text, so a script can tell the two cases apart. The variable is set in both.
void Getsavestr(Engine& engine) {
  engine.script.returnValue = 0;
  const int target = ReadStrVarTarget(engine, "getsavestrの第一引数は文字列変数です。");
  ExpectComma(engine);
  const int slot = ReadNumber(engine);
  const std::optional<std::string> bytes = ReadWholeFile(SlotFile(engine, slot, ".dat"));
  if (!bytes) engine.script.returnValue = 1;
  SetStrVar(engine, target, bytes ? SaveComment(*bytes) : std::string());
}

// savetime and savetime2: the slot file's local modification time into the variables.
void ReadSaveTime(Engine& engine, bool withYear) {
  const char* name = withYear ? "savedate2" : "savedate";
  static constexpr const char* kOrdinals[] = {"二", "三", "四", "五", "六"};
  const int slot = ReadNumber(engine);
  const int count = withYear ? 5 : 4;
  int targets[5] = {};
  for (int i = 0; i < count; ++i) {
    ExpectComma(engine);
    targets[i] = ReadNumVarTarget(
        engine, std::string(name) + "の第" + kOrdinals[i] + "引数は数字変数です。");
  }
  const std::optional<int64_t> seconds = FileModificationTime(SlotFile(engine, slot, ".dat"));
  if (!seconds) {
    SetNumVar(engine, targets[0], 0);
    return;
  }
  const CalendarTime local = engine.platform.LocalTime(*seconds);
  const int values[5] = {local.year - 1900, local.month, local.day, local.hour, local.minute};
  for (int i = 0; i < count; ++i) SetNumVar(engine, targets[i], values[i + (withYear ? 0 : 1)]);
}

void Savetime(Engine& engine) {
  ReadSaveTime(engine, false);
}

void Savetime2(Engine& engine) {
  ReadSaveTime(engine, true);
}

// savescreenshot and savescreenshot2: the `getscreenshot` picture as a BMP file; without one
// no file is written.
template <bool keep>
void SaveScreenshot(Engine& engine) {
  std::string name;
  ReadString(engine, name);
  RequireNameInGameFolder(engine, name);
  SpriteSlot& screenshot = engine.graphics.run.offscreen.screenshot;
  if (!screenshot.surface.Empty()) WritePictureFile(engine, name, screenshot.surface);
  if (!keep) ReleaseSlot(screenshot);
}

// The three texts are read straight into the save state, replacing the defaults set by
// `ResetSaveForGame`.
void Savename(Engine& engine) {
  SaveState& save = engine.save;
  ReadString(engine, save.saveTitle);
  ExpectComma(engine);
  ReadString(engine, save.loadTitle);
  ExpectComma(engine);
  ReadString(engine, save.slotPrefix);
}

// Out-of-range counts are moved to the nearest limit: 0 becomes 1 and 50 becomes 20.
void Savenumber(Engine& engine) {
  engine.save.slotCount = std::clamp(ReadNumber(engine), 1, 20);
}

void Savedir(Engine& engine) {
  std::string& dir = engine.save.saveDirectory;
  ReadString(engine, dir);
  if (dir.ends_with('\\') || dir.ends_with('/')) dir.pop_back();
  if (!dir.empty()) RequireNameInGameFolder(engine, dir);
}

// Read text is known from here on: the history gets one bit per script byte, filled from the
// saved history file.
void Kidokuskip(Engine& engine) {
  engine.save.readHistory.assign(engine.script.buffer.size() / 8, 0);
  SetSlowPath(engine.script, SlowPath::ReadHistory, !engine.save.readHistory.empty());
  LoadReadHistory(engine);
}

constexpr CommandRow kRows[] = {
    {"savegame", false, Savegame, "n"},
    {"savegame2", false, Savegame2, "ns"},
    {"loadgame", false, Loadgame, "n"},
    {"savefileexist", false, Savefileexist, "vn"},
    {"getsavestr", false, Getsavestr, "tn"},
    {"savetime", false, Savetime, "nvvvv"},
    {"savetime2", false, Savetime2, "nvvvvv"},
    {"savescreenshot", false, SaveScreenshot<false>, "s"},
    {"savescreenshot2", false, SaveScreenshot<true>, "s"},
    {"deletescreenshot", false, [](Engine& e) { ReleaseSlot(e.graphics.run.offscreen.screenshot); },
     ""},
    {"savename", true, Savename, "sss"},
    {"savenumber", true, Savenumber, "n"},
    {"savedir", true, Savedir, "s"},
    {"saveon", false, [](Engine& e) { e.save.snapshotOn = true; }, ""},
    {"saveoff", false, [](Engine& e) { e.save.snapshotOn = false; }, ""},
    {"kidokuskip", true, Kidokuskip, ""},
    {"labellog", true, [](Engine& e) { SetSlowPath(e.script, SlowPath::LabelLog, true); }, ""},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const CommandRow> SaveCommands() {
  return kRows;
}
